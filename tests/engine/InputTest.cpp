/*
 * Feeds pointer and key events to the input state and checks what game code would read in each
 * frame. A step injects events, calls BeginFrame and then reads, because down, up and delta
 * describe one frame while held and position carry over. The seeded random generator is tested
 * here as well.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"

TEST(Input, PointerStateFollowsInjectedEventsFrameByFrame) {
    eng::Input in;
    in.InjectPointerDown({10, 10});
    in.BeginFrame();
    EXPECT_TRUE(in.pointerDown() && in.pointerHeld() && !in.pointerUp());
    EXPECT_EQ(in.pointerDelta(), glm::vec2(0, 0));
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, eng::TouchPhase::Began);

    in.InjectPointerMove({15, 12});
    in.InjectPointerMove({20, 14});
    in.BeginFrame();
    EXPECT_FALSE(in.pointerDown());
    // The moves within one frame add up: from (10, 10) to (20, 14), not just the last hop of (5,
    // 2).
    EXPECT_EQ(in.pointerDelta(), glm::vec2(10, 4));
    EXPECT_EQ(in.GetTouch(0).phase, eng::TouchPhase::Moved);

    in.BeginFrame();
    EXPECT_EQ(in.pointerDelta(), glm::vec2(0, 0));
    EXPECT_EQ(in.GetTouch(0).phase, eng::TouchPhase::Stationary);

    in.InjectPointerUp({20, 14});
    in.BeginFrame();
    EXPECT_TRUE(in.pointerUp() && !in.pointerHeld());
    // A lifted finger stays listed for one frame as Ended, so that code can react to it, and is
    // gone after the next BeginFrame.
    EXPECT_EQ(in.GetTouch(0).phase, eng::TouchPhase::Ended);
    in.BeginFrame();
    EXPECT_EQ(in.touchCount(), 0);
    EXPECT_FALSE(in.pointerUp());
}

TEST(Input, TapWithinOneFrameAndSecondFinger) {
    eng::Input in;
    in.InjectPointerDown({1, 1});
    in.InjectPointerUp({1, 1});
    in.BeginFrame();
    // Both edges show in the same frame although the pointer is already up; otherwise a quick tap
    // would be lost.
    EXPECT_TRUE(in.pointerDown() && in.pointerUp() && !in.pointerHeld());

    in.InjectPointerDown({5, 5}, 0);
    in.InjectPointerDown({50, 50}, 1);
    in.BeginFrame();
    EXPECT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.pointerPosition(), glm::vec2(5, 5));  // the first finger stays primary
    in.InjectPointerMove({60, 60}, 1);
    in.BeginFrame();
    // Only the second finger moved, so the pointer, which follows the first, reports no movement.
    EXPECT_EQ(in.pointerDelta(), glm::vec2(0, 0));
    EXPECT_EQ(in.GetTouch(1).deltaPosition, glm::vec2(10, 10));
}

TEST(Input, KeyboardAxes) {
    eng::Input in;
    in.InjectKey(eng::Key::Left, true);
    in.BeginFrame();
    EXPECT_EQ(in.horizontalAxis(), -1.0f);
    EXPECT_TRUE(in.GetKeyDown(eng::Key::Left));
    in.InjectKey(eng::Key::D, true);
    in.BeginFrame();
    // Left counts -1 and D counts +1, so holding both cancels out.
    EXPECT_EQ(in.horizontalAxis(), 0.0f);
    EXPECT_FALSE(in.GetKeyDown(eng::Key::Left));
    in.InjectKey(eng::Key::Left, false);
    in.BeginFrame();
    EXPECT_EQ(in.horizontalAxis(), 1.0f);
    EXPECT_TRUE(in.GetKeyUp(eng::Key::Left));
}

TEST(Random, SameSeedSameSequenceAndRangesHold) {
    eng::Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const uint32_t x = a.NextU32();
        EXPECT_EQ(x, b.NextU32());
        differs |= x != c.NextU32();
        const int r = a.Range(3, 7);
        // The twin makes the same draws in the same order; skipping one would shift its sequence
        // and break the next comparison.
        b.Range(3, 7);
        EXPECT_GE(r, 3);
        EXPECT_LT(r, 7);
        const float f = a.Value();
        b.Value();
        EXPECT_GE(f, 0.0f);
        EXPECT_LT(f, 1.0f);
    }
    EXPECT_TRUE(differs);
    // An empty range gives back its lower bound.
    EXPECT_EQ(a.Range(5, 5), 5);
}
