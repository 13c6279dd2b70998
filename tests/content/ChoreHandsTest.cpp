// The looping hand on every rubbing chore, as the home scene builds it: on a first play of
// the kind it strokes over the model where a finger would rub, the first touch ends it for
// that kind, it stays gone through to completion and the end, and the next play shows none.
#include <gtest/gtest.h>

#include "PaintChoreTestWorld.h"
#include "content/chores/ApplianceChores.h"
#include "content/chores/GrillAndBulbChores.h"
#include "content/chores/HygieneChores.h"
#include "content/chores/RoofAndCarChores.h"
#include "content/fixtures/StandInChoreTemplate.h"
#include "content/home/HomePanelView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/SavedKeys.h"
#include "game/chores/appliance/ApplianceWipeChore.h"
#include "game/chores/car/CarWashSystem.h"
#include "game/chores/grill/BbqStoveManager.h"
#include "game/home/HomeSceneRefs.h"
#include "game/tutorial/HandTutorial.h"

namespace {

struct Kind {
    const char* name;
    void (*build)(eng::SceneObject&);
    CHORES_TASK task;
    float liftShare;  // of the screen's height the chore casts its ray above the finger
};
const Kind kKinds[] = {
    {"ear", content::BuildEarChore, CHORES_TASK::EAR_HYGIENE, 0.0f},
    {"nose", content::BuildNoseChore, CHORES_TASK::NOSE_HYGIENE, 0.0f},
    {"teeth", content::BuildTeethChore, CHORES_TASK::TEETH_HYGIENE, 0.0f},
    {"roof", content::BuildRoofChore, CHORES_TASK::SNOW_REMOVE, 0.0f},
    {"car", content::BuildCarChore, CHORES_TASK::CAR_WASHING, CarWashSystem::kRayLift},
    {"standIn", content::BuildStandInChore, CHORES_TASK::DISH_WASHING, 0.0f},
    {"fridge", content::BuildFridgeChore, CHORES_TASK::REFRIGERATOR_CLEAN, ApplianceWipeChore::kRayLift},
    {"printer", content::BuildPrinterChore, CHORES_TASK::PRINTER_CLEAN, ApplianceWipeChore::kRayLift},
    {"desktop", content::BuildDesktopChore, CHORES_TASK::DESKTOP_CLEAN, ApplianceWipeChore::kRayLift},
    {"washingMachine", content::BuildWashMachineChore, CHORES_TASK::WAHING_MACHINE_CLEAN, ApplianceWipeChore::kRayLift},
    {"waterDispenser", content::BuildWaterDispenserChore, CHORES_TASK::WATER_DISPENSER_CLEAN, ApplianceWipeChore::kRayLift},
    {"coffeeMaker", content::BuildCoffeeHeaterChore, CHORES_TASK::COFFEEHEATER_CLEAN, ApplianceWipeChore::kRayLift},
    {"grill", content::BuildGrillChore, CHORES_TASK::BBQ_GRILL, BbqStoveManager::kRayLift},
};

class ChoreHands : public ::testing::TestWithParam<Kind> {};

TEST_P(ChoreHands, AFirstPlayShowsTheHandOverTheModelUntilTheFirstTouchAndTheNextPlayShowsNone) {
    const Kind& kind = GetParam();
    PaintChoreTestWorld w;
    eng::SceneObject& hand = *home::BuildHomeCanvas(w.t.scene()).handHint;
    w.t.Make("Home").AddComponent<HomeSceneRefs>().g_HandsLoopTutorialGamePlay = &hand;
    FingerPaintChore& chore = w.Place<FingerPaintChore>(kind.build, {-8, 0, 5});
    chore.PlayedTask = kind.task;
    const auto start = [&] {
        chore.StartGame();
        chore.InputActive = true;  // the flow hands input over once the chore has started
        w.t.Frame();
    };
    start();
    ASSERT_TRUE(hand.activeInHierarchy());

    // The fingertip is over the model, and travels while the hand shows.
    const auto fingertip = [&] { return HandTip(hand); };
    const float lift = kind.liftShare * w.cam->screenSize().y;
    EXPECT_TRUE(w.Hits(*chore.model(), fingertip() + glm::vec2(0, lift)));
    const glm::vec2 before = fingertip();
    w.t.Seconds(0.5f);
    EXPECT_GT(glm::distance(fingertip(), before), 20.0f);
    EXPECT_TRUE(w.Hits(*chore.model(), fingertip() + glm::vec2(0, lift))) << "half way out, still on the model";

    w.t.world.input.InjectPointerDown(fingertip());
    w.t.Frame();
    EXPECT_FALSE(hand.activeInHierarchy());
    EXPECT_TRUE(SavedKeys::IsTutorialComplete(kind.task).Get());
    w.t.world.input.InjectPointerUp(fingertip());
    for (int sweep = 0; sweep < 12 && w.reported < 1.0f; ++sweep) w.SweepOver(*chore.model(), lift);
    EXPECT_EQ(w.reported, 1.0f);
    EXPECT_FALSE(hand.activeInHierarchy());
    chore.EndGame();
    EXPECT_FALSE(hand.activeInHierarchy());

    start();
    w.t.Seconds(0.5f);
    EXPECT_FALSE(hand.activeInHierarchy()) << "the kind was taught";
}

INSTANTIATE_TEST_SUITE_P(Chores, ChoreHands, ::testing::ValuesIn(kKinds),
                         [](const auto& p) { return std::string(p.param.name); });

// The hand is a chore's until the chore ends: the end hides it even before any touch.
TEST(ChoreHand, EndingTheChoreBeforeAnyTouchTakesTheHandAway) {
    PaintChoreTestWorld w;
    eng::SceneObject& hand = *home::BuildHomeCanvas(w.t.scene()).handHint;
    w.t.Make("Home").AddComponent<HomeSceneRefs>().g_HandsLoopTutorialGamePlay = &hand;
    FingerPaintChore& chore = w.Place<FingerPaintChore>(content::BuildEarChore, {-8, 0, 5});
    chore.PlayedTask = CHORES_TASK::EAR_HYGIENE;
    chore.StartGame();
    w.t.Frame();
    ASSERT_TRUE(hand.activeInHierarchy());
    chore.EndGame();
    w.t.Frame();
    EXPECT_FALSE(hand.activeInHierarchy());
    EXPECT_FALSE(SavedKeys::IsTutorialComplete(CHORES_TASK::EAR_HYGIENE).Get()) << "not taught yet";
}

}  // namespace
