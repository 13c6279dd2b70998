// The hand-washing chores played through the touch input: each step button shows only once
// the step before it has had its time, the finger rubs the soapy hands, and the dryer or the
// towel takes the progress to 1; rubbing counts held time at any frame rate, a lifted finger
// freezes the hands, a finger held still keeps them drifting to the edge, and the end stops
// every loop and takes the buttons away.
#include <gtest/gtest.h>

#include <array>

#include "PaintChoreTestWorld.h"
#include "content/chores/HandWashAndFlossChores.h"
#include "engine/ui/RectTransform.h"
#include "game/chores/handwash/HandWashManager.h"
#include "game/home/HomeSceneRefs.h"

namespace {

struct Kind {
    const char* name;
    void (*build)(eng::SceneObject&);
    HandWashType type;
};
const Kind kKinds[] = {
    {"dryer", content::BuildHandWashDryerChore, HandWashType::DRYER},
    {"towel", content::BuildHandWashTowelChore, HandWashType::TOWEL},
};

bool Shown(const eng::Ref<eng::SceneObject>& o) { return o && o->activeInHierarchy(); }

struct Wash {
    PaintChoreTestWorld w;
    eng::SceneObject& hint = w.t.Make("HandHint");
    HandWashManager& chore;

    explicit Wash(void (*build)(eng::SceneObject&)) : chore(w.Place<HandWashManager>(build, {3, 0, 4})) {
        hint.SetActive(false);
        w.t.Make("Home").AddComponent<HomeSceneRefs>().g_HandsLoopTutorialGamePlay = &hint;
        chore.StartGame();
        w.t.Frame();
    }
    eng::Input& in() { return w.t.world.input; }
    void Tap(const eng::Ref<eng::SceneObject>& button) {
        std::array<glm::vec2, 4> corners;
        button->GetComponent<eng::RectTransform>()->GetScreenCorners(corners);
        w.t.Tap((corners[0] + corners[2]) * 0.5f);
    }
    // Waits up to `seconds` for `button` to show; false if it never does.
    bool WaitFor(const eng::Ref<eng::SceneObject>& button, float seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 60.0f); ++f) {
            if (Shown(button)) return true;
            w.t.Frame();
        }
        return Shown(button);
    }
    glm::vec2 Hands() { return glm::vec2(w.cam->WorldToScreenPoint(chore.myHand->transform().position())); }
    void Rub(float seconds, float frameSeconds = 1.0f / 60.0f) {
        const glm::vec2 at = Hands();
        in().InjectPointerDown(at);
        w.t.world.StepFrames(1, frameSeconds);
        in().InjectPointerMove(at + glm::vec2(60, 0));
        w.t.world.StepFrames(static_cast<int>(seconds / frameSeconds + 0.5f) - 1, frameSeconds);
        in().InjectPointerUp(at);
        w.t.world.StepFrames(1, frameSeconds);
    }
};

class HandWashChore : public ::testing::TestWithParam<Kind> {};

TEST_P(HandWashChore, EachStepWaitsForItsButtonAndTheDryingFinishesTheChore) {
    const Kind& kind = GetParam();
    Wash p(kind.build);
    HandWashManager& c = p.chore;
    ASSERT_EQ(c.WashType, kind.type);
    const bool dryer = kind.type == HandWashType::DRYER;
    // Only the active set shows; its own hand plays.
    EXPECT_TRUE(Shown(c.g_WashParents[dryer ? 0 : 1]));
    EXPECT_FALSE(Shown(c.g_WashParents[dryer ? 1 : 0]));
    ASSERT_NE(c.myHand.Get(), nullptr);
    EXPECT_TRUE(c.myHand->transform().IsChildOf(c.g_WashParents[dryer ? 0 : 1]->transform()));

    // The tap: the water runs a second later, the soap is offered after three.
    ASSERT_TRUE(Shown(c.g_WaterBtn));
    EXPECT_TRUE(Shown(c.g_Hand));
    p.Tap(c.g_WaterBtn);
    EXPECT_FALSE(Shown(c.g_WaterBtn));
    EXPECT_FLOAT_EQ(p.w.reported, 0.15f);
    const eng::Ref<eng::SceneObject> soap = dryer ? c.g_liquidSoapBtn : c.g_SoapBtn;
    const eng::Ref<eng::SceneObject> water = dryer ? c.g_WaterStream1 : c.g_WaterStream2;
    p.w.t.Seconds(0.9f);
    EXPECT_FALSE(Shown(water));
    EXPECT_FALSE(c.IsWaterOn);
    p.w.t.Seconds(0.2f);
    EXPECT_TRUE(Shown(water));
    EXPECT_EQ(p.w.loop().clip().get(), p.w.LoopClip(HandWashManager::kTapClip));
    p.w.t.Seconds(1.7f);
    EXPECT_FALSE(Shown(soap)) << "the soap before the tap's three seconds";
    ASSERT_TRUE(p.WaitFor(soap, 0.3f));

    // The soap: the water stops, the lather comes and the rubbing can begin two seconds on.
    p.Tap(soap);
    EXPECT_FALSE(Shown(water));
    EXPECT_NEAR(p.w.reported, 0.25f, 1e-5f);
    p.w.t.Seconds(2.1f);
    EXPECT_TRUE(Shown(dryer ? c.g_SoapBubble1 : c.g_SoapBubble2));
    ASSERT_TRUE(c.CanMoveHand);
    EXPECT_TRUE(p.hint.activeSelf());  // the looping hand shows how to rub

    // 4.5 s of held finger rub the progress from 0.25 to 0.7; then the rinse is offered.
    p.Rub(4.4f);
    EXPECT_TRUE(c.CanMoveHand);
    EXPECT_FALSE(Shown(c.g_WaterBtn));
    p.Rub(0.2f);
    p.w.t.Frame();
    EXPECT_FALSE(c.CanMoveHand);
    EXPECT_FALSE(p.hint.activeSelf());
    ASSERT_TRUE(Shown(c.g_WaterBtn));

    // The rinse washes the lather off and offers the drying two seconds later.
    p.Tap(c.g_WaterBtn);
    const eng::Ref<eng::SceneObject> dry = dryer ? c.g_DryerBtn : c.g_TowelBtn;
    p.w.t.Seconds(1.8f);
    EXPECT_FALSE(Shown(dry));
    ASSERT_TRUE(p.WaitFor(dry, 0.3f));
    EXPECT_FALSE(Shown(dryer ? c.g_SoapBubble1 : c.g_SoapBubble2));
    EXPECT_NEAR(p.w.reported, 0.8f, 0.01f);

    // Drying takes the progress to 1 over three seconds.
    p.Tap(dry);
    EXPECT_FALSE(Shown(water));
    p.w.t.Seconds(1.6f);
    if (dryer) {
        EXPECT_EQ(p.w.loop().clip().get(), p.w.LoopClip(HandWashManager::kDryerClip));
    } else {
        EXPECT_FALSE(Shown(c.g_Towel1));
        EXPECT_TRUE(Shown(c.g_Towel2));
        EXPECT_EQ(p.w.loop().clip().get(), p.w.LoopClip(HandWashManager::kTowelClip));
    }
    EXPECT_LT(p.w.reported, 1.0f);
    p.w.t.Seconds(1.5f);
    EXPECT_FLOAT_EQ(p.w.reported, 1.0f);

    // The end: no buttons, no hint, no loop left playing.
    c.SetEndCam();
    c.EndGame();
    p.w.t.Seconds(0.5f);
    for (const auto* b : {&c.g_WaterBtn, &c.g_SoapBtn, &c.g_liquidSoapBtn, &c.g_DryerBtn, &c.g_TowelBtn, &c.g_Hand})
        EXPECT_FALSE(Shown(*b));
    EXPECT_FALSE(p.hint.activeSelf());
    EXPECT_EQ(p.w.loop().volume(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, HandWashChore, ::testing::ValuesIn(kKinds),
                         [](const auto& param) { return std::string(param.param.name); });

// Into the rubbing phase of the dryer set, with nothing held.
struct Rubbing : Wash {
    Rubbing() : Wash(content::BuildHandWashDryerChore) {
        Tap(chore.g_WaterBtn);
        WaitFor(chore.g_liquidSoapBtn, 3.5f);
        Tap(chore.g_liquidSoapBtn);
        w.t.Seconds(2.1f);
    }
};

// Held time counts, not frames: the same 2 s of finger rub the same share at 30 and 120 fps.
TEST(HandWashRubbing, HeldTimeCountsTheSameAtAnyFrameRate) {
    for (const float fps : {30.0f, 120.0f}) {
        SCOPED_TRACE(fps);
        Rubbing p;
        ASSERT_TRUE(p.chore.CanMoveHand);
        const float before = p.chore.progress;
        p.Rub(2.0f, 1.0f / fps);
        EXPECT_NEAR(p.chore.progress - before, 2.0f * HandWashManager::kRubPerSecond, 0.01f);
    }
}

// A lifted finger freezes the rubbing pose; a new press rubs on. A finger held still after a
// move keeps the hands drifting that way, up to the basin's edge and no further.
TEST(HandWashRubbing, ReleaseFreezesAndAStillFingerKeepsDrifting) {
    Rubbing p;
    eng::Animator& hands = *p.chore.myHand;
    const glm::vec2 at = p.Hands();
    p.in().InjectPointerDown(at);
    p.w.t.Frame();
    EXPECT_TRUE(hands.IsInState("RUBBING"));
    EXPECT_FLOAT_EQ(hands.speed, 1.5f);
    p.in().InjectPointerMove(at + glm::vec2(0.3f * static_cast<float>(p.in().screenWidth), 0));
    p.w.t.Frame();
    const float x1 = hands.transform().localPosition().x;
    p.w.t.Seconds(0.05f);  // held still
    const float x2 = hands.transform().localPosition().x;
    EXPECT_GT(x2, x1);
    p.w.t.Seconds(1.0f);
    EXPECT_FLOAT_EQ(hands.transform().localPosition().x, HandWashManager::kMaxOffset);
    p.in().InjectPointerUp(at);
    p.w.t.Frame();
    EXPECT_FLOAT_EQ(hands.speed, 0.0f);
    EXPECT_FALSE(p.chore.drag);
    const float frozen = p.chore.progress;
    p.w.t.Seconds(0.5f);
    EXPECT_FLOAT_EQ(p.chore.progress, frozen);  // nothing counts while the finger is up
    p.in().InjectPointerDown(at);
    p.w.t.Frame();
    EXPECT_FLOAT_EQ(hands.speed, 1.5f);
    EXPECT_GT(p.chore.progress, frozen);
    p.in().InjectPointerUp(at);
    p.w.t.Frame();
}

}  // namespace
