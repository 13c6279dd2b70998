#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TestWorld.h"
#include "content/home/HomeScene.h"
#include "content/loading/GameLoader.h"
#include "content/loading/LoadingScene.h"
#include "engine/anim/Animator.h"
#include "engine/backend/EngineSystems.h"
#include "engine/ui/Image.h"
#include "game/SavedKeys.h"
#include "game/home/HomeSceneRefs.h"
#include "game/ui/UI_Dislouges.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/utility/DontDestroy.h"

namespace {

struct HomeSceneTest : ::testing::Test {
    TestWorld t;

    void SetUp() override {
        eng::InstallEngineSystems(t.world, {false, {}});
        home::Register(t.world.resources);
        loading::Register(t.world.resources);
    }
    HomeSceneRefs& Open() {
        t.world.LoadScene(home::kSceneName);
        t.Frame(2);  // swapped in at the end of the first frame, started in the second
        HomeSceneRefs* refs = t.scene().FindObjectOfType<HomeSceneRefs>();
        EXPECT_NE(refs, nullptr);
        return *refs;
    }
};

TEST_F(HomeSceneTest, EveryReferenceTheFlowBindsIsFilledAndPlaced) {
    HomeSceneRefs& refs = Open();
    EXPECT_EQ(refs.sceneObject().name(), "Home");
    ASSERT_TRUE(refs.MainCamera && refs.camP && refs.charP && refs.boyRoomView && refs.mom && refs.g_Boy &&
                refs.g_Girl && refs.sun && refs.confetti && refs.tr_ChoreSetsParent && refs.tr_CoinCounter &&
                refs.g_HandsLoopTutorialGamePlay && refs.homePanel);
    EXPECT_EQ(eng::Camera::main(), refs.MainCamera.Get());
    EXPECT_EQ(refs.sun->type, eng::LightType::Directional);
    EXPECT_EQ(refs.sun->sceneObject().name(), "sun");
    EXPECT_EQ(refs.camP->name(), "camP");
    EXPECT_EQ(refs.boyRoomView->name(), "boyRoomView");
    EXPECT_EQ(refs.tr_ChoreSetsParent->name(), "ChoreSetsParent");

    // Shown only when the flow asks for them.
    EXPECT_FALSE(refs.confetti->sceneObject().activeInHierarchy());
    EXPECT_FALSE(refs.confetti->isPlaying());
    EXPECT_FALSE(refs.g_HandsLoopTutorialGamePlay->activeInHierarchy());

    // The collection screen puts the coin counter back at child 1 of the panel.
    EXPECT_EQ(refs.tr_CoinCounter->transform().parent(), &refs.homePanel->transform());
    EXPECT_EQ(refs.tr_CoinCounter->transform().GetSiblingIndex(), 1);

    // The mother starts where the flow walks her back to.
    const glm::vec3 mom = refs.mom->transform().localPosition();
    EXPECT_NEAR(glm::distance(mom, glm::vec3(0.994f, -0.162f, 1.411f)), 0.0f, 1e-4f);

    // The sparkle template makes a copy that waits to be played.
    eng::SceneObject* shine = t.world.resources.Instantiate(refs.ShinesTemplate);
    ASSERT_NE(shine, nullptr);
    auto* particles = shine->GetComponent<eng::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    t.Frame();
    EXPECT_FALSE(particles->isPlaying());
    particles->Play();
    t.Frame();
    EXPECT_GT(particles->particleCount(), 0);
}

// Both figures should be on screen in the home view, the mother to the child's right.
TEST_F(HomeSceneTest, TheCameraFramesTheMotherAndTheChild) {
    HomeSceneRefs& refs = Open();
    const eng::Camera& cam = *refs.MainCamera;
    for (eng::SceneObject* figure : {refs.mom.Get(), refs.g_Boy.Get()}) {
        SCOPED_TRACE(figure->name());
        for (const char* part : {"Rig/Head", "Rig/LegL"}) {
            const glm::vec3 v = cam.WorldToViewportPoint(figure->FindChild(part)->transform().position());
            EXPECT_GT(v.z, 0.0f);
            EXPECT_TRUE(v.x > 0.05f && v.x < 0.95f && v.y > 0.1f && v.y < 0.9f) << v.x << ", " << v.y;
        }
    }
    EXPECT_GT(cam.WorldToViewportPoint(refs.mom->transform().position()).x,
              cam.WorldToViewportPoint(refs.g_Boy->transform().position()).x);
    // The flow walks her off to x = 3.5: that must be out of the picture.
    const glm::vec3 away = refs.mom->transform().parent()->TransformPoint({3.5f, -0.162f, 1.411f});
    EXPECT_GT(cam.WorldToViewportPoint(away + glm::vec3(-0.4f, 0, 0)).x, 1.0f);
}

// Each bubble's tail starts over its own speaker's head and its card lies whole on the
// canvas, on a phone's portrait screen and on a wide window alike.
TEST_F(HomeSceneTest, EachSpeechBubbleSitsOverItsSpeakerAndStaysOnScreen) {
    struct Screen {
        int width, height;
    };
    for (const Screen screen : {Screen{1080, 1920}, Screen{540, 960}, Screen{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        t.world.input.screenWidth = screen.width;
        t.world.input.screenHeight = screen.height;
        HomeSceneRefs& refs = Open();
        UI_Dislouges& d = *refs.homePanel->GetComponent<UI_Dislouges>();
        const eng::Camera& cam = *refs.MainCamera;
        struct Speaker {
            eng::SceneObject* bubble;
            eng::SceneObject* head;
        };
        for (const Speaker who : {Speaker{d.MomSpeakBubble.Get(), refs.mom->FindChild("Rig/Head")},
                                  Speaker{d.JamesSpeakBubble.Get(), refs.g_Boy->FindChild("Rig/Head")}}) {
            SCOPED_TRACE(who.bubble->name());
            who.bubble->transform().SetLocalScale(glm::vec3(1.0f));
            t.Frame();
            auto& spot = *who.bubble->GetComponent<eng::RectTransform>();
            const eng::Canvas& canvas = *spot.canvas();
            const glm::vec3 head = cam.WorldToScreenPoint(who.head->transform().position());
            const glm::vec2 headOnCanvas = canvas.ScreenToCanvas({head.x, head.y});
            // Just above the head: less than a head's height, in canvas units of 1920 high.
            EXPECT_NEAR(spot.anchoredPosition.x, headOnCanvas.x, 20.0f);
            EXPECT_GT(spot.anchoredPosition.y, headOnCanvas.y);
            EXPECT_LT(spot.anchoredPosition.y, headOnCanvas.y + 200.0f);
            const eng::RectTransform& card = *who.bubble->FindChild("Card")->GetComponent<eng::RectTransform>();
            const glm::vec2 centre = spot.anchoredPosition + card.anchoredPosition;
            const glm::vec2 half = card.size() * 0.5f;
            EXPECT_GE(centre.x - half.x, 0.0f);
            EXPECT_LE(centre.x + half.x, canvas.size().x);
            EXPECT_GE(centre.y - half.y, 0.0f);
            EXPECT_LE(centre.y + half.y, canvas.size().y);
        }
    }
}

// A sparkle copy removes itself as soon as its burst has faded.
TEST_F(HomeSceneTest, ASparkleIsGoneOnceItsBurstHasFaded) {
    HomeSceneRefs& refs = Open();
    eng::SceneObject* shine = t.world.resources.Instantiate(refs.ShinesTemplate);
    ASSERT_NE(shine, nullptr);
    const eng::Ref<eng::SceneObject> kept(shine);
    shine->GetComponent<eng::ParticleSystem>()->Play();
    t.Seconds(0.5f);
    EXPECT_TRUE(kept) << "still sparkling";
    t.Seconds(1.0f);
    EXPECT_FALSE(kept);
}

TEST_F(HomeSceneTest, CountersShowTheStoredAmountsShortened) {
    SavedKeys::Money.Set(12500);
    SavedKeys::Keys.Set(7);
    HomeSceneRefs& refs = Open();
    EXPECT_EQ(refs.homePanel->Coins->text, "12.5k");
    EXPECT_EQ(refs.homePanel->Keys->text, "7");
    EXPECT_EQ(refs.homePanel->Coins->name(), "Coins");
    EXPECT_EQ(refs.homePanel->Keys->name(), "Keys");
}

TEST_F(HomeSceneTest, TheReadyButtonRaisesOnReady) {
    HomeSceneRefs& refs = Open();
    int raised = 0;
    refs.homePanel->onReady.Add([&] { ++raised; });
    // The button sits at the bottom centre: 170 + 100 canvas units up, 1:1 at 1080x1920.
    t.Tap({540, 270});
    EXPECT_EQ(raised, 1);
    t.Tap({540, 960});  // the room, not the button
    EXPECT_EQ(raised, 1);
}

TEST_F(HomeSceneTest, TheStoredChoiceDecidesWhichChildIsShown) {
    struct Case {
        bool storeIt;
        bool boy;
    };
    for (const Case c : {Case{false, true}, Case{true, true}, Case{true, false}}) {
        SCOPED_TRACE(c.storeIt ? (c.boy ? "boy stored" : "girl stored") : "nothing stored");
        if (c.storeIt) SavedKeys::IsBoySelected.Set(c.boy);
        HomeSceneRefs& refs = Open();
        EXPECT_EQ(refs.g_Boy->activeInHierarchy(), c.boy);
        EXPECT_EQ(refs.g_Girl->activeInHierarchy(), !c.boy);
    }
}

// Every state the story and the flow name plays on every figure and moves the joint it is
// about away from where IDLE keeps it; going back to IDLE brings it back.
TEST_F(HomeSceneTest, EveryFigureHasEveryStateAndEachMovesItsJoint) {
    HomeSceneRefs& refs = Open();
    refs.g_Girl->SetActive(true);
    struct Case {
        const char* state;
        const char* joint;
    };
    const Case cases[] = {{"TALK", "Rig/Head"}, {"ASKS", "Rig/ArmR"}, {"READY_CHORES", "Rig/ArmL"},
                          {"CHORES_DONE", "Rig"}, {"IDLE", "Rig/Body"}};
    for (eng::SceneObject* figure : {refs.mom.Get(), refs.g_Boy.Get(), refs.g_Girl.Get()}) {
        auto* animator = figure->GetComponent<eng::Animator>();
        ASSERT_NE(animator, nullptr);
        for (const Case& c : cases) {
            SCOPED_TRACE(figure->name() + " " + c.state);
            const eng::Transform& joint = *figure->transform().Find(c.joint);
            // A quarter of a second into each clip, against the rest pose.
            animator->Play(c.state);
            EXPECT_TRUE(animator->IsInState(c.state));
            t.Seconds(0.3f);
            const glm::mat4 moved = joint.localToWorld();
            animator->Play("IDLE");
            t.Frame();
            const glm::mat4 idle = joint.localToWorld();
            float difference = 0;
            for (int i = 0; i < 4; ++i) difference += glm::length(moved[i] - idle[i]);
            EXPECT_GT(difference, 0.01f);
        }
        // Back in IDLE the arms hang again, whatever played before.
        animator->Play("READY_CHORES");
        t.Seconds(0.2f);
        animator->CrossFade("IDLE", 0.1f);
        t.Seconds(0.5f);
        const glm::vec3 hand = figure->FindChild("Rig/ArmR/End")->transform().position();
        EXPECT_LT(hand.y, figure->FindChild("Rig/ArmR")->transform().position().y);
    }
}

TEST_F(HomeSceneTest, TheLoadingSceneFillsItsBarAndHandsOverToTheHomeScene) {
    t.world.LoadScene(loading::kSceneName);
    t.Frame();
    auto& kept = t.Make("Services");
    kept.AddComponent<DontDestroy>();
    const eng::Ref<eng::SceneObject> keptRef(&kept);

    std::vector<float> fills;
    for (int frame = 0; frame < 20 && t.scene().name() != home::kSceneName; ++frame) {
        if (eng::SceneObject* fill = t.scene().Find("Canvas/Bar/Fill")) fills.push_back(fill->GetComponent<eng::Image>()->fillAmount);
        t.Frame();
    }
    ASSERT_EQ(t.scene().name(), home::kSceneName);
    ASSERT_NE(t.scene().FindObjectOfType<HomeSceneRefs>(), nullptr);
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
    ASSERT_FALSE(fills.empty());
    EXPECT_GE(fills.back(), 0.5f);
    EXPECT_TRUE(keptRef);
    EXPECT_EQ(t.scene().FindObjectOfType<GameLoader>(true), nullptr);
}

}  // namespace
