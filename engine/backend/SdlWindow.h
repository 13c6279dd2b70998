// SdlWindow: the game's window and its OpenGL context, as a WorldSystem. Each frame it turns
// SDL's events into Input (the mouse is pointer 0, fingers are touches 1, 2, ...; positions
// in drawable pixels from the bottom left), pauses the world when the app goes to the
// background or loses focus, and after the frame's logic draws the world and shows it.
// Make one with CreateWindowSystem; where no window can be had it says why, and the caller
// runs headless instead.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/backend/GlApi.h"
#include "engine/backend/GlRenderer.h"
#include "engine/core/World.h"

struct SDL_Window;
union SDL_Event;

namespace eng {

class DebugOverlay;

struct WindowOptions {
    std::string title = "Scrubbo";
    int width = 540;  // window size in points; a high-DPI screen gives more pixels
    int height = 960;
    bool resizable = true;
    bool highDpi = true;
    bool vsync = true;
    bool pauseOnFocusLoss = true;
    std::optional<GlApi> api;  // unset: OpenGL ES 3.0, else desktop OpenGL 3.3 core
};

class SdlWindow : public WorldSystem {
public:
    ~SdlWindow() override;

    void BeginFrame(World& world) override;  // pumps events into world.input
    void Render(World& world) override;      // draws and presents

    GlRenderer& renderer() { return *renderer_; }
    GlApi api() const { return api_; }

    // Draws the world now and reads the picture back (rows from the top); null on failure.
    // Use it for screenshots: `window.Capture(world)->SavePng("shot.png")`.
    std::shared_ptr<Texture> Capture(World& world);

private:
    friend std::unique_ptr<SdlWindow> CreateWindowSystem(World&, const WindowOptions&, std::string*);
    SdlWindow() = default;

    void HandleEvent(World& world, const SDL_Event& e);
    void UpdateScreenSize(World& world);
    void DrawWorld(World& world);  // the renderer's picture, then the debug overlay over it
    glm::vec2 WindowToScreen(float x, float y) const;  // window points, top left -> pixels, bottom left
    int TouchId(int64_t sdlFinger, bool allocate);  // 0 when there is none (or no free slot)
    void ReleasePointers(World& world);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    GlApi api_ = GlApi::Es3;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<DebugOverlay> debugOverlay_;  // made when a scene first has a debug menu
    bool pauseOnFocusLoss_ = true;
    bool mouseHeld_ = false;
    glm::vec2 mousePosition_{0.0f};
    glm::vec2 pixelsPerPoint_{1.0f};
    glm::ivec2 drawable_{0};

    // Fingers in contact, by their SDL id; slot k is touch id k + 1.
    struct Finger {
        int64_t sdlId = 0;
        bool down = false;
        glm::vec2 position{0.0f};
    };
    std::array<Finger, 10> fingers_{};
};

// Opens the window with a GL context and its renderer, and sets world.input's screen size.
// Returns null when that cannot be done, with one log line and the reason in `whyNot`.
std::unique_ptr<SdlWindow> CreateWindowSystem(World& world, const WindowOptions& options = {},
                                              std::string* whyNot = nullptr);

}  // namespace eng
