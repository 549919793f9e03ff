#pragma once

#include <string>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

struct CastContext;

/// One learning game's screen, inactive, wired to the cast's controller and hearing teacher:
/// the teacher's picture, three question lines, the answer, the marks and the keypad. Its
/// notebook shows it; the controller destroys it when it closes.
engine::GameObject& BuildLearningGame(CastContext& cast, const std::string& name);

}  // namespace game
