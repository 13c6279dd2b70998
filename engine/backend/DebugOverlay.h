// DebugOverlay: draws the scene's DebugMenu, when there is one, over the finished frame with
// Dear ImGui, and takes the pointer while the menu is open so nothing under it is pressed.
// A press found while drawing is carried out at the start of the next frame, with the rest
// of that frame's input. The window makes one when the scene first has a DebugMenu, so the
// game's other scenes, and builds that never make a menu, pay nothing for it.
#pragma once

#include <memory>
#include <optional>

#include "engine/backend/GlApi.h"

struct ImGuiContext;
struct SDL_Window;
union SDL_Event;

namespace eng {

class GlImGuiBatch;
class World;

class DebugOverlay {
public:
    DebugOverlay(SDL_Window* window, GlApi api);
    ~DebugOverlay();
    DebugOverlay(const DebugOverlay&) = delete;
    DebugOverlay& operator=(const DebugOverlay&) = delete;

    // Whether the scene has a menu to draw: the window makes its overlay only then.
    static bool Wanted(World& world);

    // Feeds ImGui; true when the event is the overlay's and the game must not see it.
    bool HandleEvent(World& world, const SDL_Event& e);
    // Carries out the press the last drawing found.
    void ApplyPress(World& world);
    void Draw(World& world, int framebufferHeight);

private:
    void Feed(const SDL_Event& e);
    void Button(bool down);

    SDL_Window* window_;
    ImGuiContext* context_ = nullptr;  // ours, made current for each call: a second window has its own
    std::unique_ptr<GlImGuiBatch> batch_;
    std::optional<size_t> pressed_;
    bool pressSeen_ = true;      // a frame has run since the last press
    bool releaseLater_ = false;  // a release that came before that frame
};

}  // namespace eng
