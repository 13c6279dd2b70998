// The SDL window as the game's platform: events become Input in drawable pixels from the
// bottom left, the app's comings and goings pause the world, resizing follows, frames are
// drawn through the world loop, screenshots come out the right way up, and without a
// display it says so once and lets the caller run headless.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <stb/stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "RenderFixture.h"

namespace {

using eng::Key;
using eng::TouchPhase;

// Feeds made-up SDL events to a window and lets a world frame turn them into Input, so a test
// attaches, pushes, runs a frame and only then checks. Each helper starts from a zeroed SDL_Event,
// so a field it does not set arrives as 0.
class RenderWindow : public RenderFixture {
protected:
    void SetUp() override {
        options.pauseOnFocusLoss = true;
        Open();
    }

    // Hands the window to the world, as the app does, so each frame pumps its events.
    eng::SdlWindow& Attach() {
        // The reference is taken before the move, which leaves the window member empty. The world
        // owns the window from then on, so the reference is good only while the world keeps that
        // system.
        eng::SdlWindow& w = *window;
        t.world.AddSystem(std::move(window));
        t.Frame(2);  // a real display greets a new window with events of its own (focus, the pointer entering)
        return w;
    }

    static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
        Push(e);
    }
    // Only the scancode is filled in and the key symbol stays 0, so a key has to be recognised by
    // its place on the keyboard.
    static void KeyEvent(Uint32 type, SDL_Scancode code, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat;
        Push(e);
    }
    static void WindowEvent(SDL_WindowEventID what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(what);
        Push(e);
    }
    static void AppEvent(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        Push(e);
    }
};

TEST_F(RenderWindow, MouseIsPointerZeroFromTheBottomLeft) {
    Attach();
    const eng::Input& in = t.world.input;
    EXPECT_EQ(in.screenWidth, kSize);
    EXPECT_EQ(in.screenHeight, kSize);
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    t.Frame();
    EXPECT_TRUE(in.pointerDown());
    EXPECT_EQ(in.pointerPosition(), glm::vec2(10, kSize - 20));
    Mouse(SDL_MOUSEMOTION, 30, 40);
    t.Frame();
    // From (10, 20) to (30, 40) is 20 right and 20 down in SDL's terms, and down is negative once
    // y runs upwards.
    EXPECT_EQ(in.pointerDelta(), glm::vec2(20, -20));
    Mouse(SDL_MOUSEBUTTONUP, 30, 40);
    t.Frame();
    EXPECT_TRUE(in.pointerUp());
    EXPECT_FALSE(in.pointerHeld());
}

TEST_F(RenderWindow, FingersAreTouchesNumberedFromOne) {
    Attach();
    const eng::Input& in = t.world.input;
    Finger(SDL_FINGERDOWN, 777, 0.25f, 0.75f);
    Finger(SDL_FINGERDOWN, 999, 0.5f, 0.5f);
    t.Frame();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.GetTouch(0).fingerId, 1);
    // SDL gives finger positions as fractions of the window from the top left. With 64 pixels a
    // side, x is 0.25 * 64 = 16 and y is (1 - 0.75) * 64 = 16.
    EXPECT_EQ(in.GetTouch(0).position, glm::vec2(16, 16));
    EXPECT_EQ(in.GetTouch(1).fingerId, 2);
    EXPECT_EQ(in.pointerPosition(), glm::vec2(16, 16));  // the first finger is the pointer

    Finger(SDL_FINGERMOTION, 999, 0.75f, 0.5f);
    Finger(SDL_FINGERUP, 777, 0.25f, 0.75f);
    t.Frame();
    // Finger 999 moved a quarter of the width, 16 pixels. Finger 777 stays in the list for the
    // frame in which it ends, so index 1 is still finger 999.
    EXPECT_EQ(in.GetTouch(1).deltaPosition, glm::vec2(16, 0));
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(in.pointerUp());

    Finger(SDL_FINGERDOWN, 555, 0.0f, 0.0f);  // a new finger takes the free number
    t.Frame();
    // The ended finger has left the list, so 999 is at index 0 and the new finger at index 1,
    // although its number is 1. Follow a finger by fingerId, not by index.
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.GetTouch(1).fingerId, 1);
    EXPECT_EQ(in.GetTouch(1).position, glm::vec2(0, kSize));
}

TEST_F(RenderWindow, KeysByPositionWithoutRepeats) {
    Attach();
    const eng::Input& in = t.world.input;
    KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_A);
    KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK);
    t.Frame();
    EXPECT_TRUE(in.GetKeyDown(Key::A));
    EXPECT_TRUE(in.GetKeyDown(Key::Escape)) << "a phone's back button";
    KeyEvent(SDL_KEYUP, SDL_SCANCODE_A);
    KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_A, true);  // held keys repeat; that is not a press
    t.Frame();
    EXPECT_TRUE(in.GetKeyUp(Key::A));
    // The release came first in the same frame, so a repeat taken as a press would leave the key
    // held here.
    EXPECT_FALSE(in.GetKey(Key::A));
}

TEST_F(RenderWindow, LeavingPausesAndLetsGoComingBackResumesQuitQuits) {
    Attach();
    // The window event fields count only where the type beside them is SDL_WINDOWEVENT; the
    // background case carries its meaning in the type alone.
    struct Case {
        const char* name;
        Uint32 leaveType;
        SDL_WindowEventID leave;
        Uint32 returnType;
        SDL_WindowEventID back;
    };
    const Case cases[] = {
        {"background", SDL_APP_WILLENTERBACKGROUND, SDL_WINDOWEVENT_NONE, SDL_APP_DIDENTERFOREGROUND, SDL_WINDOWEVENT_NONE},
        {"focus", SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED},
        {"minimise", SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No button-up is sent in this test, so only the leaving can end this press, and each pass
        // needs a new one.
        Mouse(SDL_MOUSEBUTTONDOWN, 5, 5);
        t.Frame();
        ASSERT_TRUE(t.world.input.pointerHeld());
        if (c.leaveType == SDL_WINDOWEVENT) {
            WindowEvent(c.leave);
        } else {
            AppEvent(c.leaveType);
        }
        t.Frame();
        EXPECT_TRUE(t.world.paused());
        EXPECT_FALSE(t.world.input.pointerHeld()) << "a drag must not stick while away";
        if (c.returnType == SDL_WINDOWEVENT) {
            WindowEvent(c.back);
        } else {
            AppEvent(c.returnType);
        }
        t.Frame();
        EXPECT_FALSE(t.world.paused());
    }
    AppEvent(SDL_QUIT);
    t.Frame();
    EXPECT_TRUE(t.world.quitRequested());
}

TEST_F(RenderWindow, ResizingChangesTheScreenSize) {
    Attach();
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 80, 120);
    t.Frame();
    EXPECT_EQ(t.world.input.screenWidth, 80);
    EXPECT_EQ(t.world.input.screenHeight, 120);
    EXPECT_EQ(t.world.input.safeArea.height, 120.0f);
    EXPECT_EQ(t.world.input.dpiScale, 1.0f);
}

TEST_F(RenderWindow, FramesDrawThroughTheWorldAndScreenshotsAreUpright) {
    eng::Camera& top = AddCamera("Top");
    // Viewports are fractions measured from the bottom left, so y 0.5 with height 0.5 is the upper
    // half.
    top.viewport = {0, 0.5f, 1, 0.5f};
    top.backgroundColor = {1, 0, 0, 1};
    eng::Camera& bottom = AddCamera("Bottom");
    bottom.viewport = {0, 0, 1, 0.5f};
    bottom.backgroundColor = {0, 1, 0, 1};
    eng::SdlWindow& w = Attach();
    t.Frame(3);
    EXPECT_EQ(w.renderer().stats().cameras, 2);

    const std::shared_ptr<eng::Texture> shot = w.Capture(t.world);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->GetPixel(0, 0), glm::vec4(1, 0, 0, 1)) << "row 0 is the top of the screen";
    EXPECT_EQ(shot->GetPixel(0, kSize - 1), glm::vec4(0, 1, 0, 1));
    const std::string path = (std::filesystem::temp_directory_path() / "scrubbo-render-window-test.png").string();
    ASSERT_TRUE(shot->SavePng(path));
    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels gives RGBA whatever the file holds, so png[0] and png[1] are the red
    // and green of the top left pixel: the picture must still be upright after the trip through
    // the file.
    unsigned char* png = stbi_load(path.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(width, kSize);
    EXPECT_EQ(height, kSize);
    EXPECT_EQ(png[0], 255);
    EXPECT_EQ(png[1], 0);
    stbi_image_free(png);
    std::remove(path.c_str());
}

// Without a display, or with one that has no OpenGL, the caller is told why in one line.
TEST(RenderWindowFallback, SaysWhyOnceAndReturnsNothing) {
    struct Case {
        const char* driver;
        const char* reason;
    };
    const char* const before = std::getenv("SDL_VIDEODRIVER");
    // The value is copied because setenv may invalidate the pointer from getenv; afterwards before
    // is only tested for null.
    const std::string saved = before ? before : "";
    // SDL has no driver by the first name, so video does not start at all; its dummy driver does
    // start but offers no OpenGL, which exercises the later step.
    for (const Case c : {Case{"no-such-display", "no display"}, Case{"dummy", "no OpenGL context"}}) {
        SCOPED_TRACE(c.driver);
        setenv("SDL_VIDEODRIVER", c.driver, 1);
        TestWorld t;
        eng::LogCapture log;
        std::string why;
        EXPECT_EQ(eng::CreateWindowSystem(t.world, {}, &why), nullptr);
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        EXPECT_EQ(log.Count("\n"), 1) << log.Text();
        EXPECT_TRUE(log.Contains(why));
        t.Frame(3);  // and the world runs on headless
    }
    // A variable that was unset is removed again rather than set to an empty string, so later
    // tests see the environment as it was.
    if (before) {
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
}

}  // namespace
