// DebugMenu: a developer's menu of buttons as plain data: its rows, what each one does, and
// whether it is open. The window's debug overlay draws the open menu with Dear ImGui and
// presses a row by calling it; headless, a test presses a row by its label the same way.
// Nothing else of the game draws it, so a build that never makes one has no such menu.
//
// A label may carry `<color=green>`…`</color>` (or red): the overlay draws the row in that
// colour and shows the text without the tags.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

struct DebugMenuRow {
    std::string group;  // rows of one group sit together under its heading
    std::string label;
    std::function<void()> onPress;
};

class DebugMenu : public Component {
public:
    std::string title = "Debug";
    bool open = false;
    std::string banner;  // a small tag in a corner while the menu is closed; empty: none
    std::vector<DebugMenuRow> rows;

    void Add(std::string group, std::string label, std::function<void()> onPress);
    // Presses the first row with this label; false when there is none.
    bool Press(std::string_view label);
    // Presses row `index`; a row may change the menu (even its own label) while it runs.
    void PressRow(size_t index);
    const DebugMenuRow* Find(std::string_view label) const;
};

}  // namespace eng
