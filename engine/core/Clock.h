// Clock: the wall time, for anything that counts days or hours (missions, retention marks).
// Frame timing never uses it. Tests put a FakeClock in its place.
#pragma once

#include <chrono>

namespace eng {

using WallTime = std::chrono::system_clock::time_point;

class Clock {
public:
    virtual ~Clock() = default;
    virtual WallTime NowUtc() const = 0;
    // Offset of local time from UTC at `when` (daylight saving included).
    virtual std::chrono::seconds UtcOffset(WallTime when) const = 0;
    // The local wall time, expressed on the same axis as UTC (so its fields read as local).
    WallTime NowLocal() const {
        const WallTime now = NowUtc();
        return now + UtcOffset(now);
    }
};

class SystemClock final : public Clock {
public:
    WallTime NowUtc() const override { return std::chrono::system_clock::now(); }
    std::chrono::seconds UtcOffset(WallTime when) const override;
};

class FakeClock final : public Clock {
public:
    explicit FakeClock(WallTime now = WallTime{}, std::chrono::seconds offset = {}) : now_(now), offset_(offset) {}
    WallTime NowUtc() const override { return now_; }
    std::chrono::seconds UtcOffset(WallTime) const override { return offset_; }
    void Set(WallTime now) { now_ = now; }
    void Advance(std::chrono::seconds by) { now_ += by; }
    void SetOffset(std::chrono::seconds offset) { offset_ = offset; }

private:
    WallTime now_;
    std::chrono::seconds offset_;
};

}  // namespace eng
