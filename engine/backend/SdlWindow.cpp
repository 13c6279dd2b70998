/*
 * Opens an SDL window with an OpenGL context and feeds its events to the game's input.
 * CreateWindowSystem does the setup in a fixed order, window, context, renderer, then screen size,
 * as each step needs the one before. BeginFrame drains the event queue through HandleEvent, which
 * uses the sizes kept by UpdateScreenSize to turn positions into drawable pixels. The mouse and
 * finger state records what has been pressed, so that a pause can release it. Render and Capture
 * share DrawWorld and differ in what follows: one presents the picture, the other reads it back.
 */
#include "engine/backend/SdlWindow.h"

#include <SDL2/SDL.h>
#include <GLES3/gl3.h>

#include <optional>
#include <span>

#include "engine/backend/DebugOverlay.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

constexpr GlApi kPreferredApis[] = {GlApi::Es3, GlApi::Desktop33};

// Keys outside this list give nullopt, and HandleEvent then drops the event.
std::optional<Key> KeyFor(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_A: return Key::A;  // scancodes: WASD stays where it is on any layout
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;  // a phone's back button
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_F1: return Key::F1;
        case SDL_SCANCODE_F2: return Key::F2;
        default: return std::nullopt;
    }
}

// SDL keeps these attributes globally and reads them when the window and context are created, so
// this must run before both. The reset clears what an earlier try left behind. Es3 asks for an ES
// 3.0 context, Desktop33 for a 3.3 core one.
void SetContextAttributes(GlApi api) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        api == GlApi::Es3 ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, api == GlApi::Es3 ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);  // an alpha channel would let a phone's compositor see through
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

}  // namespace

std::unique_ptr<SdlWindow> CreateWindowSystem(World& world, const WindowOptions& options, std::string* whyNot) {
    const auto fail = [&](const std::string& reason) {
        Log("window: " + reason);
        if (whyNot) *whyNot = reason;
        return std::unique_ptr<SdlWindow>();
    };
    // Fingers come as finger events and the mouse as mouse events; by default SDL also
    // fakes each from the other, which would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A failure here returns before the SdlWindow exists, so its destructor does not quit a
    // subsystem that never started.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return fail(std::string("no display to open a window on (") + SDL_GetError() +
                    "); SDL_VIDEODRIVER=offscreen draws without one");

    std::unique_ptr<SdlWindow> w(new SdlWindow());  // from here its destructor tidies up
    w->pauseOnFocusLoss_ = options.pauseOnFocusLoss;
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;

    std::string tried;
    // An API set in the options becomes a list of one, so there is no fallback to the other. The
    // span points into `options`, which outlives the loop.
    const std::span<const GlApi> tries = options.api ? std::span<const GlApi>(&*options.api, 1)
                                                     : std::span<const GlApi>(kPreferredApis);
    for (const GlApi api : tries) {
        // The window's pixel format depends on the context wanted, so each try gets its own.
        SetContextAttributes(api);
        w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags);
        if (w->window_) w->context_ = SDL_GL_CreateContext(w->window_);
        if (w->context_) {
            w->api_ = api;
            break;
        }
        // The error text is taken before the window is destroyed, since later SDL calls may
        // replace it. Failed tries are joined with "; " so the final message gives a reason for
        // each.
        tried += std::string(tried.empty() ? "" : "; ") + GlApiName(api) + ": " + SDL_GetError();
        if (w->window_) SDL_DestroyWindow(w->window_);
        // Cleared so that neither the destructor nor a later try is left with a destroyed window.
        w->window_ = nullptr;
    }
    if (!w->context_) return fail("no OpenGL context (" + tried + ")");

    // The swap interval applies to the current context, which SDL_GL_CreateContext has just set.
    // Adaptive sync (-1) reports an error where it is unsupported, and plain vsync (1) is used
    // then.
    if (!options.vsync) {
        SDL_GL_SetSwapInterval(0);
    } else if (SDL_GL_SetSwapInterval(-1) != 0) {  // adaptive where the driver has it
        SDL_GL_SetSwapInterval(1);
    }
    w->renderer_ = std::make_unique<GlRenderer>(w->api_);
    if (!w->renderer_->ok()) return fail(std::string("the renderer's shaders do not build on ") + GlApiName(w->api_));
    // Fills in the sizes now, so input has a valid screen size before any resize event arrives.
    w->UpdateScreenSize(world);
    LogInfo(std::string("window: ") + std::to_string(w->drawable_.x) + "x" + std::to_string(w->drawable_.y) + " pixels, " +
        GlApiName(w->api_) + " (" + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ")");
    return w;
}

// Left to themselves, the members would be destroyed after this body, when the context is already
// gone, hence the explicit resets. The null checks let it also clean up a window whose creation
// stopped halfway.
SdlWindow::~SdlWindow() {
    debugOverlay_.reset();  // GL objects go while the context is still there
    renderer_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Points and pixels differ on a high-DPI screen: 540x960 points with a 1080x1920 drawable gives a
// scale of 2 on both axes. A zero window size keeps the previous scale rather than dividing by
// zero.
void SdlWindow::UpdateScreenSize(World& world) {
    int pointsW = 0, pointsH = 0;
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    SDL_GL_GetDrawableSize(window_, &drawable_.x, &drawable_.y);
    if (pointsW > 0 && pointsH > 0)
        pixelsPerPoint_ = glm::vec2(drawable_) / glm::vec2(static_cast<float>(pointsW), static_cast<float>(pointsH));
    Input& in = world.input;
    in.screenWidth = drawable_.x;
    in.screenHeight = drawable_.y;
    in.safeArea = {0.0f, 0.0f, static_cast<float>(drawable_.x), static_cast<float>(drawable_.y)};
    in.dpiScale = pixelsPerPoint_.x;
}

// Scales to pixels and flips y. With a scale of 2 and a drawable 1920 high, the point (100, 50)
// becomes (200, 1820).
glm::vec2 SdlWindow::WindowToScreen(float x, float y) const {
    return {x * pixelsPerPoint_.x, static_cast<float>(drawable_.y) - y * pixelsPerPoint_.y};
}

// Looks for a finger already down first, then, if allowed, takes the lowest free slot. Ids are
// reused: if fingers 1 and 2 are down and 1 lifts, the next finger to land becomes 1. Id 0 belongs
// to the mouse, so it can also mean "none" here.
int SdlWindow::TouchId(int64_t sdlFinger, bool allocate) {
    for (size_t k = 0; k < fingers_.size(); ++k)
        if (fingers_[k].down && fingers_[k].sdlId == sdlFinger) return static_cast<int>(k) + 1;
    if (!allocate) return 0;
    for (size_t k = 0; k < fingers_.size(); ++k)
        if (!fingers_[k].down) {
            fingers_[k] = {sdlFinger, true, {}};
            return static_cast<int>(k) + 1;
        }
    return 0;  // an eleventh finger is ignored
}

void SdlWindow::ReleasePointers(World& world) {
    // Whatever was held when the app lost the player lets go, or a drag would stick.
    if (mouseHeld_) world.input.InjectPointerUp(mousePosition_, 0);
    mouseHeld_ = false;
    for (size_t k = 0; k < fingers_.size(); ++k)
        if (fingers_[k].down) world.input.InjectPointerUp(fingers_[k].position, static_cast<int>(k) + 1);
    // With the slots and mouseHeld_ cleared, the real release that SDL may send later matches
    // nothing and is dropped, so no pointer goes up twice.
    fingers_ = {};
}

void SdlWindow::BeginFrame(World& world) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(world, e);
    if (debugOverlay_) debugOverlay_->ApplyPress(world);
}

void SdlWindow::HandleEvent(World& world, const SDL_Event& e) {
    // The overlay sees each event first, and one it returns true for goes no further, whatever its
    // type.
    if (debugOverlay_ && debugOverlay_->HandleEvent(world, e)) return;
    Input& in = world.input;
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: world.Quit(); break;
        case SDL_APP_WILLENTERBACKGROUND:
            ReleasePointers(world);
            world.Pause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND: world.Pause(false); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateScreenSize(world); break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    ReleasePointers(world);
                    world.Pause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED: world.Pause(false); break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // Loss and gain of focus test the same flag, so with it off neither one
                    // changes the pause state.
                    if (!pauseOnFocusLoss_) break;
                    ReleasePointers(world);
                    world.Pause(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (pauseOnFocusLoss_) world.Pause(false);
                    break;
                default: break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT || mouseHeld_) break;
            mouseHeld_ = true;
            mousePosition_ = WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            in.InjectPointerDown(mousePosition_, 0);
            break;
        case SDL_MOUSEBUTTONUP:
            // An up counts only after a down that was passed on, which keeps the two paired even
            // when ReleasePointers has already let go.
            if (e.button.button != SDL_BUTTON_LEFT || !mouseHeld_) break;
            mouseHeld_ = false;
            mousePosition_ = WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            in.InjectPointerUp(mousePosition_, 0);
            break;
        case SDL_MOUSEMOTION:
            // Moves are passed on with or without the button held. The stored position is where
            // ReleasePointers would release the mouse.
            mousePosition_ = WindowToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            in.InjectPointerMove(mousePosition_, 0);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only a touch down may claim a slot. A finger let go by ReleasePointers therefore
            // stays ignored until it lifts and lands again.
            const int id = TouchId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id == 0) break;
            // SDL's y runs downwards as a fraction, so it is flipped: 0.25 in a drawable 1920 high
            // gives 1440 from the bottom.
            Finger& f = fingers_[static_cast<size_t>(id - 1)];
            // Finger positions are fractions of the window, from its top left.
            f.position = {e.tfinger.x * static_cast<float>(drawable_.x), (1.0f - e.tfinger.y) * static_cast<float>(drawable_.y)};
            if (e.type == SDL_FINGERDOWN) {
                in.InjectPointerDown(f.position, id);
            } else if (e.type == SDL_FINGERMOTION) {
                in.InjectPointerMove(f.position, id);
            } else {
                in.InjectPointerUp(f.position, id);
                // Frees the slot, and with it the touch id, for the next finger.
                f.down = false;
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key sends repeated downs; dropping them leaves one press and one release.
            if (e.key.repeat) break;
            if (const std::optional<Key> key = KeyFor(e.key.keysym.scancode)) in.InjectKey(*key, e.type == SDL_KEYDOWN);
            break;
        default: break;
    }
}

void SdlWindow::Render(World& world) {
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) return;  // nothing to show, and phones forbid it
    DrawWorld(world);
    SDL_GL_SwapWindow(window_);
    renderer_->EndFrame();
}

void SdlWindow::DrawWorld(World& world) {
    renderer_->Draw(world);
    // The overlay is created on the first frame that wants it and then kept until the window
    // closes. It draws after the renderer so that it lies on top.
    if (!debugOverlay_ && DebugOverlay::Wanted(world))
        debugOverlay_ = std::make_unique<DebugOverlay>(window_, api_);
    if (debugOverlay_) debugOverlay_->Draw(world, drawable_.y);
}

// Reads the frame before any buffer swap, as the back buffer's contents are undefined after one.
// Nothing is presented, and the debug overlay, if there is one, appears in the shot.
std::shared_ptr<Texture> SdlWindow::Capture(World& world) {
    DrawWorld(world);
    auto shot = std::make_shared<Texture>();
    shot->name = "screenshot";
    if (!renderer_->ReadFrame(*shot)) return nullptr;
    return shot;
}

}  // namespace eng
