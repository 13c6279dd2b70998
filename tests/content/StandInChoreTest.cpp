#include <gtest/gtest.h>

#include "TestWorld.h"
#include "content/fixtures/StandInChoreTemplate.h"
#include "engine/backend/EngineSystems.h"
#include "engine/render/Camera.h"
#include "game/cameras/CameraSetter.h"
#include "game/SavedKeys.h"
#include "game/CHORES_TASK.h"
#include "game/chores/ChoreHost.h"
#include "game/chores/ChoreParentAbstract.h"

// A stand-in chore is a real chore: hidden until started, it frames the camera on its panel,
// turns a finger's wipe into progress for the HUD, and only while input is on.
TEST(StandInChore, WipingThePanelReportsProgressOnlyWhileInputIsOn) {
    TestWorld t;
    eng::InstallEngineSystems(t.world, {false, {}});
    auto& cam = t.Make("Main Camera");
    cam.SetTag("MainCamera");
    CameraSetter::Instance()->targetCam = &cam.AddComponent<eng::Camera>();
    float reported = -1.0f;
    ChoreHost::Instance()->SetProgress += [&](float p) { reported = p; };

    content::RegisterStandInChores(t.world.resources, {"Chore_A"});
    eng::SceneObject* copy = t.world.resources.Instantiate("Chore_A");
    ASSERT_NE(copy, nullptr);
    copy->transform().SetPosition({10, 0, 5});
    auto* chore = copy->GetComponentInChildren<StandInChore>(true);
    ASSERT_NE(chore, nullptr);
    EXPECT_FALSE(chore->sceneObject().activeSelf());

    chore->StartGame();
    t.Frame();
    EXPECT_NEAR(glm::distance(cam.transform().position(), glm::vec3(10, 0, 5) + glm::vec3(0, 0, -3.2f)), 0.0f, 1e-4f);

    const glm::vec2 middle{540, 960};
    t.Drag(middle - glm::vec2(200, 0), middle + glm::vec2(200, 0), 20);
    EXPECT_EQ(reported, -1.0f);  // input is still off

    chore->InputActive = true;
    t.Drag(middle - glm::vec2(200, 0), middle + glm::vec2(200, 0), 20);
    EXPECT_GT(reported, 0.0f);
    EXPECT_LT(reported, 0.5f);

    chore->CleanAll();
    chore->EndGame();
    EXPECT_FALSE(chore->InputActive);
    EXPECT_FALSE(chore->sceneObject().activeSelf());
}

// The golden frame is the new tool: shown only for a kind with one, won and chosen.
TEST(StandInChore, ShowsTheNewToolOnlyWhenWonAndChosen) {
    TestWorld t;
    content::RegisterStandInChores(t.world.resources, {"Chore_A"});
    auto* chore = t.world.resources.Instantiate("Chore_A")->GetComponentInChildren<StandInChore>(true);

    const struct {
        CHORES_TASK kind;
        bool won, chosen, golden;
    } cases[] = {{CHORES_TASK::STOVE_CLEANING, true, true, true},
                 {CHORES_TASK::STOVE_CLEANING, true, false, false},
                 {CHORES_TASK::STOVE_CLEANING, false, true, false},
                 {CHORES_TASK::SEW_PATCH, true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ChoreTaskName(c.kind)) + (c.won ? " won" : "") + (c.chosen ? " chosen" : ""));
        chore->PlayedTask = c.kind;  // what the holder hands the chore it creates
        SavedKeys::IsMyItemUpgraded(ChoreTaskInfoOf(c.kind).choreClass).Set(c.won);
        chore->IsNewToolSelected = c.chosen;
        chore->SetUpgradedItem();
        EXPECT_EQ(chore->myUpgradedItem->activeSelf(), c.golden);
        EXPECT_NE(chore->myDefaultItem->activeSelf(), c.golden);
    }
}
