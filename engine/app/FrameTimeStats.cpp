/*
 * Percentiles are computed on request from a sorted copy, which leaves the recorded frames in
 * order of arrival.
 */
#include "engine/app/FrameTimeStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

double FrameTimeStats::PercentileMs(double fraction) const {
    if (frames_.empty()) return 0.0;
    std::vector<double> sorted = frames_;
    std::sort(sorted.begin(), sorted.end());
    const double rank = std::ceil(fraction * static_cast<double>(sorted.size()));
    // Ten frames at 0.95 give 9.5, rounded up to rank 10, index 9; the lower clamp stops rank 0
    // from wrapping below zero.
    const auto index = static_cast<std::size_t>(std::clamp(rank, 1.0, double(sorted.size()))) - 1;
    return sorted[index] * 1000.0;
}

std::string FrameTimeStats::Summary() const {
    char text[128];
    std::snprintf(text, sizeof text,
                  "%zu frames: median %.2f ms, 95th percentile %.2f ms per frame", frames_.size(),
                  PercentileMs(0.5), PercentileMs(0.95));
    return text;
}

}  // namespace engine
