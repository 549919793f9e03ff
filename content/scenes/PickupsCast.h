#pragma once

namespace engine {
class Context;
class GameObject;
}  // namespace engine

namespace game {

/// The soda spray the soda item releases: its picture, hiss, volume and flight (an
/// engine::Template).
engine::GameObject& ZerurSprayTemplate(engine::Context& ctx);

}  // namespace game
