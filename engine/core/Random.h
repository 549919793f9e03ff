#pragma once

#include <cstdint>

namespace engine {

/// The game's one seeded generator (PCG32), identical on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }
    void Seed(std::uint64_t seed);

    /// Uniform float in [min, max]: both ends can come out.
    float Range(float min, float max);
    /// Uniform integer in [min, max): the upper bound never comes out; min when min >= max.
    int Range(int min, int max);
    /// Uniform float in [0, 1].
    float value();

    std::uint32_t NextU32();

private:
    std::uint64_t state_ = 0;
    std::uint64_t inc_ = 0;
};

/// Round to the nearest integer, halves to the even neighbour (0.5 -> 0, 1.5 -> 2, -0.5 -> -0).
float RoundHalfEven(float value);
int RoundHalfEvenToInt(float value);

}  // namespace engine
