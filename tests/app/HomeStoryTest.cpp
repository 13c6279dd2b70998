// The home story in the shipped home scene: the first-launch choice by a tap on a child, the
// story told one tap per line, the mother's requests, and the free-coins offer.
#include <gtest/gtest.h>

#include <array>

#include "TestWorld.h"
#include "app/GameData.h"
#include "content/home/HomeScene.h"
#include "engine/backend/EngineSystems.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/SavedKeys.h"
#include "game/effects/MoveAndDestroyParticle.h"
#include "game/effects/RotateHomeScreenCamera.h"
#include "game/home/HomePanel.h"
#include "game/localisation/LocalizationManager.h"
#include "game/popups/PopupManager.h"
#include "game/progression/HygieneManager.h"
#include "game/missions/MissionManager.h"
#include "game/room/Purchasable.h"
#include "game/room/RoomPurchaseManager.h"
#include "game/settings/RemoteVariables.h"
#include "game/story/DialougeSys.h"
#include "game/story/SelectCharacter.h"
#include "game/ui/UI_Dislouges.h"
#include "support/StoryTold.h"

namespace {

struct HomeStoryTest : ::testing::Test {
    TestWorld t;
    DialougeSys* story = nullptr;
    UI_Dislouges* panel = nullptr;

    void SetUp() override {
        eng::InstallEngineSystems(t.world, {false, {}});
        GameData data;
        ASSERT_EQ(LoadGameData(t.world, SCRUBBO_SOURCE_DIR "/assets", data), "");
        home::Register(t.world.resources, &data.rotation, &data.views, &data.decorations);
    }
    void Open() {
        t.world.LoadScene(home::kSceneName);
        t.Frame(2);
        story = t.scene().FindObjectOfType<DialougeSys>();
        ASSERT_NE(story, nullptr);
        panel = story->mDialogues.Get();
        ASSERT_NE(panel, nullptr);
    }
    static std::string Text(const char* key) { return LocalizationManager::Instance()->GetText(key); }
    static bool Shown(const eng::SceneObject* o) { return o && o->activeInHierarchy(); }
    bool ReadyShown() const { return Shown(&panel->GetComponent<HomePanel>()->ReadyBtn->sceneObject()); }

    // A finger on the child of the choice, where the camera shows it.
    void TapChild(bool boy) {
        for (SelectCharacter* figure : story->g_CharacterSelectScreen->GetComponentsInChildren<SelectCharacter>())
            if (figure->IsBoy == boy) {
                const glm::vec3 at = eng::Camera::main()->WorldToScreenPoint(figure->GetComponent<eng::Collider>()->worldCenter());
                t.Tap({at.x, at.y});
                return;
            }
        FAIL() << "no figure to choose";
    }
    void TapUi(const eng::SceneObject& o) {
        std::array<glm::vec2, 4> corners{};
        o.GetComponent<eng::RectTransform>()->GetScreenCorners(corners);
        t.Tap((corners[0] + corners[2]) * 0.5f);
    }
};

// First launch: the choice, a second tap during the cheer that changes nothing, then the
// child's line, the mother's line after a tap, and the home screen ready after the next.
TEST_F(HomeStoryTest, TheFirstLaunchChoosesAChildAndTellsTheStoryOneTapPerLine) {
    Open();
    ASSERT_TRUE(Shown(story->g_CharacterSelectScreen.Get()));
    EXPECT_TRUE(Shown(story->t_CharacterSelectText.Get()));
    EXPECT_FALSE(Shown(&panel->sceneObject())) << "nothing to press but the children";
    EXPECT_FALSE(Shown(story->mom.Get()));

    TapChild(false);
    EXPECT_TRUE(SavedKeys::IsIntroCharacterSelected.Get());
    EXPECT_FALSE(t.world.prefs().HasPendingChanges()) << "the choice is stored at once";
    TapChild(true);  // during the cheer: the choice stands
    EXPECT_FALSE(SavedKeys::IsBoySelected.Get());

    t.Seconds(DialougeSys::kChooseToStartSeconds + 0.4f);
    EXPECT_FALSE(Shown(story->g_CharacterSelectScreen.Get()));
    EXPECT_TRUE(Shown(story->g_Girl.Get()));
    EXPECT_FALSE(Shown(story->g_Boy.Get()));
    EXPECT_EQ(panel->JamesText->text, Text("story_child_hello"));
    EXPECT_TRUE(Shown(panel->tap.Get()));
    EXPECT_FALSE(ReadyShown());
    EXPECT_EQ(SavedKeys::Ftue.Get(), 0);
    t.Seconds(1.0f);  // the panel's late refresh of the room button comes due
    EXPECT_FALSE(Shown(panel->g_UpgradeRoomTop.Get())) << "nothing to press but the story while it is told";

    TapUi(*panel->tap);
    t.Seconds(0.4f);
    EXPECT_EQ(panel->MomText->text, Text("story_mom_helper"));
    EXPECT_TRUE(panel->JamesText->text.empty());
    EXPECT_FALSE(ReadyShown());

    TapUi(*panel->tap);
    t.Seconds(0.4f);
    EXPECT_EQ(SavedKeys::Ftue.Get(), 1);
    EXPECT_FALSE(t.world.prefs().HasPendingChanges());
    EXPECT_TRUE(ReadyShown());
    EXPECT_TRUE(Shown(panel->g_UpgradeRoomTop.Get()));
    EXPECT_FALSE(Shown(panel->tap.Get()));
    EXPECT_TRUE(panel->MomText->text.empty());
}

// A returning player meets the mother's request; with the meter empty it is the wash request,
// and she stays while she asks for it even when a chores request runs out at the same time.
TEST_F(HomeStoryTest, TheMotherAsksForChoresOrForAWashAndStaysWhileAskingForAWash) {
    StoreStoryTold();
    RemoteVariables::Instance()->IsHygieneEnabled = true;
    Open();
    t.Seconds(0.5f);
    EXPECT_EQ(panel->MomText->text, Text("mom_message_ready"));
    EXPECT_FALSE(ReadyShown());
    t.Seconds(0.7f);
    EXPECT_TRUE(ReadyShown());
    t.Seconds(4.0f);  // she said it, the child is ready, she walks off
    EXPECT_NEAR(story->mom->transform().localPosition().x, DialougeSys::kMomAwayX, 1e-3f);

    story->StartMomAnim2();  // she comes back to ask
    t.Seconds(0.5f);
    HygieneManager::Instance()->CurrentHygiene(0.0f);
    story->StartMomAnimHygiene(true);  // Ready with the meter empty
    t.Seconds(0.4f);
    EXPECT_EQ(panel->MomText->text, Text("mom_message_hygiene"));
    const float stays = story->mom->transform().localPosition().x;
    t.Seconds(4.0f);  // the chores request's walk-off comes due meanwhile
    EXPECT_NEAR(story->mom->transform().localPosition().x, stays, 1e-3f);

    story->StartMomAnim2();  // every later request for chores is the wash request
    t.Seconds(0.4f);
    EXPECT_EQ(panel->MomText->text, Text("mom_message_hygiene"));
}

// The offer shows below 500 coins only; a double tap asks once; the video pays 1000 once and
// the coins are stored at once.
TEST_F(HomeStoryTest, FreeCoinsAreOfferedBelowFiveHundredAndPaidOncePerVideo) {
    StoreStoryTold();
    for (const int coins : {0, 499, 500, 12000}) {
        SCOPED_TRACE(coins);
        SavedKeys::Money.Set(coins);
        Open();
        t.Seconds(1.5f);
        EXPECT_EQ(Shown(panel->g_FreeCoins.Get()), coins < UI_Dislouges::kFreeCoinsBelow);
    }

    SavedKeys::Money.Set(20);
    Open();
    t.Seconds(kReadyShowsSeconds);
    ASSERT_TRUE(Shown(panel->g_FreeCoins.Get()));
    PopupManager& popups = *PopupManager::Instance();
    const size_t before = popups.shown.size();
    TapUi(*panel->g_FreeCoins);
    TapUi(*panel->g_FreeCoins);
    EXPECT_EQ(popups.shown.size(), before + 1);
    EXPECT_EQ(popups.waiting(), 0u);
    EXPECT_EQ(popups.shown.back().message, LocalizationManager::Instance()->GetText("free_coins_message", "1000"));

    popups.OkayPopup();  // the video is asked for
    panel->FreeCoinsClaimed();  // as the advert's reward calls it
    EXPECT_EQ(SavedKeys::Money.Get(), 1020);
    EXPECT_FALSE(t.world.prefs().HasPendingChanges()) << "paid and stored before the frame ends";
    panel->FreeCoinsClaimed();  // a second reward call for the same video
    EXPECT_EQ(SavedKeys::Money.Get(), 1020);

    // One "+1000" floats off the offer once the news is closed, and is gone within a second.
    const auto rewards = [&] { return t.scene().FindObjectsOfType<MoveAndDestroyParticle>().size(); };
    EXPECT_EQ(rewards(), 0u);
    popups.OkayPopup();
    EXPECT_EQ(rewards(), 1u);
    t.Seconds(1.0f);
    EXPECT_EQ(rewards(), 0u);
}

// A sideways drag where the home screen has no button turns the child that is shown: the one
// picked at the first launch too, not the one the scene was built showing.
TEST_F(HomeStoryTest, ADragOnTheHomeScreenTurnsTheChildShown) {
    Open();
    TapChild(false);
    t.Seconds(DialougeSys::kChooseToStartSeconds + 0.4f);
    TapUi(*panel->tap);
    t.Seconds(0.4f);
    TapUi(*panel->tap);
    t.Seconds(kReadyShowsSeconds);  // the opening flash takes touches until it has faded
    ASSERT_TRUE(ReadyShown());
    const auto facing = [&] { return story->g_Girl->transform().forward(); };
    const glm::vec3 ahead = facing();
    t.Drag({300, 1000}, {420, 1000});
    const float turned = glm::degrees(std::acos(glm::clamp(glm::dot(ahead, facing()), -1.0f, 1.0f)));
    EXPECT_NEAR(turned, 120.0f * RotateHomeScreenCamera::kDegreesPerPixel, 0.5f);
    EXPECT_FALSE(Shown(story->g_Boy.Get()));
}

}  // namespace

// The room button leads into the room view: the camera over the whole room, the decorate
// screen's layer and the way back instead of Ready; a tap on the way back brings the home view
// back, and the room button works again after it. The pieces owned stand in the room in both.
TEST_F(HomeStoryTest, TheRoomButtonGoesIntoTheRoomViewAndTheNextTapBackHome) {
    StoreStoryTold();
    SavedKeys::IsUnlocked("Clock", 0).Set(true);
    SavedKeys::IsSelected("Clock", 0).Set(true);
    SavedKeys::Money.Set(5000);
    Open();
    t.Seconds(kReadyShowsSeconds + 1.5f);
    const eng::Camera* cam = eng::Camera::main();
    const RoomPurchaseManager* shop = t.scene().FindObjectOfType<RoomPurchaseManager>();
    ASSERT_TRUE(cam && shop && story->roomShop);
    const auto homeView = [&] {
        EXPECT_LT(glm::distance(cam->transform().position(), story->thisviewProps.camPos), 1e-3f);
        EXPECT_FALSE(Shown(story->roomShop.Get()));
        EXPECT_TRUE(ReadyShown());
        EXPECT_TRUE(Shown(&panel->RoomBtn->sceneObject()));
    };
    const auto roomView = [&] {
        EXPECT_LT(glm::distance(cam->transform().position(), story->boyRoomProps.camPos), 1e-3f);
        EXPECT_FALSE(Shown(HygieneManager::Instance()->g_HygieneUIObject.Get())) << "the room alone";
        EXPECT_TRUE(panel->MomText->text.empty());
        EXPECT_TRUE(Shown(story->roomShop.Get()));
        EXPECT_TRUE(Shown(shop->g_DecorateRoomButton.Get()));
        EXPECT_FALSE(ReadyShown());
        EXPECT_TRUE(Shown(&panel->HomeBtn->sceneObject()));
    };
    EXPECT_GT(glm::distance(story->thisviewProps.camPos, story->boyRoomProps.camPos), 0.5f) << "the two views differ";
    homeView();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        TapUi(panel->RoomBtn->sceneObject());
        t.Seconds(0.5f);
        roomView();
        TapUi(panel->HomeBtn->sceneObject());
        t.Seconds(0.5f);
        homeView();
    }
    const Purchasable* clock = shop->SlotOf("Clock").front();
    EXPECT_TRUE(clock->roomObject && clock->roomObject->activeInHierarchy());

    // A set started from the room view (the debug screen's buttons can) takes the room's layer
    // away with the home panel, and the game comes home to the home view.
    TapUi(panel->RoomBtn->sceneObject());
    t.Seconds(0.5f);
    panel->Disabel();
    EXPECT_FALSE(Shown(story->roomShop.Get()));
    panel->Enable();
    story->setView();  // as the flow does when it brings the game home
    EXPECT_FALSE(story->IsInRoom);
    EXPECT_FALSE(Shown(story->roomShop.Get()));
    EXPECT_TRUE(Shown(&panel->RoomBtn->sceneObject()));
}

// A decoration bought in the home scene reaches the missions, which read how much of the room
// is decorated from the room's own count.
TEST_F(HomeStoryTest, APurchaseIsHeardByTheMissions) {
    StoreStoryTold();
    SavedKeys::Money.Set(5000);
    Open();
    t.Seconds(kReadyShowsSeconds);
    RoomPurchaseManager* shop = t.scene().FindObjectOfType<RoomPurchaseManager>();
    MissionManager* missions = t.scene().FindObjectOfType<MissionManager>();
    ASSERT_TRUE(shop && missions);
    std::vector<std::string> heard;
    missions->feed.DecorationPurchased.Add([&](const std::string& name) { heard.push_back(name); });
    EXPECT_EQ(missions->feed.roomFill(), 0.0f);
    shop->SlotOf("Lamp").front()->BuyItem();
    shop->PopupOk();
    EXPECT_EQ(heard, std::vector<std::string>{"Lamp"});
    EXPECT_FLOAT_EQ(missions->feed.roomFill(), 1.0f / static_cast<float>(shop->purchasables.size()));
}
