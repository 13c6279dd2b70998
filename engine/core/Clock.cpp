/*
 * Finds the local offset by converting the instant with localtime_r and reading tm_gmtoff, in
 * seconds east of UTC.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace eng {

std::chrono::seconds SystemClock::UtcOffset(WallTime when) const {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace eng
