#pragma once

namespace engine {
class Random;
}

namespace game {

/// A float drawn uniformly from `from` to `to`, both ends included, rounded to a whole number
/// with halves going to the even neighbour: the two ends come out half as often as the values
/// between them.
float RoundedDraw(engine::Random& random, float from, float to);

/// One of `kinds` kinds of problem, 0 to kinds - 1, equally likely, held as a float.
float KindDraw(engine::Random& random, int kinds);

}  // namespace game
