#pragma once

namespace engine {
class Context;
class GameObject;
}  // namespace engine

namespace game {

/// The alarm clock the item sets down: its picture, ring and countdown (an engine::Template).
engine::GameObject& AlarmClockTemplate(engine::Context& ctx);

}  // namespace game
