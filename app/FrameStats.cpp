/*
 * Keeps a count, sum and maximum of frame times, and formats them as one line in milliseconds.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cstdio>

void FrameStats::Add(double seconds) {
    ++frames_;
    total_ += seconds;
    worst_ = std::max(worst_, seconds);
}

std::string FrameStats::Summary(double gameSeconds, size_t objects) const {
    // With no frames counted the mean is 0, not a division by zero.
    const double mean = frames_ > 0 ? total_ / static_cast<double>(frames_) : 0.0;
    char line[256];
    std::snprintf(line, sizeof line,
                  "frames: %lld, game time: %.2f s, frame time: mean %.3f ms, worst %.3f ms, objects: %zu",
                  static_cast<long long>(frames_), gameSeconds, mean * 1000.0, worst_ * 1000.0, objects);
    return line;
}
