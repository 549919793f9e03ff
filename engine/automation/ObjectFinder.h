#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/automation/ValueText.h"

namespace engine {

class GameObject;
class World;

/// Finds objects by their scene names the way scripts mean them: inactive objects too, an
/// active one preferred; among several, the nearest to the player (the object named
/// `playerName`), or the first created when there is no player.
class ObjectFinder {
public:
    ObjectFinder(const World& world, std::string playerName)
        : world_(world), playerName_(std::move(playerName)) {}

    GameObject* Find(std::string_view name) const;
    /// A direct child of `parent` with that name, an active one preferred.
    static GameObject* FindChild(const GameObject& parent, std::string_view name);
    ObjectLookup AsLookup() const;

private:
    const World& world_;
    std::string playerName_;
};

}  // namespace engine
