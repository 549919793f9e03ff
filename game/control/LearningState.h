#pragma once

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class GameControllerScript;

/// The learning state: while a learning game or a schoolwork task is open, game time stands
/// still, the pointer is free and the touch controls are hidden.
class LearningState {
public:
    explicit LearningState(GameControllerScript& gc) : gc_(gc) {}

    void Activate();
    /// Destroys `subject`, the learning game's or task's own object.
    void Deactivate(engine::Ref<engine::GameObject> subject);
    /// Every frame while learning; time resumes from the pause state's step once it ends.
    void HoldTime();

private:
    void PlayLearningMusic();
    void PlaySchoolMusic();
    void PlayEscapeMusic();

    GameControllerScript& gc_;
};

}  // namespace game
