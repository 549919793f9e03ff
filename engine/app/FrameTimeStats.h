#pragma once

#include <string>
#include <vector>

namespace engine {

/// The frame times of a windowed run, for the figures it prints at exit: the median and the
/// 95th percentile, which say more than an average that one stall can spoil.
class FrameTimeStats {
public:
    /// One frame's time from the start of one frame to the start of the next [s].
    void Add(double seconds) { frames_.push_back(seconds); }
    std::size_t count() const { return frames_.size(); }

    /// The frame time that `fraction` of the frames do not exceed [ms]; nearest rank, so the
    /// figure is a frame that really happened. 0 without frames. [Limits: 0 < fraction <= 1]
    double PercentileMs(double fraction) const;
    /// "120 frames: median 3.52 ms, 95th percentile 4.87 ms per frame"
    std::string Summary() const;

private:
    std::vector<double> frames_;
};

}  // namespace engine
