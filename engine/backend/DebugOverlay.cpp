#include "engine/backend/DebugOverlay.h"

#include <SDL2/SDL.h>
#include <imgui.h>

#include <algorithm>

#include "engine/backend/DebugMenuWindow.h"
#include "engine/backend/GlImGuiBatch.h"
#include "engine/core/World.h"
#include "engine/ui/DebugMenu.h"

namespace eng {
namespace {

constexpr float kFontPoints = 17.0f;  // ImGui's own 13 is small on a phone-sized window
constexpr float kLeastDelta = 1.0f / 1000.0f;  // ImGui refuses a frame of no time

DebugMenu* FindMenu(World& world) { return world.scene.FindObjectOfType<DebugMenu>(); }

bool IsPointerEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return true;
        default: return false;
    }
}

}  // namespace

DebugOverlay::DebugOverlay(SDL_Window* window, GlApi api) : window_(window) {
    IMGUI_CHECKVERSION();
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing written next to the game
    io.LogFilename = nullptr;
    ImFontConfig font;
    font.SizePixels = kFontPoints;
    io.Fonts->AddFontDefault(&font);
    ImGui::StyleColorsDark();
    ImGui::GetStyle().ScaleAllSizes(kFontPoints / 13.0f);
    batch_ = std::make_unique<GlImGuiBatch>(api);
}

DebugOverlay::~DebugOverlay() {
    ImGui::SetCurrentContext(context_);
    batch_.reset();
    ImGui::DestroyContext(context_);
}

bool DebugOverlay::Wanted(World& world) { return FindMenu(world) != nullptr; }

// Our own few lines instead of ImGui's SDL backend: it reads SDL's global mouse state, which
// events a test or a replay pushes never reach, and 1.86's takes no touches.
void DebugOverlay::Feed(const SDL_Event& e) {
    ImGuiIO& io = ImGui::GetIO();
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // the finger events say it
            io.MousePos = ImVec2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            io.MousePos = ImVec2(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            Button(e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL: io.MouseWheel += static_cast<float>(e.wheel.y); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Fractions of the window from its top left; one finger steers.
            io.MousePos = ImVec2(e.tfinger.x * static_cast<float>(width), e.tfinger.y * static_cast<float>(height));
            if (e.type != SDL_FINGERMOTION) Button(e.type == SDL_FINGERDOWN);
            break;
        default: break;
    }
}

void DebugOverlay::Button(bool down) {
    // A press and its release within one frame would never be seen as a click: a release
    // that comes before a frame has seen its press waits for the end of that frame.
    if (!down && !pressSeen_) {
        releaseLater_ = true;
        return;
    }
    ImGui::GetIO().MouseDown[0] = down;
    if (down) pressSeen_ = false;
    releaseLater_ = false;
}

bool DebugOverlay::HandleEvent(World& world, const SDL_Event& e) {
    ImGui::SetCurrentContext(context_);
    Feed(e);
    const DebugMenu* menu = FindMenu(world);
    // The open menu covers the screen: the game under it gets no presses at all.
    return menu && menu->open && IsPointerEvent(e);
}

void DebugOverlay::ApplyPress(World& world) {
    if (!pressed_) return;
    const size_t row = *pressed_;
    pressed_.reset();
    if (DebugMenu* menu = FindMenu(world)) menu->PressRow(row);
}

void DebugOverlay::Draw(World& world, int framebufferHeight) {
    DebugMenu* menu = FindMenu(world);
    if (!menu || !batch_->ok()) return;
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    int width = 0, height = 0, pixelsW = 0, pixelsH = 0;
    SDL_GetWindowSize(window_, &width, &height);
    SDL_GL_GetDrawableSize(window_, &pixelsW, &pixelsH);
    if (width <= 0 || height <= 0) return;
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    io.DisplayFramebufferScale = ImVec2(static_cast<float>(pixelsW) / static_cast<float>(width),
                                        static_cast<float>(pixelsH) / static_cast<float>(height));
    io.DeltaTime = std::max(world.time.unscaledDeltaTime, kLeastDelta);

    ImGui::NewFrame();
    pressSeen_ = true;
    if (std::optional<size_t> row = DrawDebugMenu(*menu)) pressed_ = row;
    ImGui::Render();
    batch_->Draw(*ImGui::GetDrawData(), framebufferHeight);
    if (releaseLater_) {
        io.MouseDown[0] = false;
        releaseLater_ = false;
    }
}

}  // namespace eng
