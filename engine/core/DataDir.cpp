// DataDir: the per-user data folder, following the XDG base directory convention on desktops.
#include "engine/core/DataDir.h"

#include <cstdlib>

namespace eng {

std::filesystem::path DefaultDataDir() {
    // The convention says a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / "scrubbo";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "scrubbo";
    }
    return "scrubbo";
}

}  // namespace eng
