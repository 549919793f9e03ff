#pragma once

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class PlayerScript;

/// What characters do to the player's movement: Vureruvi's rope game holds it in place, the
/// sweeper carries it along, Zurud Uduve pushes it, and the boots protect from both pushes.
class PlayerEffects {
public:
    explicit PlayerEffects(PlayerScript& player) : player_(player) {}

    /// Starts the rope game where the player stands, unless it runs or Vureruvi rests.
    void TouchedByVureruvi();
    void StartRopeGame();
    void EndRopeGame();
    /// Being pushed a unit out of place ends the rope game.
    void CheckRopeHold();
    void ActivateBoots();

    /// The sweeper and a fast Zurud Uduve push while they touch the player.
    void ContactStays(const engine::Collider& other);
    void ContactEnds(const engine::Collider& other);
    /// Every frame: the pushes last a second after the last contact.
    void CountDownContact();

    /// The frame's displacement once the effects have had their say over `own`, the player's
    /// own steering.
    engine::Vec3 Displacement(engine::Vec3 own) const;

    static engine::Vec3 HugTarget(engine::Vec3 huggerPosition, engine::Vec3 huggerForward, float y);

private:
    engine::Vec3 Swept(engine::Vec3 own, float dt) const;
    engine::Vec3 Hugged(engine::Vec3 own, float dt) const;
    static engine::Routine TakeOffBoots(PlayerScript& player);

    PlayerScript& player_;
};

}  // namespace game
