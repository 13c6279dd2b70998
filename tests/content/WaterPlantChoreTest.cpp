// Plant watering, played through the finger: held down and steered by what the screen shows,
// the can waters the sliding plant to its full growth; the can follows the finger's travel the
// same at any frame rate and stays in its range; water beside the plant fills the wrong-zone
// gauge and grows nothing; the plant turns once per turning post; a stored stage above 4
// starts again at 0.
#include <gtest/gtest.h>

#include <algorithm>

#include "PaintChoreTestWorld.h"
#include "content/chores/WaterPlantChore.h"
#include "engine/physics/BoxCollider.h"
#include "game/SavedKeys.h"
#include "game/chores/ChoreParentAbstract.h"
#include "game/chores/water/PlantMovement.h"
#include "game/chores/water/WaterPlantSys.h"
#include "game/fail/FailManager.h"
#include "game/keys/InteractableObject.h"
#include "game/keys/KeysManager.h"

namespace {

struct Watering {
    PaintChoreTestWorld w;
    WaterPlantSys& chore = w.Place<WaterPlantSys>(content::BuildWaterPlantChore, {3, 0, -7});

    Watering() {
        chore.StartGame();
        w.t.Frame();
    }
    eng::Input& input() { return w.t.world.input; }
    float JugX() const { return chore.waterJug->transform().localPosition().x; }
    // One frame of the held finger moved so that the rose, on screen, is over the pot.
    void Steer() {
        const glm::vec3 pot = chore.plant->transform().position();
        glm::vec3 rose = chore.waterPS->transform().position();
        rose.y = pot.y;
        const float gap = w.cam->WorldToScreenPoint(pot).x - w.cam->WorldToScreenPoint(rose).x;
        input().InjectPointerMove(input().pointerPosition() + glm::vec2(std::clamp(gap, -40.0f, 40.0f), 0));
        w.t.Frame();
    }
};

TEST(WaterPlants, SteeringTheCanOverTheSlidingPlantGrowsItFully) {
    Watering g;
    ASSERT_TRUE(g.chore.plant && g.chore.plantAnim);
    int shown = 0;
    for (const auto& obj : g.chore.PlantsObjs) shown += obj->activeSelf();
    EXPECT_EQ(shown, 1) << "only the chosen plant shows";
    g.input().InjectPointerDown({540, 600});
    g.w.t.Frame(3);
    EXPECT_TRUE(g.chore.IsWatering);
    EXPECT_TRUE(g.chore.waterPS->isPlaying());
    float last = 0.0f;
    for (int frame = 0; frame < 60 * 60 && !g.chore.IsGameOver; ++frame) {
        g.Steer();
        ASSERT_GE(g.w.reported, last) << "growth only grows";
        last = std::max(last, g.w.reported);
    }
    ASSERT_TRUE(g.chore.IsGameOver);
    const size_t ticks = g.w.ticks().size();
    EXPECT_EQ(ticks, static_cast<size_t>(g.chore.cnt / WaterPlantSys::kHapticEvery)) << "a tick every 30 growth steps";
    EXPECT_GE(g.chore.cnt, 1000);
    EXPECT_EQ(g.w.loop().clip().get(), g.w.LoopClip(WaterPlantSys::kLoopClip));
    g.w.t.Seconds(0.5f);
    EXPECT_LT(g.w.loop().volume(), 0.05f) << "grown, the pouring sound fades though the finger is down";
    EXPECT_GE(g.w.reported, 1.0f);
    EXPECT_FALSE(g.chore.IsWatering);
    EXPECT_FALSE(g.chore.waterPS->isPlaying());
    EXPECT_FLOAT_EQ(g.chore.plantAnim->normalizedTime(), 1.0f);
    EXPECT_EQ(SavedKeys::PlantProgress.Get(), g.chore.counter + 1);
    // Once grown, the finger pours nothing.
    g.input().InjectPointerUp(g.input().pointerPosition());
    g.w.t.Frame();
    g.input().InjectPointerDown({540, 600});
    g.w.t.Frame(10);
    EXPECT_FALSE(g.chore.waterPS->isPlaying());
    EXPECT_FALSE(g.chore.IsWatering);
}

// The first held frame only takes the finger's x; later ones move the can by the finger's
// travel times the aspect, whatever the frames' length, and never past its range.
TEST(WaterPlants, TheCanFollowsTheFingersTravelAtAnyFrameRateWithinItsRange) {
    struct Case {
        float travel;  // pixels, over half a second
        float fps;
    };
    const Case cases[] = {{-200, 30}, {-200, 120}, {150, 30}, {150, 120}, {-4000, 60}, {4000, 60}};
    for (const Case& c : cases) {
        Watering g;
        const float from = g.JugX();
        g.input().InjectPointerDown({540, 600});
        g.w.t.world.StepFrames(1, 1.0f / c.fps);
        EXPECT_FLOAT_EQ(g.JugX(), from) << "the touch-down frame";
        const int frames = static_cast<int>(0.5f * c.fps + 0.5f);
        for (int i = 1; i <= frames; ++i) {
            g.input().InjectPointerMove({540 + c.travel * static_cast<float>(i) / static_cast<float>(frames), 600});
            g.w.t.world.StepFrames(1, 1.0f / c.fps);
        }
        const float aspect = 1080.0f / 1920.0f;
        const float expected = std::clamp(from + c.travel * aspect * WaterPlantSys::kSteer, WaterPlantSys::kJugMinX,
                                          WaterPlantSys::kJugMaxX);
        EXPECT_NEAR(g.JugX(), expected, 1e-5f) << c.travel << " px at " << c.fps << " fps";
        const eng::Transform& zone = g.chore.tr_Perfect->transform();
        EXPECT_NEAR(zone.localPosition().x, g.JugX() + WaterPlantSys::kPerfectAhead, 1e-5f) << "the zone goes along";
    }
}

// Water beside the plant fills the gauge by a tenth a second and grows nothing.
TEST(WaterPlants, PouringBesideThePlantFillsTheWrongZoneGaugeOnly) {
    Watering g;
    FailManager& fail = *FailManager::Instance();
    fail.IsTimerStarted = true;
    fail.CurrentWrongZonePercent(0.0f);
    g.chore.plant->sceneObject().SetActive(false);  // nothing under the can
    g.input().InjectPointerDown({540, 600});
    g.w.t.Seconds(2.0f);
    EXPECT_NEAR(fail.CurrentWrongZonePercent(), 0.2f, 0.01f);
    EXPECT_EQ(g.chore.plantProgress, 0.0f);
    fail.IsTimerStarted = false;
}

TEST(WaterPlants, APlantTurnsOncePerTurningPostAndAgainASecondLater) {
    Watering g;
    PlantMovement& plant = *g.chore.plant;
    auto& post = g.w.t.Make("Direction");
    auto& collider = post.AddComponent<eng::BoxCollider>();
    const float speed = plant.speed;
    plant.OnTriggerEnter(collider);
    plant.OnTriggerEnter(collider);
    EXPECT_FLOAT_EQ(plant.speed, -speed) << "twice within a second: once";
    g.w.t.Seconds(1.1f);
    plant.OnTriggerEnter(collider);
    EXPECT_GT(plant.speed * speed, 0.0f) << "a second later: again";
}

TEST(WaterPlants, AStoredStageAbove4StartsAgainAt0) {
    for (const auto& [stored, counter] : {std::pair{5, 0}, std::pair{9, 0}, std::pair{4, 4}, std::pair{2, 2}}) {
        PaintChoreTestWorld w;
        SavedKeys::PlantProgress.Set(stored);
        auto& chore = w.Place<WaterPlantSys>(content::BuildWaterPlantChore, {0, 0, 0});
        chore.StartGame();
        EXPECT_EQ(chore.counter, counter) << stored;
        EXPECT_EQ(SavedKeys::PlantProgress.Get(), counter == 0 ? 0 : stored) << stored;
    }
}

// Won and chosen, the golden can shows instead of the plain one, and it pours as well.
TEST(WaterPlants, TheUpgradedCanShowsWhenWonAndChosenAndPours) {
    for (const bool upgraded : {false, true}) {
        Watering g;
        SavedKeys::IsMyItemUpgraded("WaterPlantSys").Set(upgraded);
        g.chore.IsNewToolSelected = true;
        g.chore.SetUpgradedItem();
        EXPECT_EQ(g.chore.myUpgradedItem->activeSelf(), upgraded);
        EXPECT_EQ(g.chore.myDefaultItem->activeSelf(), !upgraded);
        g.input().InjectPointerDown({540, 600});
        g.w.t.Frame(3);
        EXPECT_TRUE(g.chore.waterPS->sceneObject().activeInHierarchy()) << upgraded;
        EXPECT_GT(g.chore.waterPS->particleCount(), 0) << upgraded;
    }
}

// The pot hides a key: the plant sliding through the zone with the can dry makes no roll,
// watering it does.
TEST(WaterPlants, WateringThePotMakesTheKeyRollAndAPassUnderTheDryCanDoesNot) {
    Watering g;
    InteractableObject::IsKeyFoundForThisLevel = false;
    KeysManager::Instance()->ForcedRoll = 0;
    auto* pot = g.chore.plant->GetComponent<InteractableObject>();
    ASSERT_NE(pot, nullptr);
    g.w.t.Seconds(8.0f);  // to and fro under the can, more than once
    EXPECT_FALSE(pot->IsAlreadyInteracted);
    g.input().InjectPointerDown({540, 600});
    g.w.t.Frame();
    for (int frame = 0; frame < 60 * 10 && !pot->IsAlreadyInteracted; ++frame) g.Steer();
    EXPECT_TRUE(pot->IsAlreadyInteracted);
    EXPECT_TRUE(InteractableObject::IsKeyFoundForThisLevel);
    EXPECT_TRUE(pot->MyKey->activeSelf());
}

// A retry waters the plant that was lost; a first play stores the one it picked for that.
TEST(WaterPlants, ARetryShowsTheSamePlant) {
    for (const int lost : {0, 1, 2}) {
        PaintChoreTestWorld w;
        FailManager::Instance()->LevelNumberToReset = lost;
        ChoreParentAbstract::IsFromReset = true;
        auto& chore = w.Place<WaterPlantSys>(content::BuildWaterPlantChore, {0, 0, 0});
        chore.StartGame();
        ChoreParentAbstract::IsFromReset = false;
        EXPECT_EQ(chore.plant.Get(), chore.Plants[static_cast<size_t>(lost)].Get()) << lost;
        EXPECT_TRUE(chore.PlantsObjs[static_cast<size_t>(lost)]->activeSelf()) << lost;
    }
    PaintChoreTestWorld w;
    auto& chore = w.Place<WaterPlantSys>(content::BuildWaterPlantChore, {0, 0, 0});
    chore.StartGame();
    EXPECT_EQ(chore.plant.Get(), chore.Plants[static_cast<size_t>(FailManager::Instance()->LevelNumberToReset)].Get());
}

}  // namespace
