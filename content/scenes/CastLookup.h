#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

namespace engine {
struct AudioClip;
class Context;
struct Sprite;
}  // namespace engine

namespace game {

// Lookups the cast builders share. Without an asset library (some tests) assets read empty.

std::shared_ptr<engine::AudioClip> CastClip(engine::Context& ctx, const std::string& id);
std::shared_ptr<engine::Sprite> CastSprite(engine::Context& ctx, const std::string& id);

/// A scene object the builder `who` needs; a missing one is logged and the wiring goes on.
engine::GameObject* CastFind(engine::Context& ctx, std::string_view name, std::string_view who);

/// The component of type T on `object`, added when there is none.
template <class T>
T& CastComponent(engine::GameObject& object) {
    if (T* existing = object.GetComponent<T>()) return *existing;
    return object.AddComponent<T>();
}

}  // namespace game
