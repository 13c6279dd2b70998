/*
 * Draws the debug menu for one ImGui frame, so it must be called between NewFrame and Render. An
 * open menu becomes a window of buttons, a closed one at most a banner. A press is not acted on
 * here: the row's index goes back to the caller, and DebugOverlay later hands it to PressRow.
 */
#include "engine/backend/DebugMenuWindow.h"

#include <imgui.h>

#include <string>
#include <string_view>

#include "engine/ui/DebugMenu.h"

namespace eng {
namespace {

constexpr float kMargin = 0.04f;  // of the display, around the open menu
constexpr int kPerLine = 2;

struct PlainLabel {
    std::string text;
    std::optional<ImVec4> colour;
};

// Drops `<...>` tags; the first `<color=green>` or `<color=red>` colours the row.
PlainLabel Plain(std::string_view label) {
    PlainLabel out;
    for (size_t i = 0; i < label.size();) {
        if (label[i] != '<') {
            out.text += label[i++];
            continue;
        }
        const size_t end = label.find('>', i);
        if (end == std::string_view::npos) {
            // A `<` that is never closed is ordinary text, so "a < b" comes out whole.
            out.text += label.substr(i);
            break;
        }
        const std::string_view tag = label.substr(i + 1, end - i - 1);
        if (!out.colour && tag == "color=green") out.colour = ImVec4(0.35f, 0.9f, 0.4f, 1);
        if (!out.colour && tag == "color=red") out.colour = ImVec4(0.95f, 0.35f, 0.35f, 1);
        i = end + 1;
    }
    return out;
}

void DrawBanner(const DebugMenu& menu) {
    if (menu.banner.empty()) return;
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(0.6f);
    // NoInputs keeps the banner from catching the mouse.
    constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                        ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoFocusOnAppearing |
                                        ImGuiWindowFlags_NoSavedSettings;
    if (ImGui::Begin("##debug banner", nullptr, kFlags)) ImGui::TextUnformatted(menu.banner.c_str());
    // ImGui wants End after every Begin, even one that returned false.
    ImGui::End();
}

}  // namespace

std::optional<size_t> DrawDebugMenu(DebugMenu& menu) {
    if (!menu.open) {
        DrawBanner(menu);
        return std::nullopt;
    }
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(display.x * kMargin, display.y * kMargin), ImGuiCond_Always);
    // The margin is taken off both sides: a display 1000 wide gives a window 920 wide, starting at
    // 40.
    ImGui::SetNextWindowSize(ImVec2(display.x * (1 - 2 * kMargin), display.y * (1 - 2 * kMargin)), ImGuiCond_Always);
    bool keepOpen = true;
    std::optional<size_t> pressed;
    constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                        ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;
    if (ImGui::Begin(menu.title.c_str(), &keepOpen, kFlags)) {
        const float spacing = ImGui::GetStyle().ItemSpacing.x;
        // The gaps between buttons come off first: 908 available with a spacing of 8 makes two
        // buttons of 450.
        const float width = (ImGui::GetContentRegionAvail().x - spacing * (kPerLine - 1)) / kPerLine;
        const std::string* group = nullptr;
        int column = 0;
        for (size_t i = 0; i < menu.rows.size(); ++i) {
            const DebugMenuRow& row = menu.rows[i];
            // Compares with the previous row only, so a group whose rows are not adjacent gets its
            // heading again.
            if (!group || row.group != *group) {
                if (group) ImGui::Spacing();
                ImGui::TextDisabled("%s", row.group.c_str());
                ImGui::Separator();
                group = &row.group;
                // A new group starts on a fresh line, even if the last one ended with a
                // half-filled line.
                column = 0;
            }
            if (column > 0) ImGui::SameLine();
            const PlainLabel label = Plain(row.label);
            if (label.colour) ImGui::PushStyleColor(ImGuiCol_Text, *label.colour);
            // ImGui derives a button's identity from its label, so the row index keeps rows with
            // equal labels apart.
            ImGui::PushID(static_cast<int>(i));
            // Two-line labels make taller buttons; the whole line keeps one height.
            if (ImGui::Button(label.text.c_str(), ImVec2(width, 0))) pressed = i;
            ImGui::PopID();
            if (label.colour) ImGui::PopStyleColor();
            // Three rows of a group get columns 0, 1 and 0, so the third starts a new line.
            column = (column + 1) % kPerLine;
        }
    }
    ImGui::End();
    // The close box clears keepOpen during Begin; the rows are still drawn this frame and the
    // banner takes over on the next.
    if (!keepOpen) menu.open = false;
    return pressed;
}

}  // namespace eng
