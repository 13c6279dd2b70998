#include "engine/backend/DebugOverlay.h"

#include <SDL2/SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/backend/DebugMenuWindow.h"
#include "engine/backend/GlImGuiBatch.h"
#include "engine/core/World.h"
#include "engine/ui/DebugMenu.h"

namespace eng {
namespace {

constexpr float kFontPoints = 17.0f;  // ImGui's own 13 is small on a phone-sized window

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

DebugOverlay::DebugOverlay(SDL_Window* window, void* glContext, GlApi api) {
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
    ImGui_ImplSDL2_InitForOpenGL(window, glContext);
    batch_ = std::make_unique<GlImGuiBatch>(api);
}

DebugOverlay::~DebugOverlay() {
    ImGui::SetCurrentContext(context_);
    batch_.reset();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(context_);
}

bool DebugOverlay::Wanted(World& world) { return FindMenu(world) != nullptr; }

bool DebugOverlay::HandleEvent(World& world, const SDL_Event& e) {
    ImGui::SetCurrentContext(context_);
    ImGui_ImplSDL2_ProcessEvent(&e);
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
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    if (std::optional<size_t> row = DrawDebugMenu(*menu)) pressed_ = row;
    ImGui::Render();
    batch_->Draw(*ImGui::GetDrawData(), framebufferHeight);
}

}  // namespace eng
