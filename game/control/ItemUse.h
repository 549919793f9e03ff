#pragma once

#include <optional>

#include "engine/physics/PhysicsTypes.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class GameControllerScript;

/// Using the item in the selected slot: each of the ten items acts on what the player looks at
/// from close by, or at once. An item is used up only when it acts; a use whose aim or
/// condition fails leaves it in its slot. Neither the pause nor a learning game stops a use.
class ItemUse {
public:
    explicit ItemUse(GameControllerScript& gc) : gc_(gc) {}

    void UseSelected();

private:
    void EatBar();
    void LockSwingingDoor();
    void UnlockDoor();
    void DrinkSoda();
    void SpendQuarter();
    void PlayTape();
    void SetAlarm();
    void SprayDoor();
    void CutWithScissors();
    void PutOnBoots();

    /// What the screen-centre ray hits first; nothing without a camera or physics.
    std::optional<engine::RaycastHit> Aim() const;
    /// The object aimed at, when it stands within item reach of the player (10 itself
    /// included); null when the ray hits nothing or something farther.
    engine::GameObject* AimedWithinReach() const;
    void UsedUp();

    GameControllerScript& gc_;
};

}  // namespace game
