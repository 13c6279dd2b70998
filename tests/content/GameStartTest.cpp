#include <gtest/gtest.h>

#include <array>

#include "TestWorld.h"
#include "app/GameData.h"
#include "content/home/HomeScene.h"
#include "content/loading/LoadingScene.h"
#include "engine/backend/EngineSystems.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/GameManager.h"
#include "game/home/HomePanel.h"
#include "game/chores/ChoreParentAbstract.h"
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
    home::Register(t.world.resources, &data.rotation);
    loading::Register(t.world.resources);
    t.world.LoadScene(loading::kSceneName);
    t.Seconds(0.5f);
    ASSERT_EQ(t.scene().name(), home::kSceneName);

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
