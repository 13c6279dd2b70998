// AnimateMe: where an element starts, where it comes to rest and how long it takes.
#include <gtest/gtest.h>

#include "EffectsTestWorld.h"
#include "game/effects/AnimateMe.h"

namespace {

// Positions are compared axis by axis with a hundredth of a unit to spare, so small float error
// from the frame steps does not fail a test.
void ExpectNear(glm::vec2 got, glm::vec2 want) {
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
}

}  // namespace

TEST(AnimateMe, SlidesInFromItsSideToItsRestPoint) {
    struct Case {
        // The type alone decides the side and the distance. With the rest point at (100, 50), the
        // sideways entrances start 400 away (100 - 400 = -300 and 100 + 400 = 500) and the
        // vertical ones 300 away (50 + 300 = 350 and 50 - 300 = -250).
        AnimationType type;
        glm::vec2 start;  // the element rests at (100, 50)
        bool delay;
    };
    for (Case c : {Case{AnimationType::FromLeftPosition, {-300, 50}, false},
                   Case{AnimationType::FromRightPosition, {500, 50}, false},
                   Case{AnimationType::FromTopPosition, {100, 350}, false},
                   Case{AnimationType::FromBottomPosition, {100, -250}, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EffectsTestWorld t;
        t.world.time.timeScale = 0.0f;  // entrances play on a paused game
        eng::RectTransform& rt = t.Element("panel", {100, 50});
        t.Add<AnimateMe>(rt.sceneObject(), [&](AnimateMe& a) {
            a.animationType = c.type;
            a.IsDelay = c.delay;
        });
        // No frame has run yet, so the element must already stand at its start when Add returns;
        // otherwise it would be seen at rest before it slides in.
        ExpectNear(rt.anchoredPosition, c.start);
        // A delayed entrance waits 0.7 s first. Adding 0.05 s samples both kinds at the same point
        // of the slide, and the 0.5 s run below ends 0.55 s after the slide began.
        const float wait = c.delay ? 0.7f : 0.0f;
        t.Run(wait + 0.05f);
        EXPECT_GT(glm::distance(rt.anchoredPosition, c.start), 1.0f);  // on its way
        EXPECT_GT(glm::distance(rt.anchoredPosition, {100, 50}), 1.0f);
        t.Run(0.5f);
        ExpectNear(rt.anchoredPosition, {100, 50});
    }
}

// 0.65 s stops just short of the 0.7 s wait, so the element must still be at 100 - 400 = -300.
TEST(AnimateMe, DelayHoldsTheElementAtItsStart) {
    EffectsTestWorld t;
    eng::RectTransform& rt = t.Element("panel", {100, 50});
    t.Add<AnimateMe>(rt.sceneObject(), [](AnimateMe& a) {
        a.animationType = AnimationType::FromLeftPosition;
        a.IsDelay = true;
    });
    t.Run(0.65f);
    ExpectNear(rt.anchoredPosition, {-300, 50});
}

// A rest point of (0, 0) is a real position and must not be taken for "not read yet". The test
// shows, hides and moves one element to check that each enable reads the rest point afresh.
TEST(AnimateMe, AnElementRestingAtTheOriginReadsItsRestPointOnEveryEnable) {
    EffectsTestWorld t;
    eng::RectTransform& rt = t.Element("panel", {0, 0});
    AnimateMe& a = t.Add<AnimateMe>(rt.sceneObject(), [](AnimateMe& m) { m.animationType = AnimationType::FromLeftPosition; });
    t.Run(0.6f);
    ExpectNear(rt.anchoredPosition, {0, 0});
    EXPECT_EQ(a.OriginalPos, glm::vec2(0, 0));

    // Hidden halfway in: it goes back to rest, so the next entrance does not stop short.
    rt.sceneObject().SetActive(false);
    rt.sceneObject().SetActive(true);
    // The slide is still under way after 0.25 s. Hiding it here must put it back at rest at once,
    // because the next enable takes whatever position it finds as the new rest point.
    t.Run(0.25f);
    rt.sceneObject().SetActive(false);
    ExpectNear(rt.anchoredPosition, {0, 0});
    rt.sceneObject().SetActive(true);
    t.Run(0.6f);
    ExpectNear(rt.anchoredPosition, {0, 0});

    // Moved while hidden: the new place is its rest point.
    rt.sceneObject().SetActive(false);
    // The move happens between disable and enable, so the next entrance starts at 30 - 400 = -370
    // and ends at 30, not at the old origin.
    rt.anchoredPosition = {30, 40};
    rt.sceneObject().SetActive(true);
    ExpectNear(rt.anchoredPosition, {-370, 40});
    t.Run(0.6f);
    ExpectNear(rt.anchoredPosition, {30, 40});
}

TEST(AnimateMe, ScaleEntrancesGrowFromNothingAtTheirOwnPace) {
    struct Case {
        const char* name;
        bool bounce, extra, override;
        float seconds;  // until it is at full size
        float peak;     // the largest size on the way, times its own
    };
    for (Case c : {Case{"plain", false, false, false, 0.3f, 1.0f}, Case{"bounce", true, false, false, 0.5f, 1.0f},
                   Case{"extra bounce", true, true, false, 1.5f, 1.3f},
                   Case{"own curve", true, true, true, 0.5f, 1.0f}}) {
        SCOPED_TRACE(c.name);
        EffectsTestWorld t;
        t.world.time.timeScale = 0.0f;
        eng::SceneObject& o = t.Make("badge");
        // A size other than 1 shows that the entrance grows to the object's own scale. The extra
        // bounce, for example, has to peak near 2 × 1.3 = 2.6 before it settles at 2.
        o.transform().SetLocalScale(glm::vec3(2.0f));
        t.Add<AnimateMe>(o, [&](AnimateMe& a) {
            a.animationType = AnimationType::Scale;
            a.IsBounceEffect = c.bounce;
            a.IsExtraBounceEffect = c.extra;
            // EaseType is set in every case, but only "own curve" turns the override on. There the
            // curve wins over both bounce flags: 0.5 s with no overshoot, instead of 1.5 s and a
            // peak of 1.3.
            a.IsOverrideEaseType = c.override;
            a.EaseType = eng::Ease::InQuad;
        });
        // Only x and y start at nothing; z is 1, neither 0 nor the object's own 2.
        EXPECT_EQ(o.transform().localScale(), glm::vec3(0, 0, 1));
        float peak = 0.0f;
        // At 60 frames a second, 0.3 s is 18 frames. The loop runs three more, and looks for "not
        // there yet" when 15 have passed, so the duration is pinned to within three frames either
        // way.
        const int frames = static_cast<int>(c.seconds * 60.0f);
        for (int i = 0; i < frames + 3; ++i) {
            if (i == frames - 3) {
                // The absolute difference is used because a bouncing scale may be above its final
                // size at this point as well as below it.
                EXPECT_GT(std::abs(o.transform().localScale().x - 2.0f), 0.01f);  // not there yet
            }
            t.Frame();
            peak = std::max(peak, o.transform().localScale().x);
        }
        EXPECT_NEAR(o.transform().localScale().x, 2.0f, 1e-4f);
        EXPECT_NEAR(peak, 2.0f * c.peak, 0.05f);

        o.SetActive(false);
        // Hiding a scale entrance leaves it at nothing, ready to grow again, unlike the slides,
        // which go back to rest.
        EXPECT_EQ(o.transform().localScale(), glm::vec3(0, 0, 1));
    }
}
