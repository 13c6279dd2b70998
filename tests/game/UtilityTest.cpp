/*
 * Checks the singleton base, the EProz helpers, the repeating behaviour and the button and shake
 * effects in small worlds stepped by hand. A test that needs time or scene objects builds its
 * TestWorld first, since the singletons are found or made inside the current world and end with
 * it. Timed tests look just before and just after the expected moment, with a margin for frame
 * rounding. The callbacks write to locals captured by reference, which the assertions then read.
 * Text, base64 and curve-shape helpers are static and run without a world.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "game/utility/BaseBehaviour.h"
#include "game/utility/EProz.h"
#include "game/utility/EffectsUtil.h"
#include "game/utility/MakeSingleton.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

using VelvaneLib::EProz;

namespace {

struct Manager : MakeSingleton<Manager> {
    // The default tells a freshly made manager from the ones the tests set to 9 or 7.
    int value = 5;
};

}  // namespace

TEST(Singleton, KeepsOneOfTwoAndMakesOneWhenMissing) {
    {
        TestWorld t;
        auto& first = t.Make("a").AddComponent<Manager>();
        t.Make("b").AddComponent<Manager>().value = 9;
        EXPECT_EQ(Manager::Instance(), &first);
        // The duplicate is gone only after a frame, so the count is taken once one has run.
        t.Frame();
        EXPECT_EQ(t.scene().FindObjectsOfType<Manager>().size(), 1u);
        EXPECT_NE(t.scene().Find("b"), nullptr);  // the component goes, its object stays
        EXPECT_EQ(Manager::Instance(), &first);
    }
    TestWorld t;  // the old instance died with its world
    Manager* made = Manager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->value, 5);
    EXPECT_EQ(Manager::Instance(), made);
    t.scene().Destroy(made->sceneObject());
    t.Frame();
    // Only non-null is checked: `made` now dangles, and a new object could even reuse its address.
    EXPECT_NE(Manager::Instance(), nullptr);  // looked up afresh
}

// A manager on a hidden object (its screen closed) is still the one: no second, empty one is made.
TEST(Singleton, TakesTheOneOnAHiddenObjectRatherThanMakingAnother) {
    TestWorld t;
    eng::SceneObject& screen = t.Make("screen");
    Manager& live = screen.AddComponent<Manager>();
    live.value = 7;
    screen.SetActive(false);
    EXPECT_EQ(Manager::Instance(), &live);
    // Passing true counts hidden objects too; the one manager sits on a hidden object, and a
    // needless second would make this 2.
    EXPECT_EQ(t.scene().FindObjectsOfType<Manager>(true).size(), 1u);
}

TEST(EProz, DelayedCallsKeepToTheirClocks) {
    TestWorld t;
    EProz* e = EProz::INSTANCE();
    EXPECT_EQ(e->sceneObject().name(), "mEproz");
    EXPECT_EQ(EProz::INSTANCE(), e);

    int zero = 0;
    e->WaitAndCall(0.0f, [&] { ++zero; });
    EXPECT_EQ(zero, 0);  // not before this frame's code has finished
    t.Frame();
    EXPECT_EQ(zero, 1);
    t.Frame(5);
    EXPECT_EQ(zero, 1);  // once

    bool scaled = false, real = false;
    // Stops game time while real time runs on. The 0.5 s below is longer than both 0.2 s delays,
    // so only the choice of clock decides which call fires.
    t.world.time.timeScale = 0.0f;
    e->WaitAndCall(0.2f, [&] { scaled = true; });
    e->WaitAndCallIgnoreTimescale(0.2f, [&] { real = true; });
    t.Seconds(0.5f);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
    t.world.time.timeScale = 1.0f;
    // None of the frozen time counted, so the scaled call still needs its full 0.2 s, which this
    // covers.
    t.Seconds(0.3f);
    EXPECT_TRUE(scaled);
}

TEST(EProz, RealTimeCallFiresOnTheFrameAfterTheTimeIsReached) {
    struct Case {
        float time;
        int firesOnFrame;  // counting frames of 0.25 s after the request
    };
    // The request adds its own frame's time (1/60 s) first; the call waits for the frame after the sum reaches `time`.
    for (Case c : {Case{0.5f, 3}, Case{0.6f, 4}, Case{0.0f, 1}, Case{-1.0f, 1}}) {
        TestWorld t;
        t.Frame();  // the request's own frame has a delta of 1/60
        int firedAt = -1, frame = 0;
        EProz::INSTANCE()->WaitAndCallIgnoreTimescale(c.time, [&] { firedAt = frame; });
        // Raises the cap on a frame's delta so that the 0.25 s steps count in full.
        t.world.time.maximumDeltaTime = 1.0f;
        // For 0.5 the sum runs 0.017, 0.267, 0.517: reached on frame 2, fired on frame 3. For 0.6
        // it takes one more step, to 0.767, and fires on frame 4. Zero and negative times are
        // reached by the request itself and fire on frame 1. The limit of 5 frames leaves firedAt
        // at -1 if the call never comes.
        for (frame = 1; frame <= 5 && firedAt < 0; ++frame) t.world.Step(0.25f);
        EXPECT_EQ(firedAt, c.firesOnFrame) << "time " << c.time;
    }
}

TEST(EProz, SplineToItsOwnStartStaysPut) {
    const glm::vec2 p{3, 4};
    // Start and end coincide, so there is no travel direction to bow away from; the control point
    // must fall back to the point itself instead of a division by zero length.
    const glm::vec2 control = EProz::SplineControlPoint(p, p, true, 50.0f);
    EXPECT_EQ(control, p);
    const auto path = EProz::SplinePath(p, control, p);
    EXPECT_EQ(path.size(), 10u);
    for (glm::vec2 q : path) EXPECT_NEAR(glm::distance(q, p), 0.0f, 1e-4f);

    // A real bow: clockwise bends to the left of the travel direction, anticlockwise to the right.
    EXPECT_EQ(EProz::SplineControlPoint({0, 0}, {10, 0}, true, 2.0f), glm::vec2(5, 2));
    // The control point is the midpoint (5, 0) moved sideways by the height of 2, here to the
    // right of travel.
    EXPECT_EQ(EProz::SplineControlPoint({0, 0}, {10, 0}, false, 2.0f), glm::vec2(5, -2));
    const auto arc = EProz::SplinePath({0, 0}, {5, 2}, {10, 0});
    EXPECT_NEAR(arc.back().x, 10.0f, 1e-3f);
}

TEST(EProz, WordSplitterAndBase64) {
    // A capital after the first character gets a space before it and turns lower case, even next
    // to another capital or an underscore; the first character stays as it is.
    const std::pair<const char*, const char*> words[] = {
        {"A", "A"}, {"hello", "hello"}, {"Hello", "Hello"}, {"CarWash", "Car wash"},
        {"ThisIsAName", "This is a name"}, {"ABC", "A b c"}, {"", ""}, {"snake_Case", "snake_ case"},
    };
    for (auto [in, out] : words) EXPECT_EQ(EProz::getCorrectString(in), out) << in;

    // The accented letter is two bytes in UTF-8, so six bytes are encoded, giving eight characters
    // with no padding.
    EXPECT_EQ(EProz::GetEncodedString("héllo"), "aMOpbGxv");
    EXPECT_EQ(EProz::GetDecodedString(EProz::GetEncodedString("any bytes \x01\x02")), "any bytes \x01\x02");
    // Malformed input gives an empty string, so a caller cannot tell it from an encoded empty one.
    EXPECT_EQ(EProz::GetDecodedString("not base64!"), "");

    // Unequal sides expose a swapped width and height, and the odd pixel in the far corner exposes
    // a flip or a lost alpha.
    auto tex = eng::Texture::Make("t", 3, 2, {1, 0, 0, 1});
    tex->SetPixel(2, 1, {0, 0, 1, 0.5f});
    auto back = EProz::Base64ToTexture2D(EProz::Texture2DToBase64(*tex));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->pixels, tex->pixels);
    // Valid base64 whose three bytes are no image: the decoding of the picture fails and gives
    // null.
    EXPECT_EQ(EProz::Base64ToTexture2D("AAAA"), nullptr);
}

TEST(EProz, CameraExtentsAtTheNearPlane) {
    TestWorld t;
    auto& camObj = t.Make("cam");
    camObj.SetTag("MainCamera");
    auto& cam = camObj.AddComponent<eng::Camera>();
    cam.orthographic = true;
    // This is half the visible height, so the view is 10 high and, at 1000 by 2000, 10 * 0.5 = 5
    // wide. At 2000 by 1000 the aspect is 2 and the width 20.
    cam.orthographicSize = 5.0f;
    t.world.input.screenWidth = 1000;
    t.world.input.screenHeight = 2000;
    EProz* e = EProz::INSTANCE();
    const glm::vec2 size = e->GetWorldSpaceWidthAndHeight();
    EXPECT_NEAR(size.x, 5.0f, 1e-4f);
    EXPECT_NEAR(size.y, 10.0f, 1e-4f);
    EXPECT_NEAR(e->GetWorldSpaceWidthAndHeight(2000, 1000).x, 20.0f, 1e-3f);
    // Asking about another screen size must not leave the camera with that aspect.
    EXPECT_EQ(cam.aspectOverride, 0.0f);  // back on the automatic aspect
    const auto mids = e->getWorldSpaceMidPoints();
    ASSERT_EQ(mids.size(), 4u);
    // The order is top, bottom, left, right, each half an extent from the centre.
    EXPECT_NEAR(mids[0].y, 5.0f, 1e-4f);
    EXPECT_NEAR(mids[1].y, -5.0f, 1e-4f);
    EXPECT_NEAR(mids[2].x, -2.5f, 1e-4f);
    EXPECT_NEAR(mids[3].x, 2.5f, 1e-4f);
}

TEST(BaseBehaviour, FiresAfterItsDelayThenEveryRepeatUntilDestroyed) {
    TestWorld t;
    auto& obj = t.Make("b");
    auto& b = obj.AddComponent<BaseBehaviour>();
    // With these values it fires at about 0.5, 0.75 and 1.0 s. The checks fall at 0.4, 0.6 and 1.1
    // s, clear of those moments.
    b.delay = 0.5f;
    b.repeatRate = 0.25f;
    int fired = 0;
    b.loopEvent.Add([&] { ++fired; });
    t.Seconds(0.4f);
    EXPECT_EQ(fired, 0);
    t.Seconds(0.2f);
    EXPECT_EQ(fired, 1);
    t.Seconds(0.5f);
    EXPECT_EQ(fired, 3);
    t.scene().Destroy(obj);
    t.Seconds(1.0f);
    EXPECT_EQ(fired, 3);
}

TEST(EffectsUtil, ClickEffectPopsAndSettlesThenCallsBack) {
    TestWorld t;
    auto& button = t.Make("button");
    bool done = false;
    EffectsUtil::ButtonClickEffect(button.transform(), [&] { done = true; }, 0.2f);
    // The pop to 1.1 is set within the call itself, before any frame has run.
    EXPECT_FLOAT_EQ(button.transform().localScale().x, 1.1f);
    t.Seconds(0.1f);
    EXPECT_FALSE(done);
    t.Seconds(0.15f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(button.transform().localScale().x, 1.0f);

    // A button destroyed mid-effect takes its tween with it: no call back, no crash.
    auto& other = t.Make("other");
    bool called = false;
    EffectsUtil::ButtonClickShakeEffect(other.transform(), [&] { called = true; }, 0.2f);
    t.scene().Destroy(other);
    t.Seconds(0.5f);
    EXPECT_FALSE(called);
}

TEST(EffectsUtil, ShakeRocksThenRestoresTheRotation) {
    TestWorld t;
    auto& obj = t.Make("lamp");
    // A start that is not the identity, so resetting to zero instead of restoring would be caught.
    obj.transform().SetLocalEulerAngles({0, 30, 0});
    const glm::quat before = obj.transform().localRotation();
    bool done = false;
    auto& host = obj.AddComponent<BaseBehaviour>();
    host.StartRoutine(EffectsUtil::ShakeOjectEffect(obj.transform(), 0.1f, 0.5f, [&] { done = true; }));
    t.Seconds(0.2f);
    // 0.1 s into the shake p is 0.2: cos(4) * 28.6 degrees is about -18.7, clamped to -15.
    EXPECT_NEAR(obj.transform().localEulerAngles().z, 345.0f, 0.01f);
    t.Seconds(0.6f);
    EXPECT_TRUE(done);
    // A quaternion and its negative are the same rotation, hence the absolute value; 1 means the
    // two match.
    EXPECT_NEAR(std::abs(glm::dot(obj.transform().localRotation(), before)), 1.0f, 1e-6f);
}

TEST(EProz, DelayedCallAimedAtADestroyedObjectIsHarmless) {
    TestWorld t;
    auto& door = t.Make("door");
    // The callback outlives the door, so it holds a Ref, which tests false once the object is
    // destroyed; a plain reference would dangle.
    const eng::Ref<eng::SceneObject> target(&door);
    // Starts true, so a false reading can only come from the callback.
    bool ran = false, sawTarget = true;
    EProz::INSTANCE()->WaitAndCall(0.1f, [&] {
        ran = true;
        sawTarget = static_cast<bool>(target);
        if (target) target->SetActive(false);
    });
    t.scene().Destroy(door);
    t.Seconds(0.3f);
    EXPECT_TRUE(ran);  // the call still happens; its target just reads as gone
    EXPECT_FALSE(sawTarget);
}

TEST(EProz, CurvedMoveArrivesAndFlagsTheEnd) {
    TestWorld t;
    auto& badge = t.Make("badge").AddComponent<eng::RectTransform>();
    badge.anchoredPosition = {100, 100};
    EProz* e = EProz::INSTANCE();
    e->MoveInSpline(badge, {100, 100}, true, 0.5f, 40.0f);  // to its own start
    // A move of no length still takes its time and does not report its end at once.
    EXPECT_FALSE(e->isSplineFinish);
    t.Seconds(0.3f);
    EXPECT_FALSE(e->isSplineFinish);
    t.Seconds(0.6f);
    EXPECT_TRUE(e->isSplineFinish);
    EXPECT_NEAR(glm::distance(badge.anchoredPosition, glm::vec2(100, 100)), 0.0f, 1e-3f);

    e->MoveInSpline(badge, {300, 100}, true, 0.5f, 40.0f);
    t.Seconds(0.45f);
    // Clockwise while travelling right bows upwards: the control point is the midpoint (200, 100)
    // raised by 40.
    EXPECT_GT(badge.anchoredPosition.y, 100.0f);  // bowed to the side on the way
    t.Seconds(0.6f);
    EXPECT_TRUE(e->isSplineFinish);
    EXPECT_NEAR(glm::distance(badge.anchoredPosition, glm::vec2(300, 100)), 0.0f, 1e-2f);
}
