#include "engine/core/Random.h"

#include <cfenv>
#include <cmath>

namespace engine {

void Random::Seed(std::uint64_t seed) {
    state_ = 0;
    inc_ = (seed << 1u) | 1u;
    NextU32();
    state_ += 0x853c49e6748fea9bULL ^ seed;
    NextU32();
}

std::uint32_t Random::NextU32() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float Random::value() {
    // 24 bits fill a float's mantissa exactly, and dividing by 2^24 - 1 makes 1 reachable.
    constexpr float kMax = 16777215.0f;
    return static_cast<float>(NextU32() >> 8u) / kMax;
}

float Random::Range(float min, float max) {
    const float t = value();
    if (t >= 1.0f) return max;
    return min + (max - min) * t;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Lemire's multiply-shift with rejection: unbiased for every span.
    std::uint64_t m = std::uint64_t{NextU32()} * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) {
        const auto threshold = static_cast<std::uint32_t>((0x100000000ULL - span) % span);
        while (low < threshold) {
            m = std::uint64_t{NextU32()} * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(min + static_cast<std::int64_t>(m >> 32u));
}

float RoundHalfEven(float value) {
    // nearbyint follows the current rounding mode, which the program never changes from
    // round-to-nearest-even; std::round would send halves away from zero.
    return std::nearbyint(value);
}

int RoundHalfEvenToInt(float value) {
    return static_cast<int>(RoundHalfEven(value));
}

}  // namespace engine
