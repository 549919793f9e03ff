#include "bot/EscapeRoute.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace bot {

float EscapeRoute::Rest(engine::Vec3 from, std::vector<engine::Vec3> stops, engine::Vec3 last,
                        const Distance& distance) {
    // Two exits at most are left after the next: every order is cheap to walk through.
    std::vector<std::size_t> order(stops.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    float best = 1e9f;
    do {
        float walk = 0.0f;
        engine::Vec3 at = from;
        for (const std::size_t i : order) {
            walk += distance(at, stops[i]);
            at = stops[i];
        }
        best = std::min(best, walk + distance(at, last));
    } while (std::next_permutation(order.begin(), order.end()));
    return best;
}

}  // namespace bot
