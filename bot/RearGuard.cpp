#include "bot/RearGuard.h"

namespace bot {

bool RearGuard::LookBehind(double now, bool wanted) {
    // One frame behind, then ahead again until the next glance.
    held_ = wanted && !held_ && now >= nextGlance_;
    if (held_) nextGlance_ = now + kGlanceEvery;
    return held_;
}

}  // namespace bot
