#include <gtest/gtest.h>

#include <array>

#include "TestWorld.h"
#include "support/StoryTold.h"
#include "app/GameData.h"
#include "content/home/HomeScene.h"
#include "content/loading/LoadingScene.h"
#include "engine/backend/EngineSystems.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PublisherServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/GameManager.h"
#include "game/home/HomePanel.h"
#include "game/chores/ChoreParentAbstract.h"
#include "game/fail/FailManager.h"
#include "game/settings/RemoteVariables.h"
#include "game/ui/UI_Gameplay.h"

namespace {

glm::vec2 CentreOnScreen(const eng::Component& c) {
    std::array<glm::vec2, 4> corners{};
    c.GetComponent<eng::RectTransform>()->GetScreenCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace

// The game as it ships: its data loads and checks, the loading screen opens the home scene,
// and the Ready button starts a chore set on the rotation's first kind, which a finger can
// wipe towards done.
TEST(GameStart, ShippedDataLoadsAndReadyStartsTheFirstChore) {
    TestWorld t;
    eng::InstallEngineSystems(t.world, {false, {}});
    GameData data;
    ASSERT_EQ(LoadGameData(t.world, SCRUBBO_SOURCE_DIR "/assets", data), "");
    StoreStoryTold();
    home::Register(t.world.resources, &data.rotation);
    loading::Register(t.world.resources);
    t.world.LoadScene(loading::kSceneName);
    t.Seconds(0.5f);
    ASSERT_EQ(t.scene().name(), home::kSceneName);
    t.Seconds(kReadyShowsSeconds);

    HomePanel* panel = t.scene().FindObjectOfType<HomePanel>();
    ASSERT_NE(panel, nullptr);
    t.Tap(CentreOnScreen(*panel->ReadyBtn));
    t.Seconds(1.0f);
    GameManager* gm = GameManager::INSTANCE.Get();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->currTask, data.rotation.ChoreOrder.front());
    ASSERT_TRUE(gm->CurrentChoreParent && gm->CurrentChoreParent->MyChore);
    EXPECT_TRUE(gm->CurrentChoreParent->MyChore->InputActive);

    // Wipe the panel row by row: the HUD's bar follows, and past 0.8 the move-on button shows.
    UI_Gameplay* hud = t.scene().FindObjectOfType<UI_Gameplay>();
    ASSERT_NE(hud, nullptr);
    for (int row = 0; row < 14 && !hud->IsNextButtonEnabled; ++row) {
        const float y = 300.0f + 100.0f * static_cast<float>(row);
        t.Drag({120, y}, {960, y}, 40);
    }
    EXPECT_GT(hud->complete, 0.8f);
    EXPECT_TRUE(hud->IsNextButtonEnabled);
}

// Failure rules switched on: the first chore runs on a countdown from the first touch; when
// it runs out the fail screen offers a way out, and giving up goes home with the level kept.
TEST(GameStart, WithFailureRulesOnTheCountdownLosesAndGivingUpGoesHome) {
    TestWorld t;
    eng::InstallEngineSystems(t.world, {false, {}});
    GameData data;
    ASSERT_EQ(LoadGameData(t.world, SCRUBBO_SOURCE_DIR "/assets", data), "");
    RemoteVariables::Instance()->IsFailStateEnabled = true;
    RemoteVariables::Instance()->FailStateTimer = 2.0f;
    StoreStoryTold();
    home::Register(t.world.resources, &data.rotation);
    t.world.LoadScene(home::kSceneName);
    t.Frame(2);
    t.Seconds(kReadyShowsSeconds);
    HomePanel* panel = t.scene().FindObjectOfType<HomePanel>();
    t.Tap(CentreOnScreen(*panel->ReadyBtn));
    t.Seconds(1.0f);
    ASSERT_EQ(FailManager::Instance()->CurrentFailType, ChoreFailType::Timer);

    eng::SceneObject* screen = t.scene().Find("FailCanvas/FailScreen");
    ASSERT_NE(screen, nullptr);
    t.Seconds(3.0f);
    EXPECT_FALSE(screen->activeSelf());  // the countdown waits for the first touch
    t.Drag({300, 900}, {700, 900}, 10);
    t.Seconds(2.5f);
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_TRUE(t.scene().Find("FailCanvas/TimerCheck")->activeSelf());

    t.Tap(CentreOnScreen(*t.scene().Find("FailCanvas/FailScreen/NoThanks")->GetComponent<eng::Button>()));
    t.Seconds(1.0f);
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_EQ(GameManager::INSTANCE->choreNo, 0);
    EXPECT_TRUE(panel->sceneObject().activeInHierarchy());  // back on the home panel
}

// A tunable the publisher sends reaches the game although the publisher starts only after the
// shipped settings are read.
TEST(GameStart, ThePublishersTunablesAreTakenOnceItHasStarted) {
    TestWorld t;
    eng::InstallEngineSystems(t.world, {false, {}});
    auto publisher = std::make_unique<eng::FakePublisherServices>();
    publisher->remoteSettings["FailStateTimer"] = "42";
    eng::Platform::Of(t.world).publisher = std::move(publisher);
    GameData data;
    ASSERT_EQ(LoadGameData(t.world, SCRUBBO_SOURCE_DIR "/assets", data), "");
    EXPECT_FLOAT_EQ(RemoteVariables::Instance()->FailStateTimer, 42.0f);
}
