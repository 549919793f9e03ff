#pragma once

#include <string>

#include "bot/Percept.h"

namespace engine {
class Context;
class GameObject;
}  // namespace engine

namespace bot {

/// Gathers what a person at the camera has: the characters the eye reaches, the sounds within
/// earshot, the interface's texts and what the screen-centre ray meets. Nothing else of the
/// scene's state goes into a Percept.
class Senses {
public:
    /// Quieter than this a sound is not heard [gain]: -40 dB, a hundred units off a sound at
    /// full volume within a unit.
    static constexpr float kEarshot = 0.01f;

    explicit Senses(engine::Context& context) : context_(context) {}

    Percept Sense(const engine::GameObject* self) const;
    /// Nothing solid on the line between two places: whether someone standing at one could see
    /// the other, as a player judges it from the walls it knows.
    bool LineClear(engine::Vec3 from, engine::Vec3 to) const;

private:
    void See(Percept& p, const engine::GameObject* self) const;
    void Hear(Percept& p, const engine::GameObject* self) const;
    void Read(Percept& p) const;
    void Aim(Percept& p) const;
    /// Nothing solid between the eye and the point at `distance`.
    bool EyeReaches(engine::Vec3 eye, const engine::GameObject& target, engine::Vec3 point) const;

    engine::Context& context_;
};

}  // namespace bot
