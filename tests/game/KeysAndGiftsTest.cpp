// The key hunt and the gift, played through the chore loop as the home scene assembles it:
// one key roll per chore, the keys screen paying one key or the video's keys, no keys screen
// over a chore that is over, and the gift's reveal, video claim and payout.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "TestWorld.h"
#include "content/keys/KeyHider.h"
#include "engine/backend/EngineSystems.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SimulatedAds.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/SavedKeys.h"
#include "game/economy/CoinAnim.h"
#include "game/fail/FailManager.h"
#include "game/gifts/GiftRaysAnimation.h"
#include "game/gifts/GiftRewardManager.h"
#include "game/keys/InteractableObject.h"
#include "game/keys/Interactee.h"
#include "game/keys/KeysManager.h"
#include "game/settings/RemoteVariables.h"
#include "game/support/ChoreLoop.h"

namespace {

constexpr float kVideoSeconds = 8.0f;  // long enough for a simulated video to play out
// The extra 0.05 s is about three frames at sixty a second, so a wait of this length ends clearly
// after the screen is due, not on the very frame where rounding would decide.
constexpr float kScreenDue = KeysManager::kOpenDelaySeconds + 0.05f;
// The count and the wait before closing run one after the other, so their times add up; the last
// 0.1 s is a margin for frame rounding.
constexpr float kClaimToClosed = KeysManager::kCountSeconds + KeysManager::kCloseAfterCountSeconds + 0.1f;

struct KeyHuntTest : ::testing::Test {
    TestWorld t;
    // Members are initialised in the order they are declared: the world first, then the loop built
    // in it, then the reference from KeysManager::Instance(). Moving keys above loop would ask for
    // the manager before the loop had built anything.
    ChoreLoop loop{t.world};
    KeysManager& keys = *KeysManager::Instance();
    // This cast is unchecked. It holds as long as the test world's platform has SimulatedAds for
    // its adverts, whose IsShowing and CloseEarly the tests need.
    eng::SimulatedAds& sdk = static_cast<eng::SimulatedAds&>(*eng::Platform::Of(t.world).ads);
    int byVideo = 0;

    void SetUp() override {
        RemoteVariables::Instance()->GetMoreKeys = "3";
        t.Seconds(1.5f);  // the first adverts load
        keys.ClaimedByVideo.Add([this] { ++byVideo; });
        loop.Enter();
    }
    // An object of the chore in play that may hide a key.
    InteractableObject& Hider(const char* name = "Prop") {
        // The object hangs under the chore in play, so a test that restarts the chore or moves on
        // must call this again for a new one. HideKey also gives the object its box collider, as
        // the KeyHunt test below asserts.
        eng::SceneObject& prop = t.world.scene.CreateObject(name, &loop.chore()->transform());
        prop.AddComponent<eng::MeshRenderer>(eng::Primitives::Box(glm::vec3(0.3f)), nullptr);
        return keys::HideKey(prop, 0.2f);
    }
    bool Shown() const { return keys.g_KeysScreen->activeInHierarchy(); }
    // Finds a key in the chore in play and waits for its screen.
    void FindKey() {
        // A forced 0 finds a key and a forced 1 misses. The next roll uses the value up, so the
        // chore must still have its roll unspent. The ASSERT at the end leaves only this helper on
        // failure; the calling test runs on.
        keys.ForcedRoll = 0;
        Hider().OnHit();
        t.Seconds(kScreenDue);
        ASSERT_TRUE(Shown());
    }
};

TEST_F(KeyHuntTest, TouchingThreeKeyObjectsInAChoreMakesOneRollAndTheNextChoreGetsItsOwn) {
    InteractableObject* hiders[] = {&Hider("A"), &Hider("B"), &Hider("C")};
    keys.ForcedRoll = 1;  // the chore's roll misses
    // The first touch spends the chore's roll on the forced 1. No key turns up, yet
    // IsKeyFoundForThisLevel becomes true: the flag says that the roll has been used, whatever it
    // gave.
    for (InteractableObject* h : hiders) h->OnHit();
    EXPECT_TRUE(InteractableObject::IsKeyFoundForThisLevel);
    EXPECT_TRUE(hiders[0]->IsAlreadyInteracted);
    keys.ForcedRoll = 0;  // would find a key, if a roll were made
    for (InteractableObject* h : hiders) h->OnHit();
    // ForcedRoll is an optional that a roll empties. Comparing it with 0 therefore fails if a roll
    // took the value, even one that opened no screen.
    EXPECT_EQ(keys.ForcedRoll, 0) << "a second roll was drawn in the same chore";
    t.Seconds(kScreenDue);
    EXPECT_FALSE(Shown());

    loop.PlayCurrentChore();
    loop.Seconds(3.0f);  // on to the next chore, which starts with its roll unspent
    EXPECT_FALSE(InteractableObject::IsKeyFoundForThisLevel);
    // The 0 forced in the previous chore is still waiting, so this touch finds a key without
    // setting it again, and the empty optional afterwards proves that the roll was made.
    InteractableObject& next = Hider();
    next.OnHit();
    EXPECT_FALSE(keys.ForcedRoll.has_value());
    EXPECT_TRUE(next.MyKey->activeSelf()) << "the found key rises out of its object";
    EXPECT_TRUE(next.MyKey->transform().IsChildOf(loop.chore()->transform()));
    t.Seconds(kScreenDue);
    EXPECT_TRUE(Shown());
}

TEST_F(KeyHuntTest, TheKeysScreenOpensThreeSecondsAfterTheFindOverThePausedChoreAndPaysOneKey) {
    keys.ForcedRoll = 0;
    Hider().OnHit();
    // The pause state begins with the find itself, while the chore goes on taking input until the
    // screen is really open. The two are separate switches, and the checks below follow both.
    EXPECT_TRUE(FailManager::Instance()->IsPauseState);
    // With a delay of 3 s, the two waits end 2.9 s and 3.05 s after the find, one on either side
    // of the opening.
    t.Seconds(KeysManager::kOpenDelaySeconds - 0.1f);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(loop.chore()->InputActive);
    t.Seconds(0.15f);
    ASSERT_TRUE(Shown());
    EXPECT_FALSE(loop.chore()->InputActive);
    EXPECT_EQ(keys.t_GetKeys->text, "Get 3");
    EXPECT_EQ(keys.t_Keys->text, "0");

    // The second claim must add nothing. The saved balance is 1 straight away, before any frame
    // runs; only the label takes kCountSeconds to count up from 0, which is why its text is read
    // after a wait.
    keys.ClaimKey();
    keys.ClaimKey();
    keys.Get3Keys();  // the one key is taken: no video
    EXPECT_FALSE(sdk.IsShowing());
    EXPECT_EQ(SavedKeys::Keys.Get(), 1);
    t.Seconds(KeysManager::kCountSeconds + 0.05f);
    EXPECT_EQ(keys.t_Keys->text, "1");
    t.Seconds(KeysManager::kCloseAfterCountSeconds);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(loop.chore()->InputActive);
    EXPECT_FALSE(FailManager::Instance()->IsPauseState);
    EXPECT_EQ(byVideo, 0);
    EXPECT_EQ(SavedKeys::Keys.Get(), 1);
}

TEST_F(KeyHuntTest, TheVideoPaysMoreKeysByVideoInPlaceOfTheOneAndARefusedVideoPaysNothing) {
    struct Case {
        const char* remote;
        bool watched;
        const char* label;
        int paid;
    } cases[] = {{"3", true, "Get 3", 3}, {"5", true, "Get 5", 5}, {"", true, "Get 3", 3}, {"3", false, "Get 3", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote);
        // Starting from 10 shows that the video's keys replace the single one: the first row must
        // end at 13, where 14 would mean that both had been paid.
        SavedKeys::Keys.Set(10);
        byVideo = 0;
        // The rows share one manager. Setting 3 again keeps the 5 of the second row from reaching
        // the third, whose empty remote text must give "Get 3".
        keys.MoreKeysByVideo = 3;
        RemoteVariables::Instance()->GetMoreKeys = c.remote;
        FailManager::Instance()->RetryChosen.Raise();  // a fresh copy of the chore, its roll unspent
        FindKey();
        EXPECT_EQ(keys.t_GetKeys->text, c.label);
        keys.Get3Keys();
        t.Seconds(1.0f);
        ASSERT_TRUE(sdk.IsShowing());
        if (!c.watched) sdk.CloseEarly();
        t.Seconds(kVideoSeconds);
        EXPECT_EQ(SavedKeys::Keys.Get(), 10 + c.paid);
        EXPECT_EQ(byVideo, c.watched ? 1 : 0);
        if (!c.watched) {
            EXPECT_TRUE(Shown()) << "both ways stay open";
            EXPECT_TRUE(keys.g_Claim->activeSelf());
            // After the refused video the balance is still 10, and the ordinary claim brings it to
            // 11. It also starts the count that the wait below needs before the screen can close.
            keys.ClaimKey();
            EXPECT_EQ(SavedKeys::Keys.Get(), 11);
        }
        t.Seconds(kClaimToClosed);
        EXPECT_FALSE(Shown());
    }
}

// The screen is due 3 s after the find; a chore that is over by then gets none over whatever
// shows instead, its failure watch is let go and the key is kept.
TEST_F(KeyHuntTest, AKeyFoundInAChoreThatIsOverBeforeItsScreenIsDueOpensNoScreen) {
    struct Case {
        const char* what;
        void (*end)(ChoreLoop&);
    } cases[] = {
        {"completed", [](ChoreLoop& l) { l.PlayCurrentChore(); }},
        {"left for home", [](ChoreLoop& l) { l.gm->ExitChores(); }},
        {"restarted", [](ChoreLoop&) { FailManager::Instance()->RetryChosen.Raise(); }},
    };
    // Nothing resets the balance between rows, so the expected number grows 1, 2, 3: the key is
    // saved although its screen never opens.
    int kept = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first row uses the chore entered in SetUp. A row that ended at home leaves none, so
        // the loop is entered again and given half a second for the chore to accept input.
        if (!loop.chore() || !loop.chore()->InputActive) {
            loop.Enter();
            loop.Seconds(0.5f);
        }
        ASSERT_NE(loop.chore(), nullptr);
        keys.ForcedRoll = 0;
        Hider().OnHit();
        // The chore ends 1 s after the find, with about 2 s of the delay left. The wait after it
        // runs to 4.05 s after the find, well past the moment when the screen would have opened.
        t.Seconds(1.0f);
        c.end(loop);
        t.Seconds(kScreenDue);
        EXPECT_FALSE(Shown());
        EXPECT_FALSE(FailManager::Instance()->IsPauseState);
        EXPECT_EQ(SavedKeys::Keys.Get(), ++kept);
        loop.Seconds(3.0f);
    }
}

TEST_F(KeyHuntTest, KeysHeldAtTheLimitStayThere) {
    // One below the limit, the five keys of the video would overflow a plain int sum. The balance
    // must stop at 2147483647, which the label shortens to 2.15B.
    SavedKeys::Keys.Set(INT_MAX - 1);
    RemoteVariables::Instance()->GetMoreKeys = "5";
    FindKey();
    keys.Get3Keys();
    t.Seconds(kVideoSeconds);
    EXPECT_EQ(SavedKeys::Keys.Get(), INT_MAX);
    t.Seconds(kClaimToClosed);
    EXPECT_EQ(keys.t_Keys->text, "2.15B");
}

TEST(KeyHunt, ATouchByAnInteracteeRollsAndOtherTouchesDoNot) {
    TestWorld t;
    eng::InstallEngineSystems(t.world, {false, {}});
    KeysManager& keys = *KeysManager::Instance();
    // The flag is static and outlives a world, so a roll spent in an earlier test of the same run
    // would block this one. There is no chore loop here to clear it.
    InteractableObject::IsKeyFoundForThisLevel = false;
    eng::SceneObject& prop = t.Make("Prop");
    prop.AddComponent<eng::MeshRenderer>(eng::Primitives::Box(glm::vec3(0.4f)), nullptr);
    InteractableObject& hider = keys::HideKey(prop, 0.2f);
    ASSERT_NE(prop.GetComponent<eng::BoxCollider>(), nullptr);
    ASSERT_TRUE(hider.MyKey);
    EXPECT_FALSE(hider.MyKey->activeSelf());

    eng::SceneObject& stranger = t.Make("Stranger");
    stranger.transform().SetPosition({0, 0, 5});
    // The stranger gets the same kind of trigger collider as the tip. The marker is then what
    // tells them apart, and a missed roll can't be put down to a missing contact.
    stranger.AddComponent<eng::BoxCollider>().SetTrigger(true);
    eng::SceneObject& tool = t.Make("Tool");
    tool.transform().SetPosition({0, 0, -5});
    eng::SceneObject& tip = t.Make("Tip", &tool.transform());
    keys::MarkKeyFinder(tool, 0.1f);
    tip.AddComponent<eng::BoxCollider>().SetTrigger(true);  // a part of the tool touches too
    // With the tool's own collider off, the touch has to come through the tip, which carries no
    // marker itself. The finder must therefore be looked up from the child to its parent.
    tool.GetComponent<eng::Collider>()->SetEnabled(false);

    keys.ForcedRoll = 0;
    stranger.transform().SetPosition({0, 0, 0});
    t.Frame(3);
    EXPECT_FALSE(hider.IsAlreadyInteracted) << "touched by something without the marker";
    tool.transform().SetPosition({0, 0, 0});
    t.Frame(3);
    EXPECT_TRUE(hider.IsAlreadyInteracted);
    EXPECT_TRUE(hider.MyKey->activeSelf());
    // Three frames are far less than the opening delay, so IsScreenOpen already counts the wait
    // between the find and the visible screen.
    EXPECT_TRUE(keys.IsScreenOpen());
}

struct GiftTest : ::testing::Test {
    TestWorld t;
    ChoreLoop loop{t.world};
    GiftRewardManager& gifts = *GiftRewardManager::Instance();
    eng::SimulatedAds& sdk = static_cast<eng::SimulatedAds&>(*eng::Platform::Of(t.world).ads);
    std::vector<int> added;
    int claimed = 0;

    void SetUp() override {
        t.Seconds(1.5f);
        loop.gm->CoinsAdded.Add([this](int coins) { added.push_back(coins); });
        gifts.ClaimedAGift.Add([this] { ++claimed; });
    }
    size_t FlyingCoins() const { return t.world.scene.FindObjectsOfType<CoinAnim>().size(); }
    // Frames until the video has paid, or kVideoSeconds have passed.
    void UntilPaid() {
        // At most 480 frames run, 8 s at sixty a second. Stopping on the frame of the payment lets
        // a test measure the collect screen's time from there.
        for (int frame = 0; frame < static_cast<int>(kVideoSeconds * 60.0f) && added.empty(); ++frame) t.Frame();
    }
};

TEST_F(GiftTest, TheButtonNeverShowsInTheFirstThreeChoresAndOnACoinTossAfter) {
    for (int level = 0; level <= 4; ++level) {
        SCOPED_TRACE(level);
        ChoreManager::Instance()->levelNo = level;
        std::set<bool> seen;
        // With a fair toss, forty tries miss one of the two outcomes less than once in a hundred
        // billion runs, so the set comparison is steady without a fixed seed.
        for (int i = 0; i < 40; ++i) {
            gifts.EnableGiftButton();
            seen.insert(gifts.g_RandomRewardGameplayButton->activeSelf());
        }
        const std::set<bool> expected = level <= 2 ? std::set<bool>{false} : std::set<bool>{false, true};
        EXPECT_EQ(seen, expected);
    }
}

// The button goes when a chore completes and comes back 2 s later if another chore follows;
// after the set's last the experience screen comes instead, and a gift opened then would
// land under it.
TEST_F(GiftTest, TheButtonComesBackAfterEachChoreThatMovesOnButNotAfterTheSetsLast) {
    ChoreManager::Instance()->levelNo = 6;
    SavedKeys::CurrLevel.Set(6);
    loop.Enter();
    for (int chore = 0; chore < 3; ++chore) {
        SCOPED_TRACE(chore);
        loop.PlayCurrentChore();
        // The forced toss would show the button and also acts as a probe: it is used up if another
        // chore follows, and still there after the third, where no toss may be made.
        gifts.ForcedToss = 1;
        t.Seconds(UI_Gameplay::kGoingOnSeconds + 0.05f);
        const bool last = chore == 2;
        EXPECT_EQ(gifts.ForcedToss.has_value(), last);
        EXPECT_EQ(gifts.g_RandomRewardGameplayButton->activeSelf(), !last);
        gifts.ForcedToss.reset();
        t.Seconds(1.0f);
    }
}

TEST_F(GiftTest, TheAmountIsAThousandTimesAMultiplierFromTheRemoteRange) {
    struct Case {
        const char* remote;
        std::set<int> amounts;
    } cases[] = {{"2,4", {2000, 3000, 4000}},
                 {"", {1000, 2000, 3000, 4000, 5000}},
                 {"3", {1000, 2000, 3000, 4000, 5000}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote);
        RemoteVariables::Instance()->GiftRewardsMultiplier = c.remote;
        std::set<int> seen, looks;
        // The range includes both ends: "2,4" gives 2000, 3000 and 4000. An empty text or one
        // without a comma falls back to 1 to 5. If those five are equally likely, sixty draws miss
        // one about once in 130000 runs.
        for (int i = 0; i < 60; ++i) {
            gifts.ShowRandomReward();
            seen.insert(gifts.rewardValue);
            looks.insert(gifts.CurrentSelectedReward);
            const size_t look = static_cast<size_t>(gifts.CurrentSelectedReward);
            EXPECT_TRUE(gifts.RewardScreens[look]->activeSelf());
            EXPECT_FALSE(gifts.RewardScreens[1 - look]->activeSelf());
            EXPECT_EQ(gifts.t_RewardText[look]->text, std::to_string(gifts.rewardValue) + " coins !");
            gifts.CloseScreen();
        }
        EXPECT_EQ(seen, c.amounts);
        EXPECT_EQ(looks.size(), gifts.RewardScreens.size());
    }
    EXPECT_TRUE(added.empty()) << "closing without the video pays nothing";
}

TEST_F(GiftTest, AClaimedGiftPaysOnceAndClosesTwoAndAHalfSecondsLater) {
    // Equal ends leave one possible multiplier, so the amount is known to be 3000.
    RemoteVariables::Instance()->GiftRewardsMultiplier = "3,3";
    gifts.ShowRandomReward();
    EXPECT_TRUE(FailManager::Instance()->IsPauseState);
    gifts.ClaimReward();
    gifts.ClaimReward();
    UntilPaid();
    gifts.ClaimReward();  // the reveal has paid: nothing more to claim
    EXPECT_EQ(added, std::vector<int>{3000});
    EXPECT_EQ(SavedKeys::Money.Get(), 3000);
    EXPECT_FALSE(gifts.g_RandomRewardGameplayButton->activeSelf());
    EXPECT_TRUE(gifts.g_CoinsCollectScreen->activeSelf());
    EXPECT_EQ(gifts.t_YouGot->text, "You got 3000 coins!");
    t.Frame();
    EXPECT_EQ(FlyingCoins(), static_cast<size_t>(GiftRewardManager::kFlyingCoins));
    // The payment was one frame ago, so these waits end just before and just after
    // kCollectSeconds.
    t.Seconds(GiftRewardManager::kCollectSeconds - 0.1f);
    EXPECT_EQ(claimed, 0);
    t.Seconds(0.2f);
    EXPECT_EQ(claimed, 1);
    EXPECT_FALSE(gifts.g_CoinsCollectScreen->activeSelf());
    EXPECT_FALSE(gifts.g_RewardScreenParent->activeSelf());
    EXPECT_FALSE(FailManager::Instance()->IsPauseState);
    EXPECT_EQ(FlyingCoins(), 0u) << "every coin removed itself";
}

TEST_F(GiftTest, AVideoThatEndsAfterTheRevealWasClosedPaysNothing) {
    gifts.ShowRandomReward();
    gifts.ClaimReward();
    // Closing the reveal does not stop the video, which plays on to its end; the payment must be
    // dropped at that point.
    gifts.CloseScreen();
    t.Seconds(kVideoSeconds);
    EXPECT_TRUE(added.empty());
    EXPECT_EQ(claimed, 0);
    EXPECT_EQ(SavedKeys::Money.Get(), 0);
}

TEST_F(GiftTest, AGiftPaidNearTheLimitHoldsTheBalanceThere) {
    // Ten below the limit is less than the smallest gift in the ranges above, 1000 coins, so the
    // sum passes the limit whatever multiplier is drawn.
    SavedKeys::Money.Set(INT_MAX - 10);
    gifts.ShowRandomReward();
    gifts.ClaimReward();
    UntilPaid();
    EXPECT_EQ(SavedKeys::Money.Get(), INT_MAX);
}

TEST(GiftRays, ThePulseBreathesWhileShownAndStartsAfreshEachShowing) {
    TestWorld t;
    eng::SceneObject& rays = t.Make("Rays");
    rays.AddComponent<GiftRaysAnimation>();
    t.Seconds(GiftRaysAnimation::kHalfSeconds);
    EXPECT_NEAR(rays.transform().localScale().x, GiftRaysAnimation::kPulseScale, 0.02f);
    EXPECT_FLOAT_EQ(rays.transform().localScale().z, 1.0f);
    t.Seconds(GiftRaysAnimation::kHalfSeconds);
    EXPECT_NEAR(rays.transform().localScale().x, 1.0f, 0.02f);
    // Hidden half way up, the pulse must begin again at 1. Had it carried on, the next half second
    // would bring it to its peak near 1.2 and not to 1.1.
    t.Seconds(0.5f);
    rays.SetActive(false);
    rays.SetActive(true);
    t.Seconds(0.5f);
    EXPECT_NEAR(rays.transform().localScale().x, 1.1f, 0.02f) << "half way up again from 1";
}

}  // namespace
