#pragma once

namespace engine {
class Context;
class GameObject;
}  // namespace engine

namespace game {

class LevelMap;

/// Brings the hearing teacher to life in a built school with its cast: its body, picture and
/// slap, the wander-point picker and the ambience it tells, the tape player and the alarm
/// clock the items use. Finds "Game Controller", the player and the teacher by name.
void AddHearingTeacher(engine::Context& ctx, const LevelMap& map);

/// The alarm clock the item sets down: its picture, ring and countdown (engine::Template).
engine::GameObject& AlarmClockTemplate(engine::Context& ctx);

}  // namespace game
