/*
 * Builds the pieces that scene characters have in common: sound sources, navigation agents, wander
 * pickers, contact capsules and pictures. The agent, picker and capsule go through ComponentOn, so
 * a component already on the object is reused and then given the values set here. A picture
 * already in the level is left as it is instead.
 */
#include "content/scenes/CastParts.h"

#include <string>

#include "content/Tuning.h"
#include "content/scenes/CastContext.h"
#include "engine/core/Context.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/Billboard.h"
#include "game/teacher/AILocationSelectorScript.h"

namespace game {

engine::GameObject* FindInLevel(engine::Context& ctx, std::string_view name, std::string_view who,
                                std::string_view without) {
    engine::GameObject* found = ctx.world.Find(name);
    if (found == nullptr) {
        ctx.log.Warning(std::string(who) + ": no object \"" + std::string(name) +
                        "\" in the level; " + std::string(without));
    }
    return found;
}

// Adds a new source at each call, unlike the ComponentOn helpers, so one object can carry several.
engine::AudioSource& FlatSource(engine::GameObject& object, std::shared_ptr<engine::AudioClip> clip,
                                bool loop, engine::AudioGroup group) {
    auto& source = object.AddComponent<engine::AudioSource>();
    source.clip = std::move(clip);
    source.loop = loop;
    source.spatialBlend = 0.0f;
    source.group = group;
    return source;
}

engine::NavMeshAgent& CharacterAgent(engine::GameObject& character, float speed) {
    auto& agent = ComponentOn<engine::NavMeshAgent>(character);
    agent.radius = tuning::agents::radius;
    agent.height = tuning::agents::height;
    agent.acceleration = tuning::agents::acceleration;
    agent.speed = speed;
    return agent;
}

AILocationSelectorScript* Wanderer(const CastContext& cast, const engine::GameObject& character) {
    engine::GameObject* shared = cast.Level(wanderMarkerName);
    const auto* points =
        shared != nullptr ? shared->GetComponent<AILocationSelectorScript>() : nullptr;
    // Leaves before LevelOrNew, so a character without points to share gets no marker of its own
    // either.
    if (points == nullptr) return nullptr;
    engine::GameObject& marker = cast.LevelOrNew(character.name + "_WanderTarget");
    auto& picker = ComponentOn<AILocationSelectorScript>(marker);
    picker.newLocation = points->newLocation;
    return &picker;
}

engine::CapsuleCollider& ContactVolume(engine::GameObject& character, float radius, float height) {
    auto& volume = ComponentOn<engine::CapsuleCollider>(character);
    volume.isTrigger = true;
    volume.radius = radius;
    volume.height = height;
    // Raised by half the height to stand on the origin: a height of 2 puts the centre at 1 and the
    // capsule spans 0 to 2.
    volume.center = {0.0f, 0.5f * height, 0.0f};
    return volume;
}

engine::SpriteRenderer& CharacterLook(const CastContext& cast, engine::GameObject& character,
                                      std::shared_ptr<engine::Sprite> picture) {
    // When a renderer is found, `picture` goes unused and no Billboard is added.
    if (auto* given = character.GetComponentInChildren<engine::SpriteRenderer>()) return *given;
    engine::GameObject& look = cast.ctx.world.CreateObject("Sprite");
    look.layer = character.layer;
    look.transform().SetParent(&character.transform(), false);
    auto& renderer = look.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = std::move(picture);
    look.AddComponent<Billboard>();
    return renderer;
}

}  // namespace game
