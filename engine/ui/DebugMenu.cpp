/*
 * Appends rows and finds them by exact label, in row order. A press by label resolves to an index
 * and then runs exactly as a press by index does.
 */
#include "engine/ui/DebugMenu.h"

namespace eng {

void DebugMenu::Add(std::string group, std::string label, std::function<void()> onPress) {
    rows.push_back({std::move(group), std::move(label), std::move(onPress)});
}

const DebugMenuRow* DebugMenu::Find(std::string_view label) const {
    for (const DebugMenuRow& row : rows)
        if (row.label == label) return &row;
    return nullptr;
}

bool DebugMenu::Press(std::string_view label) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].label != label) continue;
        PressRow(i);
        // True means the label exists, even when its row has no action to run.
        return true;
    }
    return false;
}

void DebugMenu::PressRow(size_t index) {
    if (index >= rows.size() || !rows[index].onPress) return;
    // A copy: the row's action may rebuild the rows it belongs to.
    const std::function<void()> action = rows[index].onPress;
    action();
}

}  // namespace eng
