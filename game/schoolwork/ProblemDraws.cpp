/*
 * Draws whole-numbered floats for problems: one function rounds a float range, the other converts
 * an integer pick.
 */
#include "game/schoolwork/ProblemDraws.h"

#include "engine/core/Random.h"

namespace game {

float RoundedDraw(engine::Random& random, float from, float to) {
    return engine::RoundHalfEven(random.Range(from, to));
}

float KindDraw(engine::Random& random, int kinds) {
    return static_cast<float>(random.Range(0, kinds));
}

}  // namespace game
