// The dog chores, played through the finger: the packet held over the sliding bowl feeds the
// dog to the end with its reactions on the way, only the first half of the food points pour,
// the dog walks only once it may, steers by the leash handle's side, keeps to its pace at
// any frame rate, and is walked down the path to the end.
#include <gtest/gtest.h>

#include <cmath>

#include "PaintChoreTestWorld.h"
#include "content/chores/PetChores.h"
#include "game/SavedKeys.h"
#include "game/chores/pets/DogBelt.h"
#include "game/chores/pets/DogFollowCam.h"
#include "game/chores/pets/DogFoodManager.h"
#include "game/chores/pets/Dogmovement.h"
#include "game/chores/pets/FoodPacketController.h"
#include "game/chores/pets/WalkTheDogManager.h"
#include "game/fail/FailManager.h"
#include "game/settings/RemoteVariables.h"

namespace {

glm::vec2 Screen(const eng::Camera& cam, glm::vec3 world) { return glm::vec2(cam.WorldToScreenPoint(world)); }

struct DogFood : ::testing::Test {
    PaintChoreTestWorld w;
    DogFoodManager& chore = w.Place<DogFoodManager>(content::BuildDogFoodChore, {-6, 0, 9});
    FoodPacketController& packet = *chore.go_FoodPacket;

    void SetUp() override {
        chore.StartGame();
        w.t.Frame();
    }
    void PressPacket() {
        w.t.world.input.InjectPointerDown(Screen(*w.cam, packet.transform().position()));
        w.t.Frame();
    }
    // One frame of holding the packet's spout over the bowl, as seen on screen.
    void Follow() {
        glm::vec3 spout = packet.foodPoints.front()->transform().position();
        const glm::vec3 bowl = chore.petBowl->transform().position();
        spout.y = bowl.y;
        const float gap = Screen(*w.cam, bowl).x - Screen(*w.cam, spout).x;
        w.t.world.input.InjectPointerMove(w.t.world.input.pointerPosition() + glm::vec2(std::clamp(gap, -20.0f, 20.0f), 0));
        w.t.Frame();
    }
};

TEST_F(DogFood, HoldingThePacketOverTheSlidingBowlFeedsTheDogWhoReactsOnTheWay) {
    PressPacket();
    ASSERT_TRUE(packet.IsFingerDown);
    bool sat = false, excited = false, walked = false;
    for (int frame = 0; frame < 60 * 60 && !chore.isGameover; ++frame) {
        Follow();
        if (chore.foodCount == DogFoodManager::kSitAt) sat = chore.dog->IsInState("sit");
        if (chore.foodCount == DogFoodManager::kExcitedAt) excited = chore.dog->IsInState("excited");
        if (chore.foodCount > DogFoodManager::kWalkAt + 5) walked = walked || chore.dog->IsInState("Walk");
    }
    ASSERT_TRUE(chore.isGameover);
    EXPECT_EQ(chore.foodCount, chore.needFood);
    EXPECT_EQ(w.reported, 1.0f);
    EXPECT_TRUE(sat);
    EXPECT_TRUE(excited);
    EXPECT_TRUE(walked);
    EXPECT_TRUE(chore.isDogWalk);
    EXPECT_FALSE(packet.sceneObject().activeSelf());
    // The dog walks up to the bowl and eats the heap down to its last lump.
    w.t.Seconds(6.0f);
    EXPECT_TRUE(chore.dog->IsInState("eat"));
    EXPECT_NEAR(chore.dog->transform().localPosition().z, -0.1f, 1e-3f);
    EXPECT_NEAR(chore.petBowl->transform().localPosition().x, 0.0f, 1e-3f);
    const eng::Transform& heap = *chore.petBowl->transform().GetChild(0);
    int shown = 0;
    for (int i = 1; i < heap.childCount(); ++i) shown += heap.GetChild(i)->sceneObject().activeSelf();
    EXPECT_TRUE(heap.sceneObject().activeSelf());
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(heap.GetChild(0)->sceneObject().activeSelf());
}

// Only the first ⌊n/2⌋ food points pour; an odd middle one drops nothing.
TEST_F(DogFood, OnlyTheFirstHalfOfTheFoodPointsPour) {
    const std::vector<eng::Ref<eng::SceneObject>> points = packet.foodPoints;
    for (const auto& [n, pouring] : std::vector<std::pair<size_t, int>>{{1, 0}, {3, 1}, {4, 2}, {5, 2}}) {
        packet.foodPoints.assign(n, points.front());
        packet.TotalFallenObjects = 0;
        PressPacket();
        EXPECT_EQ(packet.TotalFallenObjects, pouring) << n;
        w.t.world.input.InjectPointerUp(w.t.world.input.pointerPosition());
        w.t.Frame();
    }
}

struct WalkTheDog : ::testing::Test {
    PaintChoreTestWorld w;
    WalkTheDogManager& chore = w.Place<WalkTheDogManager>(content::BuildWalkTheDogChore, {20, 0, -20});
    Dogmovement& dog = *chore.dog;
    eng::Transform& handle = dog.belt->transform();

    void SetUp() override {
        chore.StartGame();
        w.t.Frame();
    }
    glm::vec3 DogInSet() const { return chore.Game->transform().InverseTransformPoint(dog.transform().position()); }
};

// The dog stands until the first touch, and with the failure rules on until the watch has
// seen that touch too.
// One world at a time: the managers are the running world's.
TEST(WalkTheDogStart, TheDogWaitsForTheFirstTouchAndTheFailureWatch) {
    struct Case {
        bool rulesOn, watchPaused, touched, walks;
    };
    const Case cases[] = {
        {false, false, false, false},
        {false, false, true, true},
        {true, true, true, false},
        {true, false, true, true},
    };
    for (const Case& c : cases) {
        PaintChoreTestWorld fresh;
        auto& walk = fresh.Place<WalkTheDogManager>(content::BuildWalkTheDogChore, {0, 0, 0});
        RemoteVariables::Instance()->IsFailStateEnabled = c.rulesOn;
        FailManager& fail = *FailManager::Instance();
        fail.CurrentFailType = ChoreFailType::WrongZone;
        fail.InitializeFailCheck();
        fail.IsPauseState = c.watchPaused;
        walk.StartGame();
        fresh.t.Frame();
        const glm::vec3 start = walk.dog->transform().position();
        if (c.touched) fresh.t.Tap(fresh.cam->screenSize() * 0.5f);
        fresh.t.Seconds(1.0f);
        EXPECT_EQ(glm::distance(walk.dog->transform().position(), start) > 0.5f, c.walks)
            << c.rulesOn << c.watchPaused << c.touched;
    }
}

// The target yaw winds 1° a frame at 60 frames a second towards the handle's side, snaps back
// to straight past 50° and near the path's edges.
TEST(WalkTheDogSteering, TheTargetYawWindsTowardsTheHandlesSideAndSnapsBack) {
    struct Case {
        float yAngle, handleX, dogX, expect;
    };
    const float frame = 1.0f / 60.0f;
    const Case cases[] = {
        {0.0f, 0.2f, 0.0f, 1.0f},     {10.0f, -0.2f, 0.0f, 9.0f},  {49.5f, 0.2f, 0.0f, 0.0f},
        {-49.5f, -0.2f, 0.0f, 0.0f},  {20.0f, 0.2f, 0.85f, 0.0f},  {-20.0f, -0.2f, -0.35f, 0.0f},
        {20.0f, 0.0f, 0.0f, 19.0f},  // the handle in the middle counts as left
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Dogmovement::Wind(c.yAngle, c.handleX, c.dogX, frame), c.expect, 1e-4f)
            << c.yAngle << " " << c.handleX << " " << c.dogX;
}

// With the handle held to one side the dog's path and the camera's follow come out the same
// at 30 and at 120 frames a second.
TEST(WalkTheDogPace, TheWalkAndTheFollowingCameraAreTheSameAtAnyFrameRate) {
    glm::vec3 dogAt[2], camAt[2];
    const float rates[] = {30.0f, 120.0f};
    for (int r = 0; r < 2; ++r) {
        PaintChoreTestWorld fresh;
        auto& walk = fresh.Place<WalkTheDogManager>(content::BuildWalkTheDogChore, {0, 0, 0});
        walk.StartGame();
        fresh.t.Frame();
        walk.dog->IsWalkingStarted = true;
        walk.dog->belt->transform().SetLocalPosition({0.3f, DogBelt::kHeight, -9.8f});
        for (int i = 0; i < static_cast<int>(2.0f * rates[r]); ++i) fresh.t.world.StepFrames(1, 1.0f / rates[r]);
        dogAt[r] = walk.dog->transform().position();
        camAt[r] = fresh.cam->transform().position();
    }
    EXPECT_LT(glm::distance(dogAt[0], dogAt[1]), 0.05f);
    EXPECT_LT(glm::distance(camAt[0], camAt[1]), 0.05f);
}

// Dragging the leash handle as the screen shows the dog and the path walks it to the end:
// the dog sits, the handle lets go, the hint is done for good.
TEST_F(WalkTheDog, SteeringByTheLeashWalksTheDogDownThePathToTheEnd) {
    ASSERT_FALSE(SavedKeys::IsTutorialFinishedDogWalk.Get());
    const DogBelt& belt = *handle.sceneObject().GetComponent<DogBelt>();
    ASSERT_TRUE(belt.g_TutObjs.front()->activeSelf());
    eng::Input& in = w.t.world.input;
    in.InjectPointerDown(Screen(*w.cam, handle.position()));
    w.t.Frame();
    const eng::Transform& set = chore.Game->transform();
    float worstStray = 0.0f;
    for (int frame = 0; frame < 60 * 60 && !chore.isgameover; ++frame) {
        const glm::vec3 local = DogInSet();
        worstStray = std::max(worstStray, std::abs(local.x - WalkTheDogManager::kPathMiddle));
        const float side = local.x > WalkTheDogManager::kPathMiddle ? -0.3f : 0.3f;
        const glm::vec3 to = set.TransformPoint({side, DogBelt::kHeight, set.InverseTransformPoint(handle.position()).z});
        in.InjectPointerMove(in.pointerPosition() + glm::clamp(Screen(*w.cam, to) - Screen(*w.cam, handle.position()), -20.0f, 20.0f));
        w.t.Frame();
    }
    ASSERT_TRUE(chore.isgameover);
    EXPECT_GE(w.reported, 1.0f);
    EXPECT_TRUE(dog.isFinish);
    EXPECT_FALSE(chore.handBelt->enabled());
    EXPECT_LT(worstStray, 1.5f);  // on the path all along
    EXPECT_TRUE(SavedKeys::IsTutorialFinishedDogWalk.Get());
    EXPECT_FALSE(belt.g_TutObjs.front()->activeSelf());
    // The tiles leapfrogged on ahead, and the dog is on one of them.
    EXPECT_GE(chore.zPos, 3.0f * WalkTheDogManager::kTileLength);
    const float gap = std::min(std::abs(DogInSet().z - chore.Garden1->transform().localPosition().z),
                               std::abs(DogInSet().z - chore.Garden2->transform().localPosition().z));
    EXPECT_LT(gap, 0.5f * WalkTheDogManager::kTileLength);
    w.t.Seconds(0.5f);
    EXPECT_TRUE(chore.dogAnimator->IsInState("Sitting"));
    // Where the flow puts the camera back when the chore is done: beside the dog, not at the start.
    EXPECT_LT(glm::distance(chore.MyCamAndLightProperties.camPos, w.cam->transform().position()), 0.05f);
    EXPECT_GT(chore.Game->transform().InverseTransformPoint(chore.MyCamAndLightProperties.camPos).z, WalkTheDogManager::kTileLength);
}

}  // namespace
