#pragma once

#include <string_view>

#include "content/scenes/SceneAssets.h"

namespace engine {
class Context;
class GameObject;
}  // namespace engine

namespace game {

class CameraScript;
class GameControllerScript;
class LevelMap;
class PlayerScript;

/// What the school's cast builders share: the game, the map, the assets, and what the earlier
/// builders made for the later ones to wire into. Builders run in the order SchoolCast gives;
/// a builder whose partner is missing leaves that link empty.
struct CastContext {
    CastContext(engine::Context& context, const LevelMap& level)
        : ctx(context), map(level), assets(context) {}

    /// A level object the cast needs; a missing one is logged and the wiring goes on without it.
    engine::GameObject* Level(std::string_view name) const;
    /// The level's object, or a new one at the map's place for it (the origin without one).
    engine::GameObject& LevelOrNew(std::string_view name) const;
    /// A character's object at its start, on the characters' layer.
    engine::GameObject& Character(std::string_view name) const;

    engine::Context& ctx;
    const LevelMap& map;
    SceneAssets assets;
    engine::GameObject* controllerObject = nullptr;
    GameControllerScript* controller = nullptr;
    PlayerScript* player = nullptr;
    CameraScript* camera = nullptr;
    engine::GameObject* hud = nullptr;
};

}  // namespace game
