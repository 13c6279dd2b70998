// The experience screen and the cupboard as a player meets them, tapped through the touch
// input: the progress page and its bonus, level-ups and claims, the red dot, adverts that
// give nothing, and the screen handing back to the flow exactly once per opening.
#include <gtest/gtest.h>

#include <climits>

#include <array>
#include <functional>

#include "content/home/FigureClips.h"
#include "content/home/HomePanelView.h"
#include "content/xp/XPScreens.h"
#include "engine/anim/Animator.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SimulatedAds.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiRaycast.h"
#include "game/SavedKeys.h"
#include "game/chores/ChoreHost.h"
#include "game/localisation/LocalizationManager.h"
#include "game/progression/ToolUnlocks.h"
#include "game/progression/XPCupboardItem.h"
#include "game/story/DialougeSys.h"
#include "game/support/ChoreLoop.h"
#include "game/sound/SoundTestWorld.h"
#include "game/popups/PopupManager.h"

namespace {

using enum CHORES_TASK;

// HandedBack divides the purse by this amount, so within a test money has to come from hand-backs
// alone for the count to hold.
constexpr int kSetCoins = 100;  // what the flow pays each time the screen hands back

// Members are built in declaration order, and that order matters: `t` refers into `sound`, and
// `loop` is constructed from `t.world`. Each test gets a fresh fixture, but the cases looped
// inside one test share the purse, the sound records and the saved keys.
struct XPScreensTest : ::testing::Test {
    SoundTestWorld sound;
    TestWorld& t = sound.t;
    ChoreLoop loop{t.world};
    HomePanel* panel = nullptr;
    XPManager* xp = nullptr;
    eng::Animator* child = nullptr;
    int bonusesGranted = 0;

    void SetUp() override {
        t.world.AddSystem(std::make_unique<eng::UiEventSystem>());
        panel = loop.panel;
        xp = XPManager::Instance();  // the loop's assembly built the screens
        // Counting the event, and not just looking at the stored experience, lets a test tell a
        // bonus granted twice from one granted once.
        xp->TappedOn2XMore += [this] { ++bonusesGranted; };
        // A stand-alone animator plays the child. DECOR_ROOM is the state the cheer is expected to
        // start, so it has to exist here for a test to find the child in it.
        child = &t.Make("Child").AddComponent<eng::Animator>();
        child->AddState({.name = "IDLE", .clip = home::IdleClip(), .loop = true});
        child->AddState({.name = "DECOR_ROOM", .clip = home::DecorRoomClip()});
        DialougeSys::Instance()->CharacterAnim = child;
        loop.gm->choreMoney = kSetCoins;
        t.Seconds(kReadyShowsSeconds);  // the cupboard is built, the first advert has loaded, the home screen takes touches
    }

    // Expected words go through the same lookup as the screen's own, so the tests hold whatever
    // the wording of a text is.
    static std::string Text(const std::string& key) { return LocalizationManager::Instance()->GetText(key); }
    static std::string Text(const std::string& key, const std::string& value) {
        return LocalizationManager::Instance()->GetText(key, value);
    }
    // Each hand-back opens the collection screen, which pays the set's coins when its plain
    // amount is taken; this takes it at once.
    int HandedBack() const {
        // Not a plain getter: it dismisses an open collection screen to make it pay. The result is
        // the running total for the test, so a purse of 200 means two hand-backs, and a looped
        // test must compare with the count it took before.
        UI_CollectionScreen& collection = *UIHandler::_instance->collection;
        if (collection.sceneObject().activeSelf()) collection.NoThanks();
        return SavedKeys::Money.Get() / kSetCoins;
    }
    // Asks about the whole hierarchy, so a button whose page is hidden counts as hidden even if
    // its own flag is on.
    static bool Shown(const eng::Ref<eng::SceneObject>& o) { return o && o->activeInHierarchy(); }
    // Tells only whether the button would accept a press, not whether it can be seen. The object
    // must exist and carry a Button.
    static bool Pressable(const eng::Ref<eng::SceneObject>& o) { return o->GetComponent<eng::Button>()->IsInteractable(); }
    static std::string Label(const eng::Ref<eng::SceneObject>& o) { return o->GetComponentInChildren<eng::Text>()->text; }
    eng::SimulatedAds& Ads() const { return static_cast<eng::SimulatedAds&>(*eng::Platform::Get().ads); }
    int Played(SFXSounds effect) const {
        // Goes through all the records kept since the fixture was made, so the number is a total
        // and not what played since the last check.
        int n = 0;
        for (const auto& r : sound.audio->records()) n += r.clip.get() == sound.Effect(effect);
        return n;
    }
    // A finger on the middle of `o`.
    void Tap(const eng::SceneObject& o) {
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (100, 200) and
        // (300, 260) give (200, 230).
        std::array<glm::vec2, 4> corners;
        o.GetComponent<eng::RectTransform>()->GetScreenCorners(corners);
        t.Tap((corners[0] + corners[2]) * 0.5f);
    }
    void Tap(const eng::Ref<eng::SceneObject>& o) { Tap(*o); }
    // Steps until `done` holds; false if it never did within `seconds`.
    bool Until(const std::function<bool()>& done, float seconds = 10.0f) {
        // Time is counted as 60 frames a second, so the default allows 600 steps. The condition is
        // tested before each step and once more after the last, so something that comes true on
        // the final frame still counts.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (done()) return true;
            t.Frame();
        }
        return done();
    }
    void Open(int level, float experience, float gain) {
        // Level and experience are stored before the screen opens, because opening adds the gain
        // to what is saved. This overwrites anything an earlier opening left behind.
        SavedKeys::CurrentXPLevel.Set(level);
        SavedKeys::CurrentXP.Set(experience);
        loop.gm->OpenXPScreen(gain);
        t.Frame();
    }
    XPCupboardItem& Row(int index) { return *xp->CupboardItems.at(static_cast<size_t>(index)); }
    bool Selected(CHORES_TASK task) const { return xp->IsSelectedItem(task); }
};

// From level 1 with nothing stored, the gain of one set is a half, so the page has to run from 0%
// to 50%.
TEST_F(XPScreensTest, TheProgressPageUncoversTheNextItemAndDeclineGoesHome) {
    Open(1, 0.0f, xp->GainForLevel());
    EXPECT_FLOAT_EQ(SavedKeys::CurrentXP.Get(), 0.5f) << "stored before any animation";
    ASSERT_TRUE(Shown(xp->g_XPScreen1));
    EXPECT_FALSE(Shown(xp->g_XPScreenFinish));
    EXPECT_EQ(xp->i_coloredXPIcon1->sprite.texture, xp->ColoredXPItems[0].texture);
    // The fill runs against the text: full at 0%, and 0.5 once the text says 50%. It is the part
    // still covered, not the part earned.
    EXPECT_FLOAT_EQ(xp->i_XPProgressBar1->fillAmount, 1.0f);
    EXPECT_EQ(xp->i_XPProgressText1->text, "0%");
    // The bonus is worth twice the set's gain: 2 x 0.5 is shown as +100%.
    EXPECT_EQ(xp->i_MoreXPPercentage->text, "+100%");
    EXPECT_EQ(Label(xp->g_NoThanks1), Text("no_thanks"));
    EXPECT_TRUE(Pressable(xp->g_AddMoreBtn) && Pressable(xp->g_NoThanks1));

    // The two waits bracket the start of the count-up: silent after 0.9 seconds, heard once by
    // 1.1.
    t.Seconds(0.9f);
    EXPECT_EQ(Played(SFXSounds::xp), 0);
    t.Seconds(0.2f);
    EXPECT_EQ(Played(SFXSounds::xp), 1);
    t.Seconds(1.0f);
    EXPECT_FLOAT_EQ(xp->i_XPProgressBar1->fillAmount, 0.5f);
    EXPECT_EQ(xp->i_XPProgressText1->text, "50%");

    Tap(xp->g_NoThanks1);
    EXPECT_FALSE(Shown(xp->g_XPScreen));
    EXPECT_FALSE(xp->IsOpeningXP);
    EXPECT_EQ(HandedBack(), 1);
    // The collection screen pays, hands back to the flow, and the home bar catches up.
    t.Seconds(3.5f);
    // Unlike the page's bar, the home bar fills with the experience itself.
    EXPECT_FLOAT_EQ(xp->i_XPBarFill->fillAmount, 0.5f);
    EXPECT_EQ(xp->t_XPBarLevel->text, Text("level_x", "1"));
}

TEST_F(XPScreensTest, AFullLevelOpensTheLevelUpPageWithTheRestCarriedOver) {
    struct Case {
        int level;
        float before, gain;
        bool levelUp;
        float after;
    };
    // 0.79999995 is what earlier sets leave of 0.8 in floats: one more set is still a level.
    for (const Case& c : {Case{1, 0.9f, 0.2f, true, 0.1f}, Case{2, 0.7f, 0.35f, true, 0.05f}, Case{1, 0.5f, 0.5f, true, 0.0f},
                          Case{3, 0.6f, 0.2f, false, 0.8f}, Case{4, 0.79999995f, 0.2f, true, 0.0f}}) {
        SCOPED_TRACE(c.level);
        SCOPED_TRACE(c.before);
        Open(c.level, c.before, c.gain);
        EXPECT_NEAR(SavedKeys::CurrentXP.Get(), c.after, 1e-5f);
        EXPECT_EQ(SavedKeys::CurrentXPLevel.Get(), c.levelUp ? c.level + 1 : c.level);
        EXPECT_EQ(Shown(xp->g_XPScreen1), !c.levelUp);
        ASSERT_EQ(Shown(xp->g_XPScreenFinish), c.levelUp);
        if (c.levelUp) {
            // Levels count from 1 and the item lists from 0. The item won belongs to the level
            // just finished, so leaving level 1 gives item 0.
            const size_t item = static_cast<size_t>(c.level - 1);
            EXPECT_EQ(xp->ClaimableItem, xp->XPObjectsOrder[item]);
            EXPECT_EQ(xp->t_XPScreenTitle->text, Text("new_unlocked", Text(xp->XPItemsNamesKeys[item])));
            EXPECT_EQ(xp->i_coloredXPIcon->sprite.texture, xp->ColoredXPItems[item].texture);
            EXPECT_TRUE(SavedKeys::IsClaimable(xp->ClaimableItem).Get()) << "claimable before the player decides";
            EXPECT_FALSE(IsToolUnlocked(xp->ClaimableItem));
            EXPECT_TRUE(Pressable(xp->g_ClaimBtn) && Pressable(xp->g_NoThanks));
            EXPECT_EQ(xp->t_XPBarLevel->text, Text("level_x", std::to_string(c.level + 1)));
        }
        // Each page has its own decline button, and a tap only lands on the one that is showing.
        Tap(c.levelUp ? xp->g_NoThanks : xp->g_NoThanks1);
        EXPECT_FALSE(Shown(xp->g_XPScreen));
    }
}

// 0.9 + 0.2 would level up, but adding one to INT_MAX is signed overflow, which C++ leaves
// undefined. The level must stay put, and either page will do as long as one is open.
TEST_F(XPScreensTest, TheLevelStopsAtTheLargestNumber) {
    Open(INT_MAX, 0.9f, 0.2f);
    EXPECT_EQ(SavedKeys::CurrentXPLevel.Get(), INT_MAX);
    EXPECT_TRUE(Shown(xp->g_XPScreenFinish) || Shown(xp->g_XPScreen1));
}

TEST_F(XPScreensTest, FiveSetsAtAFifthMakeALevel) {
    SavedKeys::CurrentXPLevel.Set(3);
    for (int set = 1; set <= 5; ++set) {
        SCOPED_TRACE(set);
        // Calls the flow directly because Open would overwrite the stored experience. Here the sum
        // must carry over from set to set, float rounding included.
        loop.gm->OpenXPScreen(xp->GainForLevel());
        t.Frame();
        EXPECT_EQ(Shown(xp->g_XPScreenFinish), set == 5);
        EXPECT_EQ(SavedKeys::CurrentXPLevel.Get(), set == 5 ? 4 : 3);
        Tap(set == 5 ? xp->g_NoThanks : xp->g_NoThanks1);
        // This check also takes the coins, which starts the collecting time waited out on the next
        // line.
        EXPECT_EQ(HandedBack(), set);
        t.Seconds(UI_CollectionScreen::kCollectSeconds + 0.1f);  // home again before the next set
    }
    EXPECT_NEAR(SavedKeys::CurrentXP.Get(), 0.0f, 1e-5f);
    // The leftover may not go below zero: taking 1 from a sum such as 0.99999994 would store a
    // tiny negative experience.
    EXPECT_GE(SavedKeys::CurrentXP.Get(), 0.0f);
}

// 0.5 + 0.2 stays on the progress page at 0.7. The bonus adds twice the gain, 0.4, for 1.1, which
// becomes level 4 with 0.1 left.
TEST_F(XPScreensTest, TheBonusPastOneLevelsUpASecondLater) {
    Open(3, 0.5f, 0.2f);
    // By now the opening count-up is over, so the bonus starts from a settled page.
    t.Seconds(2.5f);
    Tap(xp->g_AddMoreBtn);
    EXPECT_FALSE(Pressable(xp->g_NoThanks1)) << "the screen stays while the video is asked for";
    ASSERT_TRUE(Until([&] { return bonusesGranted == 1; }));
    // The stored value stands above 1 for a moment; the level is taken off only when the level-up
    // page opens.
    EXPECT_NEAR(SavedKeys::CurrentXP.Get(), 1.1f, 1e-5f);
    EXPECT_TRUE(xp->IsAdWatched);
    EXPECT_FALSE(Pressable(xp->g_AddMoreBtn));
    t.Seconds(0.9f);
    EXPECT_TRUE(Shown(xp->g_XPScreen1));
    t.Seconds(0.2f);
    EXPECT_FALSE(Shown(xp->g_XPScreen1));
    ASSERT_TRUE(Shown(xp->g_XPScreenFinish));
    EXPECT_NEAR(SavedKeys::CurrentXP.Get(), 0.1f, 1e-5f);
    EXPECT_EQ(SavedKeys::CurrentXPLevel.Get(), 4);
    // Level 3 was the one finished, so the item offered is the third in the order.
    EXPECT_EQ(xp->ClaimableItem, WINDOWS_CLEANING);
    Tap(xp->g_NoThanks);
    // Moving from the progress page to the level-up page belongs to the same opening, so both
    // pages together hand back once.
    EXPECT_EQ(HandedBack(), 1);
    EXPECT_EQ(bonusesGranted, 1);
}

// 0.2 from the set and 0.4 from the bonus make 0.6, so there is no level-up page to go to and the
// screen closes without a tap.
TEST_F(XPScreensTest, TheBonusShortOfALevelClosesWithACheer) {
    Open(3, 0.0f, 0.2f);
    t.Seconds(2.5f);
    Tap(xp->g_AddMoreBtn);
    ASSERT_TRUE(Until([&] { return bonusesGranted == 1; }));
    EXPECT_NEAR(SavedKeys::CurrentXP.Get(), 0.6f, 1e-5f);
    t.Seconds(1.1f);
    EXPECT_FALSE(Shown(xp->g_XPScreen));
    EXPECT_EQ(HandedBack(), 1);
    EXPECT_EQ(Played(SFXSounds::yay), 1);
    EXPECT_TRUE(child->IsInState("DECOR_ROOM"));
    // Longer than the screen's own timeout, so a timer left over from this opening would show up
    // as a second hand-back.
    t.Seconds(20.0f);
    EXPECT_EQ(HandedBack(), 1);
}

TEST_F(XPScreensTest, AVideoWithoutARewardGivesNothingAndFreesTheDeclineThreeSecondsLater) {
    struct Case {
        const char* name;
        int level;
        float before;
        // Pointers to members let one body run against both pages; `xp->*c.offer` picks the button
        // for the case at hand.
        eng::Ref<eng::SceneObject> XPManager::*offer;
        eng::Ref<eng::SceneObject> XPManager::*decline;
        float afterwards;
    };
    // What remains afterwards is the set's own gain: 0.0 + 0.2 = 0.2, and 0.9 + 0.2 less a level =
    // 0.1. Only the bonus or the unlock is missing.
    for (const Case& c : {Case{"bonus", 3, 0.0f, &XPManager::g_AddMoreBtn, &XPManager::g_NoThanks1, 0.2f},
                          Case{"claim", 1, 0.9f, &XPManager::g_ClaimBtn, &XPManager::g_NoThanks, 0.1f}}) {
        SCOPED_TRACE(c.name);
        const int handedBack = HandedBack();
        Open(c.level, c.before, 0.2f);
        t.Seconds(2.5f);
        Tap(xp->*c.offer);
        ASSERT_TRUE(Until([&] { return Ads().overlay().showing; }));
        Ads().CloseEarly();
        t.Frame(2);
        EXPECT_NEAR(SavedKeys::CurrentXP.Get(), c.afterwards, 1e-5f);
        EXPECT_EQ(bonusesGranted, 0);
        EXPECT_FALSE(IsToolUnlocked(STOVE_CLEANING));
        EXPECT_TRUE(Pressable(xp->*c.offer)) << "the player may try again";
        EXPECT_FALSE(Pressable(xp->*c.decline));
        t.Seconds(1.0f);
        // The second video starts about a second into the first wait. Another 2.5 seconds takes it
        // past three since the first close, yet the decline must stay held. The second close then
        // starts three seconds of its own, bracketed by 2.9 and 3.1.
        Tap(xp->*c.offer);  // again, before the decline is free
        ASSERT_TRUE(Until([&] { return Ads().overlay().showing; }));
        t.Seconds(2.5f);
        EXPECT_FALSE(Pressable(xp->*c.decline)) << "held while the second video is up";
        Ads().CloseEarly();
        t.Frame(2);
        t.Seconds(2.9f);
        EXPECT_FALSE(Pressable(xp->*c.decline));
        t.Seconds(0.2f);
        EXPECT_TRUE(Pressable(xp->*c.decline));
        t.Seconds(15.0f);
        EXPECT_TRUE(Shown(xp->g_XPScreen)) << "touched, so it does not close by itself";
        Tap(xp->*c.decline);
        EXPECT_EQ(HandedBack(), handedBack + 1);
    }
}

// With no video to show, or one that fails to start, the screen says so and the decline
// answers the player's very next tap: nothing was watched, so nothing is to wait for.
TEST_F(XPScreensTest, WithNoVideoTheOfferSaysSoAndTheFirstDeclineIsHeard) {
    struct Case {
        const char* name;
        eng::SimulatedAdsOptions ads;
        int level;
        float before;
        eng::Ref<eng::SceneObject> XPManager::*offer;
        eng::Ref<eng::SceneObject> XPManager::*decline;
    };
    // The two cases fail at different points: with a fill rate of 0 there is no video to be had,
    // while ShowError fails when the video is to start.
    for (const Case& c : {Case{"bonus, no fill", {.fillRate = 0.0}, 3, 0.0f, &XPManager::g_AddMoreBtn, &XPManager::g_NoThanks1},
                          Case{"claim, show error", {.failure = eng::AdFailure::ShowError}, 1, 0.9f, &XPManager::g_ClaimBtn,
                               &XPManager::g_NoThanks}}) {
        SCOPED_TRACE(c.name);
        eng::Platform::Get().ads = std::make_unique<eng::SimulatedAds>(c.ads);
        eng::Platform::Get().ads->Initialize();
        PopupManager& popups = *PopupManager::Instance();
        // The list of pop-ups grows across the cases, so the check is for exactly one more than
        // before.
        const size_t said = popups.shown.size();
        const int handedBack = HandedBack();
        Open(c.level, c.before, 0.2f);
        t.Seconds(2.5f);
        Tap(xp->*c.offer);
        ASSERT_TRUE(Until([&] { return popups.IsPopupOpen(); }, 2.0f));
        ASSERT_EQ(popups.shown.size(), said + 1);
        EXPECT_EQ(popups.shown.back().title, Text("ad_not_available"));
        EXPECT_EQ(bonusesGranted, 0);
        // The pop-up is answered first. The decline is then tested a frame later, with none of the
        // three-second wait that follows a video closed early.
        popups.OkayPopup();
        t.Frame();
        EXPECT_TRUE(Pressable(xp->*c.decline));
        Tap(xp->*c.decline);
        EXPECT_EQ(HandedBack(), handedBack + 1);
    }
}

// Unlocking and choosing are stored apart. A claim on the level-up page sets only the first, and
// the switch to the new tool is made by a tap in the cupboard.
TEST_F(XPScreensTest, TheLevelUpClaimUnlocksButTheChoreKeepsItsOldToolUntilChosen) {
    Open(1, 0.9f, 0.2f);
    Tap(xp->g_ClaimBtn);
    ASSERT_TRUE(Until([&] { return IsToolUnlocked(STOVE_CLEANING); }));
    const std::string stove = Text("item_stove");
    EXPECT_EQ(xp->t_XPScreenTitle->text, Text("claimed", stove));
    EXPECT_EQ(Label(xp->g_NoThanks), Text("close"));
    EXPECT_FALSE(Pressable(xp->g_ClaimBtn));
    EXPECT_FALSE(SavedKeys::IsNewItemSelected(STOVE_CLEANING).Get());
    EXPECT_FALSE(Selected(STOVE_CLEANING));
    // Together with the next wait this brackets the delayed close at two seconds after the unlock.
    t.Seconds(1.9f);
    EXPECT_TRUE(Shown(xp->g_XPScreen));
    t.Seconds(0.2f);
    EXPECT_FALSE(Shown(xp->g_XPScreen));
    EXPECT_EQ(HandedBack(), 1);
    EXPECT_EQ(Played(SFXSounds::yay), 1);

    xp->OpenCupboard();
    t.Frame();
    XPCupboardItem& row = Row(0);
    EXPECT_FALSE(Shown(row.g_ClaimButton));
    EXPECT_EQ(row.i_NewItem->color, glm::vec4(1.0f));
    EXPECT_TRUE(Shown(row.g_SelectOld));
    EXPECT_FALSE(Shown(row.g_SelectNew));
    // The picture's parent is the tile that takes the tap, and so it is for the old item below.
    Tap(row.i_NewItem->transform().parent()->sceneObject());
    EXPECT_TRUE(Shown(row.g_SelectNew));
    EXPECT_TRUE(Selected(STOVE_CLEANING));
    Tap(row.i_OldItem->transform().parent()->sceneObject());
    EXPECT_FALSE(Selected(STOVE_CLEANING));
}

TEST_F(XPScreensTest, ACupboardClaimUnlocksAndPutsTheNewToolToUse) {
    SavedKeys::CurrentXPLevel.Set(3);  // the stove and the iron are behind the player
    xp->OpenCupboard();
    // Gives the opening scroll time to finish, since Tap works out its point from where the row
    // stands at that moment.
    t.Seconds(0.6f);
    XPCupboardItem& iron = Row(1);
    XPCupboardItem& window = Row(2);
    // No claimable flag was stored for the iron in this test; being below the player's level is
    // enough.
    ASSERT_TRUE(Shown(iron.g_ClaimButton)) << "a passed level can always be claimed";
    EXPECT_FALSE(Shown(window.g_ClaimButton));
    EXPECT_EQ(window.i_NewItem->color, glm::vec4(0, 0, 0, 1)) << "a locked item is a silhouette";
    Tap(window.i_NewItem->transform().parent()->sceneObject());
    EXPECT_FALSE(SavedKeys::IsNewItemSelected(WINDOWS_CLEANING).Get()) << "nothing to choose while locked";

    Tap(iron.g_ClaimButton);
    ASSERT_TRUE(Until([&] { return IsToolUnlocked(IRONING); }));
    // Here claiming also chooses the tool, unlike the claim on the level-up page.
    EXPECT_TRUE(Selected(IRONING));
    EXPECT_FALSE(Shown(iron.g_ClaimButton));
    EXPECT_TRUE(Shown(iron.g_SelectNew));
    ASSERT_FALSE(PopupManager::Instance()->shown.empty());
    const PopupManager::Popup& popup = PopupManager::Instance()->shown.back();
    EXPECT_EQ(popup.title, Text("item_iron"));
    EXPECT_EQ(popup.message, Text("new_unlocked", Text("item_iron")));
    EXPECT_EQ(HandedBack(), 0) << "the cupboard is not the experience screen";
}

TEST_F(XPScreensTest, ADeclinedItemWaitsUnderTheRedDotAndTheCupboardScrollsToIt) {
    // 0 is also the place of the first row, so the number alone does not say that nothing waits;
    // the dot has to be checked as well.
    EXPECT_EQ(xp->CheckForDot(), 0);
    EXPECT_FALSE(Shown(xp->g_CupboardDot));

    // Level 6: the stove and the iron were claimed, the window was declined on its level-up.
    SavedKeys::CurrentXPLevel.Set(6);
    UnlockTool(STOVE_CLEANING);
    UnlockTool(IRONING);
    SavedKeys::IsClaimable(WINDOWS_CLEANING).Set(true);
    // The result is a place in the order counted from 0, not an amount: with items 0 and 1
    // unlocked, the first one waiting is 2.
    EXPECT_EQ(xp->CheckForDot(), 2);
    EXPECT_TRUE(Shown(xp->g_CupboardDot));

    Tap(panel->CupboardBtn->sceneObject());
    EXPECT_TRUE(Shown(xp->g_CupboardScreen));
    EXPECT_GT(xp->sV_scrollViewCupboard->normalizedPosition().y, 0.95f) << "from the top";
    t.Seconds(0.6f);
    // A position of 1 is the top. The waiting row is the third of twelve, so the list comes to
    // rest at 1 - 3/12 = 0.75.
    EXPECT_NEAR(xp->sV_scrollViewCupboard->normalizedPosition().y, 1.0f - 3.0f / 12.0f, 1e-3f);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        // Level 6 means levels 1 to 5 are passed, which are items 0 to 4. The first two are
        // unlocked, leaving 2, 3 and 4 to claim.
        EXPECT_EQ(Shown(Row(i).g_ClaimButton), i >= 2 && i <= 4);  // passed and still locked
    }
    Tap(Row(2).g_ClaimButton);
    ASSERT_TRUE(Until([&] { return IsToolUnlocked(WINDOWS_CLEANING); }));
    xp->CloseCupboard();
    EXPECT_FALSE(Shown(xp->g_CupboardScreen));
    EXPECT_TRUE(Shown(xp->g_CupboardDot)) << "the carpet, passed too, still waits";
    EXPECT_EQ(xp->CheckForDot(), 3);
}

TEST_F(XPScreensTest, WithEveryToolUnlockedTheScreenStillHasAWayHome) {
    for (CHORES_TASK task : XPManager::kFallbackOrder) UnlockTool(task);
    // There are twelve items, so level 13 is the first with none left; its place in the lists
    // would be 12, one past the end.
    SavedKeys::CurrentXPLevel.Set(13);
    xp->SetHomeScreenBar(false);
    EXPECT_FALSE(Shown(xp->g_XPBar));

    Open(13, 0.3f, 0.2f);
    ASSERT_TRUE(Shown(xp->g_XPScreen1));
    EXPECT_EQ(xp->i_coloredXPIcon1->sprite.texture, xp->AllUnlockedPicture.texture) << "no item left to show";
    EXPECT_FALSE(xp->i_XPProgressBar1->sceneObject().activeInHierarchy());
    EXPECT_FALSE(Shown(xp->g_AddMoreBtn)) << "no video for experience that wins nothing";
    EXPECT_EQ(Label(xp->g_NoThanks1), Text("close"));
    Tap(xp->g_NoThanks1);
    EXPECT_EQ(HandedBack(), 1);
    EXPECT_NEAR(SavedKeys::CurrentXP.Get(), 0.5f, 1e-5f);

    // A level-up only raises the level, and the page with its button is still there.
    Open(13, 0.9f, 0.2f);
    // 0.9 + 0.2 still counts as a level with 0.1 left, but there is no item to claim, so the
    // level-up page stays shut.
    EXPECT_EQ(SavedKeys::CurrentXPLevel.Get(), 14);
    EXPECT_NEAR(SavedKeys::CurrentXP.Get(), 0.1f, 1e-5f);
    EXPECT_FALSE(Shown(xp->g_XPScreenFinish));
    ASSERT_TRUE(Shown(xp->g_XPScreen1));
    EXPECT_TRUE(Pressable(xp->g_NoThanks1));
    EXPECT_FALSE(Shown(xp->g_XPBar));
    t.Seconds(XPManager::kScreenSeconds + 0.1f);  // left alone, it closes by itself
    EXPECT_FALSE(Shown(xp->g_XPScreen));
    EXPECT_EQ(HandedBack(), 2);
}

// Every way out hands back once: a button and the timeout, two closes in a row, the claim's
// delayed close after the player closed already; and one opening's timeout leaves the next alone.
TEST_F(XPScreensTest, EachOpeningHandsBackExactlyOnce) {
    Open(3, 0.0f, 0.2f);
    Tap(xp->g_NoThanks1);
    // The tap has already closed the screen, so this second close must do nothing.
    xp->CloseXPScreen();
    EXPECT_EQ(HandedBack(), 1);

    t.Seconds(5.0f);
    loop.gm->OpenXPScreen(0.2f);  // the next set's screen, opened before the first one's timeout
    // Takes the clock to about 15.5 seconds after the first opening but only 10.5 after the
    // second. A timeout that did not belong to its own opening would close the screen here. The
    // next waits reach 14.8 and then 15.2 seconds of the second one.
    t.Seconds(XPManager::kScreenSeconds - 5.0f + 0.5f);
    EXPECT_TRUE(Shown(xp->g_XPScreen)) << "the earlier opening's timeout is not this one's";
    EXPECT_EQ(HandedBack(), 1);
    t.Seconds(4.3f);
    EXPECT_TRUE(Shown(xp->g_XPScreen));
    t.Seconds(0.4f);  // this opening's own fifteen seconds
    EXPECT_FALSE(Shown(xp->g_XPScreen));
    EXPECT_EQ(HandedBack(), 2);

    Open(1, 0.9f, 0.2f);
    Tap(xp->g_ClaimBtn);
    ASSERT_TRUE(Until([&] { return IsToolUnlocked(STOVE_CLEANING); }));
    Tap(xp->g_NoThanks);  // "Close", before the claim closes the screen itself
    EXPECT_EQ(HandedBack(), 3);
    // Outlasts both the claim's two-second close and the timeout, the two timers that could still
    // hand back.
    t.Seconds(XPManager::kScreenSeconds + 1.0f);
    EXPECT_EQ(HandedBack(), 3);
    // The cheer goes with the close the claim makes by itself; the player was quicker, so it is
    // not heard.
    EXPECT_EQ(Played(SFXSounds::yay), 0);
}

TEST_F(XPScreensTest, AFingerOnMoreXPNeverPressesTheCollectionScreensButtonInItsPlace) {
    // Counts requests made for the collection screen's placement only, so a video asked for by the
    // experience screen would not blur the result.
    const auto pleaseMomAsked = [&] {
        int n = 0;
        for (const auto& r : Ads().requests()) n += r.placement == UI_CollectionScreen::kVideoPlacement;
        return n;
    };
    UI_CollectionScreen& collection = *UIHandler::_instance->collection;
    Open(3, 0.0f, 0.2f);
    t.Seconds(2.5f);
    std::array<glm::vec2, 4> corners;
    xp->g_AddMoreBtn->GetComponent<eng::RectTransform>()->GetScreenCorners(corners);
    // The point is kept because the button it was taken from is gone by the time the finger lifts.
    const glm::vec2 finger = (corners[0] + corners[2]) * 0.5f;
    t.world.input.InjectPointerDown(finger);
    t.Frame();
    xp->CloseXPScreen();  // the screen gives way while the finger is down (its timeout, a first tap)
    ASSERT_TRUE(Until([&] { return Shown(collection.collect2X) && collection.collect2X->GetComponent<eng::Button>()->IsInteractable(); }));
    // Guards the premise: if the layout moved the buttons apart, the release below would hit
    // nothing and the test would pass without proving anything.
    ASSERT_EQ(eng::RaycastUi(t.world, finger).receiver, collection.collect2X.Get()) << "the two buttons share the place";
    // The press began on a button that has since gone, so letting go over its successor must not
    // count as a click.
    t.world.input.InjectPointerUp(finger);
    t.Frame(2);
    EXPECT_EQ(pleaseMomAsked(), 0);
    EXPECT_TRUE(Shown(collection.collect2X));
    // The counter-check: a full touch at the same point does ask for the video, so the zero above
    // was not a dead button.
    t.Tap(finger);  // a touch of its own does press it
    EXPECT_EQ(pleaseMomAsked(), 1);
}

TEST_F(XPScreensTest, TheHomeBarShowsTheLevelItsProgressAndTheItemAhead) {
    SavedKeys::CurrentXPLevel.Set(2);
    SavedKeys::CurrentXP.Set(0.35f);
    xp->SetHomeScreenBar(false);
    ASSERT_TRUE(Shown(xp->g_XPBar));
    EXPECT_EQ(xp->t_XPBarLevel->text, Text("level_x", "2"));
    EXPECT_FLOAT_EQ(xp->i_XPBarFill->fillAmount, 0.35f);
    // At level 2 the item ahead is the second, at place 1.
    EXPECT_EQ(xp->i_XPBarItem->sprite.texture, xp->ColoredXPItems[1].texture);
    SavedKeys::CurrentXP.Set(0.7f);
    // With true the bar glides to the new value and with false it jumps. It must be between 0.35
    // and 0.7 after a quarter of a second, and there by 0.55.
    xp->SetHomeScreenBar(true);
    t.Seconds(0.25f);
    EXPECT_GT(xp->i_XPBarFill->fillAmount, 0.35f);
    EXPECT_LT(xp->i_XPBarFill->fillAmount, 0.7f);
    t.Seconds(0.3f);
    EXPECT_FLOAT_EQ(xp->i_XPBarFill->fillAmount, 0.7f);
}

}  // namespace
