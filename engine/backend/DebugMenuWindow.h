// DebugMenuWindow: lays a DebugMenu out as Dear ImGui widgets in the current ImGui frame: the
// open menu as a window over most of the display, its rows as buttons two to a line under
// their group's heading; the closed menu as its banner in a corner. Needs no renderer, so
// it runs on a bare ImGui context with a display size set.
#pragma once

#include <optional>

namespace eng {

class DebugMenu;

// The row pressed this frame, if any; the window's close box closes the menu.
std::optional<size_t> DrawDebugMenu(DebugMenu& menu);

}  // namespace eng
