// DebugBuild: whether this build carries the debug screen and its cheats. A build setting
// (CMake's SCRUBBO_DEBUG_BUILD): on in the development and sanitizer presets, off in release,
// and off in any build configured without saying.
#pragma once

#ifndef SCRUBBO_DEBUG_BUILD
#define SCRUBBO_DEBUG_BUILD 0
#endif

inline constexpr bool kIsDebugBuild = SCRUBBO_DEBUG_BUILD != 0;
