// The version this build of the game reports, recorded in the install record on first start.
// Raised by hand for each release.
#pragma once

namespace eng {

inline constexpr const char* kBuildVersion = "0.1.0";

}  // namespace eng
