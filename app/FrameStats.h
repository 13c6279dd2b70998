// FrameStats: how long frames took, printed when a run ends.
#pragma once

#include <cstdint>
#include <string>

class FrameStats {
public:
    void Add(double seconds);
    std::string Summary(double gameSeconds, size_t objects) const;

private:
    int64_t frames_ = 0;
    double total_ = 0.0;
    double worst_ = 0.0;
};
