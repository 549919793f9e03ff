/*
 * Picks one game object by name when several may share it. Find gathers the world's objects of
 * that name and ranks them by active state and distance to the player, while FindChild ranks a
 * parent's direct children by active state alone. AsLookup offers Find as a callable.
 */
#include "engine/automation/ObjectFinder.h"

#include <vector>

#include "engine/core/World.h"

namespace engine {
namespace {

/// The best of several objects of one name: active ones first, then nearest to `player`;
/// ties, and everything when there is no player, go to the first created.
GameObject* Best(const std::vector<GameObject*>& candidates, const GameObject* player) {
    GameObject* best = nullptr;
    float bestDistance = 0.0f;
    for (GameObject* candidate : candidates) {
        // Without a player the distances are all zero, so the strict comparison at the end keeps
        // the earlier candidate.
        const float distance = player == nullptr ? 0.0f
                                                 : glm::distance(candidate->transform().position(),
                                                                 player->transform().position());
        if (best == nullptr) {
            best = candidate;
            bestDistance = distance;
            continue;
        }
        const bool active = candidate->activeInHierarchy();
        // Active state outranks distance: an active object 50 units away replaces an inactive one
        // at 2, and the reverse does not happen.
        if (active != best->activeInHierarchy()) {
            if (active) best = candidate, bestDistance = distance;
            continue;
        }
        if (distance < bestDistance) best = candidate, bestDistance = distance;
    }
    return best;
}

}  // namespace

GameObject* ObjectFinder::Find(std::string_view name) const {
    std::vector<GameObject*> candidates;
    for (GameObject* object : world_.Objects()) {
        if (object->name == name) candidates.push_back(object);
    }
    if (candidates.size() <= 1) return candidates.empty() ? nullptr : candidates.front();
    // Distance to the player cannot rank candidates for the player itself.
    const bool findsThePlayer = playerName_.empty() || name == playerName_;
    const GameObject* player = findsThePlayer ? nullptr : world_.Find(playerName_);
    return Best(candidates, player);
}

GameObject* ObjectFinder::FindChild(const GameObject& parent, std::string_view name) {
    std::vector<GameObject*> candidates;
    for (Transform* child : parent.transform().children()) {
        if (child->gameObject().name == name) candidates.push_back(&child->gameObject());
    }
    return Best(candidates, nullptr);
}

ObjectLookup ObjectFinder::AsLookup() const {
    // The callable holds this finder's address, so the finder must outlive it.
    return [this](std::string_view name) { return Find(name); };
}

}  // namespace engine
