// The window's debug overlay: the open menu takes every press so nothing under it is hit, a
// click on a row presses it once at the start of the next frame, and the closed menu lets
// presses through again. Events are pushed to SDL as a real mouse would send them.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "RenderFixture.h"
#include "engine/ui/DebugMenu.h"

namespace {

class DebugOverlayWindow : public RenderFixture {
protected:
    static constexpr int kWindow = 320;  // room for the menu's window and one row

    void SetUp() override {
        options.width = options.height = kWindow;
        Open();
        if (IsSkipped()) return;
        t.world.AddSystem(std::move(window));
        menu = &t.Make("Debug").AddComponent<eng::DebugMenu>();
        menu->Add("Test", "Press me", [this] {
            ++presses;
            pressedWithPointerHeld = t.world.input.pointerHeld();
        });
        t.Frame(2);  // the first drawing makes the overlay
    }

    void Click(int x, int y) {
        Mouse(SDL_MOUSEMOTION, x, y);
        Mouse(SDL_MOUSEBUTTONDOWN, x, y);
        Mouse(SDL_MOUSEBUTTONUP, x, y);  // in the same frame, as a quick tap is
        t.Frame(3);
    }

    eng::DebugMenu* menu = nullptr;
    int presses = 0;
    bool pressedWithPointerHeld = false;
};

TEST_F(DebugOverlayWindow, TheOpenMenuTakesThePressesAndAClickPressesItsRowOnce) {
    menu->open = true;
    t.Frame(2);
    // Where ImGui lays the row out is its own business: walk down the left half until a
    // click lands on it. No click on the way may reach the game underneath.
    int landedAt = -1;
    for (int y = 0; y < kWindow && presses == 0; y += 4) {
        Click(kWindow / 3, y);
        EXPECT_FALSE(t.world.input.pointerHeld()) << "a click at y " << y << " went through the menu";
        if (presses) landedAt = y;
    }
    ASSERT_EQ(presses, 1) << "no click pressed the row";
    EXPECT_FALSE(pressedWithPointerHeld);
    t.Frame(3);
    EXPECT_EQ(presses, 1) << "a click presses once";

    menu->open = false;
    t.Frame(2);
    Mouse(SDL_MOUSEBUTTONDOWN, kWindow / 3, landedAt);
    t.Frame();
    EXPECT_TRUE(t.world.input.pointerHeld()) << "the closed menu still took the press";
    EXPECT_EQ(presses, 1);
}

}  // namespace
