// The teaching hands: how a hand strokes or pulses, which touches end it for good, and the
// room button's pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TestWorld.h"
#include "engine/ui/RectTransform.h"
#include "game/SavedKeys.h"
#include "game/tutorial/HandTutorial.h"
#include "game/tutorial/roomTut.h"

namespace {

constexpr CHORES_TASK kKind = CHORES_TASK::EAR_HYGIENE;

struct Hands : ::testing::Test {
    TestWorld t;
    eng::SceneObject& obj = t.Make("Hand");
    HandTutorial& hand = Add(obj);

    static HandTutorial& Add(eng::SceneObject& o) {
        o.SetActive(false);  // the scene sets the fields before the hand first shows
        auto& h = o.AddComponent<HandTutorial>();
        h.currTask = kKind;
        h.MinusLimit = -40.0f;
        h.MaxLimit = 60.0f;
        return h;
    }
    void Touch() {
        t.world.input.InjectPointerDown({10, 10});
        t.Frame();
        t.world.input.InjectPointerUp({10, 10});
        t.Frame();
    }
};

// The strokes on the axis the fields pick: out to MinusLimit, back to MaxLimit (at once when
// the return is instant), round again, and nothing moves on the other axes.
struct Stroke {
    const char* name;
    bool onY, onZ, ui, instantReturn;
};
class HandStrokes : public ::testing::TestWithParam<Stroke> {};

TEST_P(HandStrokes, TheHandTravelsBetweenItsLimitsOnItsAxisOnly) {
    const Stroke& s = GetParam();
    TestWorld t;
    eng::SceneObject& o = t.Make("Hand");
    eng::RectTransform* rect = s.ui ? &o.AddComponent<eng::RectTransform>() : nullptr;
    HandTutorial& hand = Hands::Add(o);
    hand.IsPositionOnY = s.onY;
    hand.IsPositionOnZ = s.onZ;
    hand.IsStopMovement = s.instantReturn;
    o.SetActive(true);
    // The element's anchored position and its transform's local position as one point.
    const auto where = [&] {
        glm::vec3 p = o.transform().localPosition();
        if (rect) p += glm::vec3(rect->anchoredPosition, 0.0f);
        return p;
    };
    const int axis = s.onY ? 1 : s.onZ ? 2 : 0;
    float lowest = 0.0f, highest = 0.0f, others = 0.0f;
    for (int frame = 0; frame < 150; ++frame) {  // two and a half seconds
        t.Frame();
        const glm::vec3 p = where();
        lowest = std::min(lowest, p[axis]);
        highest = std::max(highest, p[axis]);
        others += std::abs(p.x + p.y + p.z - p[axis]);
        if (frame == 30) {
            EXPECT_NEAR(p[axis], -20.0f, 3.0f) << "half way out at half a second";
        } else if (frame == 90 && s.instantReturn) {
            EXPECT_EQ(p[axis], 60.0f);
        } else if (frame == 90) {
            EXPECT_NEAR(p[axis], 10.0f, 5.0f) << "half way back";
        }
    }
    // Within a frame's travel: the next stroke starts on the frame the last one ends.
    EXPECT_NEAR(lowest, -40.0f, 1.0f);
    EXPECT_NEAR(highest, 60.0f, 1.0f);
    EXPECT_EQ(others, 0.0f);
    EXPECT_LT(where()[axis], 40.0f) << "and out again";
}

INSTANTIATE_TEST_SUITE_P(Tutorials, HandStrokes,
                         ::testing::Values(Stroke{"x", false, false, false, false}, Stroke{"y", true, false, false, false},
                                           Stroke{"z", false, true, false, false}, Stroke{"uiX", false, false, true, false},
                                           Stroke{"uiY", true, false, true, false},
                                           Stroke{"instantReturn", false, false, false, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Hands, TheFirstTouchHidesATaskHandAndStoresItsKindSoTheNextPlayShowsNone) {
    obj.SetActive(true);
    t.Seconds(0.5f);
    EXPECT_TRUE(hand.IsAnimating());
    EXPECT_LT(obj.transform().localPosition().x, -1.0f);
    Touch();
    EXPECT_FALSE(obj.activeSelf());
    EXPECT_FALSE(hand.IsAnimating());
    EXPECT_TRUE(SavedKeys::IsTutorialComplete(kKind).Get());
    EXPECT_EQ(SavedKeys::IsTutorialComplete(kKind).Key(), "IsTutorialComplete_EAR_HYGIENE");

    // The next play of the kind: shown again, it hides itself at once.
    obj.SetActive(true);
    EXPECT_FALSE(obj.activeSelf());
    // Another kind has its own flag.
    hand.currTask = CHORES_TASK::NOSE_HYGIENE;
    obj.SetActive(true);
    t.Seconds(0.5f);
    EXPECT_TRUE(obj.activeSelf());
    EXPECT_TRUE(hand.IsAnimating());
}

TEST_F(Hands, AHandIndependentOfTheTaskKeepsAnimatingThroughTouchesAndStoresNothing) {
    hand.IsIndependantofTask = true;
    SavedKeys::IsTutorialComplete(kKind).Set(true);  // not its flag: it shows anyway
    obj.SetActive(true);
    t.Seconds(0.4f);
    Touch();
    const float before = obj.transform().localPosition().x;
    t.Seconds(0.4f);
    EXPECT_TRUE(obj.activeSelf());
    EXPECT_TRUE(hand.IsAnimating());
    EXPECT_LT(obj.transform().localPosition().x, before) << "still travelling";
    SavedKeys::IsTutorialComplete(kKind).DeleteKey();
    Touch();
    EXPECT_FALSE(SavedKeys::IsTutorialComplete(kKind).HasKey());
}

TEST_F(Hands, AnAnimatedTaskHandIsOnlyShownAndTheFirstTouchHidesItAndStopsItsRoutine) {
    hand.IsHandLoopAnimation = true;
    obj.SetActive(true);
    t.Seconds(1.0f);
    EXPECT_FALSE(hand.IsAnimating()) << "its own animation moves it";
    EXPECT_EQ(obj.transform().localPosition(), glm::vec3(0.0f));

    // A routine it holds from a showing before it was animated is stopped by the touch too.
    obj.SetActive(false);
    hand.IsHandLoopAnimation = false;
    obj.SetActive(true);
    hand.IsHandLoopAnimation = true;
    t.Frame();
    ASSERT_TRUE(hand.IsAnimating());
    Touch();
    EXPECT_FALSE(obj.activeSelf());
    EXPECT_FALSE(hand.IsAnimating());
    EXPECT_TRUE(SavedKeys::IsTutorialComplete(kKind).Get());
}

TEST_F(Hands, APulsingHandPressesInPlaceAndHiddenMidPulseComesBackAtItsOwnSize) {
    obj.transform().SetLocalScale(glm::vec3(2.0f));
    hand.Awake();  // the scale it was made with
    hand.IsScaleOne = true;
    hand.IsIndependantofTask = true;
    obj.SetActive(true);
    t.Seconds(HandTutorial::kPulseSeconds);
    EXPECT_NEAR(obj.transform().localScale().x, 1.8f, 1e-3f);
    t.Seconds(HandTutorial::kPulseHold - HandTutorial::kPulseSeconds + 0.25f);
    EXPECT_GT(obj.transform().localScale().x, 1.85f) << "growing back";
    EXPECT_EQ(obj.transform().localPosition(), glm::vec3(0.0f));
    t.Seconds(0.25f);
    EXPECT_NEAR(obj.transform().localScale().x, 2.0f, 0.02f);
    t.Seconds(0.25f);
    EXPECT_LT(obj.transform().localScale().x, 1.95f) << "the next press";
    obj.SetActive(false);
    EXPECT_EQ(obj.transform().localScale(), glm::vec3(2.0f));
}

// The room pointer: slides out to x 300 and back each second until the first touch, which
// it remembers; shown after that, it hides itself.
TEST(RoomTutorial, SlidesUntilTheFirstTouchThenStaysGoneForGood) {
    TestWorld t;
    eng::SceneObject& obj = t.Make("RoomTut");
    auto& rect = obj.AddComponent<eng::RectTransform>();
    rect.anchoredPosition = {100.0f, 50.0f};
    obj.SetActive(false);
    obj.AddComponent<roomTut>();
    obj.SetActive(true);
    t.Seconds(0.5f);
    EXPECT_NEAR(rect.anchoredPosition.x, 200.0f, 1.0f);
    t.Seconds(0.5f);
    EXPECT_NEAR(rect.anchoredPosition.x, roomTut::kSlideToX, 1.0f);
    t.Seconds(1.0f);
    EXPECT_NEAR(rect.anchoredPosition.x, 100.0f, 1.0f);
    t.Seconds(0.5f);

    // Hidden mid-slide and shown again, it starts from home, not from part way.
    obj.SetActive(false);
    EXPECT_EQ(rect.anchoredPosition.x, 100.0f);
    obj.SetActive(true);
    t.Seconds(1.0f);
    EXPECT_NEAR(rect.anchoredPosition.x, roomTut::kSlideToX, 1.0f);

    EXPECT_FALSE(roomTut::IsTutorialComplete());
    t.world.input.InjectPointerDown({5, 5});
    t.Frame();
    EXPECT_FALSE(obj.activeSelf());
    EXPECT_TRUE(SavedKeys::IsTutorialCompleteRoom.Get());
    EXPECT_EQ(SavedKeys::IsTutorialCompleteRoom.Key(), "IsTutorialCompleteRoom");
    EXPECT_EQ(rect.anchoredPosition.x, 100.0f);
    t.Seconds(1.0f);
    EXPECT_EQ(rect.anchoredPosition.x, 100.0f) << "its slide died with it";
    obj.SetActive(true);
    EXPECT_FALSE(obj.activeSelf());
}

}  // namespace
