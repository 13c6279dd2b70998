// The missions as the home scene assembles them, on a fake clock: the offer of three in list
// order, the badge, claims with their rewards and pop-ups, the 24-hour refill, the refresh
// video and its 30-minute wait, what every kind counts, and stored values the game could not
// have written.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/SavedKeys.h"
#include "game/costumes/CostumeManager.h"
#include "game/missions/MissionKinds.h"
#include "game/missions/MissionManager.h"
#include "game/popups/PopupManager.h"
#include "game/support/ChoreLoop.h"

namespace {

using namespace std::chrono;
// The expected texts and times below are all worked out from this moment, 4 May 2026 at 09:00 UTC,
// such as "05/04/2026 09:30:00" for half an hour later.
const sys_seconds kStart = sys_days(year(2026) / 5 / 4) + hours(9);
constexpr float kVideoSeconds = 8.0f;  // long enough for a simulated video to play out

// A game world on a fake clock with shortcuts for driving its missions. Member order matters,
// since members are initialised in the order they are declared: the raw clock pointer is taken
// before the world receives the clock, and the manager is looked up only once the world and the
// loop exist.
struct MissionsWorld {
    std::unique_ptr<eng::FakeClock> made = std::make_unique<eng::FakeClock>(kStart);
    eng::FakeClock* clock = made.get();
    // The world's configuration takes ownership here and leaves `made` null, so tests move time
    // through `clock`, which still points at the same object.
    eng::World world{eng::WorldConfig{1, nullptr, std::move(made)}};
    ChoreLoop loop{world};
    MissionManager& missions = *MissionManager::Instance();
    MissionFeed& feed = missions.feed;

    // Starts the manager with the missions at `first` offered before the rest.
    void Begin(const std::vector<int>& first = {}) {
        // With no argument the stored order is left as it is, so a test can write its own order
        // before calling this.
        if (!first.empty()) {
            // The rest follow in ascending order, so {5} becomes 5,0,1,2,3,4,6 and so on, and each
            // index still occurs once.
            std::vector<int> order = first;
            for (int i = 0; i < static_cast<int>(missions.Missions.size()); ++i)
                if (std::find(first.begin(), first.end(), i) == first.end()) order.push_back(i);
            // The order has to be in place before the initialising delay runs out, because the
            // first offer is drawn from it.
            missions.CurrentMissionsListOrder(order);
        }
        // Half a second beyond the delay leaves room for the manager to finish. A failed assertion
        // here returns from this helper only, so the calling test still carries on.
        Seconds(MissionManager::kInitializeDelaySeconds + 0.5f);
        ASSERT_TRUE(missions.IsInitialized());
    }
    void Seconds(float s) { loop.Seconds(s); }
    // Finds a mission by its C++ type, so tests don't depend on where a kind stands in the list.
    // An absent kind fails the test without stopping it, and 0 is returned so that later lookups
    // still have a valid index.
    template <class Kind>
    int IndexOf() const {
        for (size_t i = 0; i < missions.Missions.size(); ++i)
            if (dynamic_cast<Kind*>(missions.Missions[i].get())) return static_cast<int>(i);
        ADD_FAILURE() << "no such kind";
        return 0;
    }
    // Returns a copy in offer order, so an earlier result can be compared after claims have
    // changed the offer.
    std::vector<int> Offered() const {
        std::vector<int> indices;
        for (const MissionScript* m : missions.CurrentMissions) indices.push_back(m->Index);
        return indices;
    }
    MissionScript& Mission(int index) { return *missions.Missions[static_cast<size_t>(index)]; }
    // A mission without a progress text gives a readable placeholder, so a wrong offer shows up as
    // a failed comparison and not as a null dereference.
    std::string Progress(int index) {
        const MissionScript& m = Mission(index);
        return m.t_ProgressPercentage ? m.t_ProgressPercentage->text : "(no row)";
    }
    bool BadgeShown() const { return missions.notificationObj->activeSelf(); }
    // Raises the click directly, so it first asserts that the button is there and active;
    // otherwise a test could claim something the player has no button for.
    void Claim(int index) {
        MissionScript& m = Mission(index);
        ASSERT_TRUE(m.ClaimButton && m.ClaimButton->sceneObject().activeSelf()) << m.MissionTitleKey << " shows no claim";
        m.ClaimButton->onClick.Raise();
    }
    // The kind is set before the event because the event carries no argument: listeners have to
    // read the current task from the game manager. No frame runs between the raises, so n chores
    // arrive at once.
    void Chores(int n, CHORES_TASK kind = CHORES_TASK::FLOOR_CLEANING) {
        loop.gm->currTask = kind;
        for (int i = 0; i < n; ++i) feed.CompletedAChore.Raise();
    }
    std::string Text(const std::string& key, const std::string& x = {}) const {
        return LocalizationManager::Instance()->GetText(key, x);
    }
};

TEST(Missions, AFreshInstallOffersTheFirstThreeInListOrderAndTheBadgeWaitsForAFinishedOne) {
    MissionsWorld w;
    w.Begin();
    EXPECT_EQ(w.Offered(), (std::vector<int>{0, 1, 2}));
    // Eight characters cover four entries, one more than is offered, which shows that the stored
    // order goes on past the missions on screen.
    EXPECT_EQ(SavedKeys::CurrentMissionsListOrder.Get().substr(0, 8), "0,1,2,3,");
    EXPECT_FALSE(w.BadgeShown());
    for (const auto& m : w.missions.Missions) {  // every title is in the language tables
        const std::string title = w.Text(m->MissionTitleKey);
        EXPECT_FALSE(title.empty() || title == m->MissionTitleKey) << m->MissionTitleKey;
    }
    ASSERT_TRUE(dynamic_cast<Mission1*>(&w.Mission(0)));
    w.Chores(12);  // all before the row looks again: the count stops at its goal
    w.Seconds(0.1f);
    EXPECT_EQ(w.Progress(0), "10/10");
    EXPECT_TRUE(w.BadgeShown());
    // The badge text is the number of missions ready to claim, not the number offered.
    EXPECT_EQ(w.missions.t_Notif->text, "1");
    EXPECT_TRUE(SavedKeys::IsMissionClaimAnimated(0).Get());
}

// Other tests raise the feed's events by hand; this one plays a real chore, so it fails if the
// loop stops reporting to the feed. Mission1 is at index 0 and therefore offered by default.
TEST(Missions, AChorePlayedThroughTheLoopReachesTheMissions) {
    MissionsWorld w;
    w.Begin();
    w.loop.Enter();
    w.loop.PlayCurrentChore();
    w.Seconds(3.0f);
    EXPECT_EQ(SavedKeys::Mission1CompletedChores.Get(), 1);
}

TEST(Missions, AClaimPaysAndStartsTheDayAfterWhichThreeReturnTogether) {
    MissionsWorld w;
    // Three kinds that finish through three different events, so that all can be claimable
    // together: ten chores, five full fills and one hygiene task.
    w.Begin({w.IndexOf<Mission1>(), w.IndexOf<Mission5>(), w.IndexOf<Mission9>()});
    const std::vector<int> first = w.Offered();
    w.Chores(10);
    for (int i = 0; i < 5; ++i) w.feed.CompletedAChoreFull.Raise(1.0f);
    w.feed.CompletedAHygieneTask.Raise();
    w.Seconds(0.1f);
    EXPECT_EQ(w.missions.t_Notif->text, "3");

    PopupManager& popups = *PopupManager::Instance();
    // Balances are read just before each claim and compared as differences, so whatever the player
    // earned earlier doesn't matter.
    const int coins = w.loop.gm->Coins();
    w.Claim(first[0]);
    // The reward is paid at the claim itself, while the pop-up is still open, and doesn't wait for
    // OK.
    EXPECT_EQ(w.loop.gm->Coins(), coins + 500);
    ASSERT_TRUE(popups.IsPopupOpen());
    EXPECT_EQ(popups.shown.back().title, w.Text("completed_mission"));
    EXPECT_EQ(popups.shown.back().message, w.Text("got_coins", "500"));
    EXPECT_EQ(w.missions.NumberOfMissionsAvailable(), 2);
    // Running frames with Seconds doesn't move the fake clock, so the claim still happens at
    // exactly kStart.
    EXPECT_EQ(SavedKeys::NextMissionTime.Get(), kStart + hours(24));
    w.Claim(first[0]);  // a second tap on a claimed mission pays nothing
    EXPECT_EQ(w.loop.gm->Coins(), coins + 500);
    EXPECT_EQ(w.Offered().size(), 3u) << "the row stays until its pop-up is answered";
    popups.OkayPopup();
    w.Seconds(0.5f);
    EXPECT_EQ(w.Offered(), (std::vector<int>{first[1], first[2]}));

    // One second off the 24 hours gives the 23:59:59 expected below.
    w.clock->Advance(seconds(1));
    w.Seconds(0.1f);
    EXPECT_TRUE(w.missions.g_NextMissionIn->activeSelf());
    EXPECT_EQ(w.missions.t_NextMissionIn->text, w.Text("mission_next_mission", "23:59:59"));

    // An hour passes so that a timer wrongly restarted by the later claims would end at 10:00:01
    // the next day and not at kStart plus 24 hours.
    w.clock->Advance(hours(1));
    const int keys = w.loop.gm->Keys();
    w.Claim(first[2]);  // one key
    EXPECT_EQ(w.loop.gm->Keys(), keys + 1);
    EXPECT_EQ(popups.shown.back().message, w.Text("got_key", "1"));
    popups.OkayPopup();
    w.Claim(first[1]);
    popups.ClosePopup();  // the cross takes the row away as OK does
    w.Seconds(0.5f);
    EXPECT_EQ(SavedKeys::NextMissionTime.Get(), kStart + hours(24)) << "only the first claim from three sets the timer";
    EXPECT_TRUE(w.Offered().empty());
    EXPECT_EQ(w.missions.missionObjsParent->transform().children().size(), 0u);

    // Set to the exact moment of the refill, which already counts as reached. All three come back
    // although they were claimed at different times.
    w.clock->Set(kStart + hours(24));
    w.Seconds(0.5f);
    EXPECT_EQ(w.missions.NumberOfMissionsAvailable(), 3);
    EXPECT_EQ(w.Offered().size(), 3u);
    for (int index : w.Offered()) EXPECT_TRUE(w.Mission(index).IsMissionAvailable());
    EXPECT_FALSE(w.missions.g_NextMissionIn->activeSelf());
}

TEST(Missions, AKeysRewardSaysKeyForOneAndKeysFromTwo) {
    const struct {
        float amount;
        const char* key;
        const char* shown;
    } cases[] = {{1.0f, "got_key", "1"}, {1.5f, "got_key", "1.5"}, {2.0f, "got_keys", "2"}, {5.0f, "got_keys", "5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        MissionsWorld w;
        // The reward is changed before Begin, so the row is built with the altered kind and
        // amount.
        MissionScript& first = *w.missions.Missions[0];
        first.missionRewardType = MissionRewardType::Keys;
        first.RewardAmount = c.amount;
        w.Begin();
        w.Chores(10);
        w.Seconds(0.1f);
        const int keys = w.loop.gm->Keys();
        w.Claim(0);
        // Only whole keys are paid: 1.5 adds 1 key, while the message still shows 1.5 and uses the
        // singular text.
        EXPECT_EQ(w.loop.gm->Keys(), keys + static_cast<int>(c.amount));
        EXPECT_EQ(PopupManager::Instance()->shown.back().message, w.Text(c.key, c.shown));
    }
}

// A claimed mission's row goes with its pop-up; when another pop-up took that one's place
// and it never answers, the row must not stay behind claimed and dead.
TEST(Missions, AClaimedRowWhosePopupWasReplacedDoesNotStayBehind) {
    MissionsWorld w;
    w.Begin();
    w.Chores(10);
    w.Seconds(0.1f);
    PopupManager& popups = *PopupManager::Instance();
    w.Claim(0);
    ASSERT_TRUE(popups.IsPopupOpen());
    // With both callbacks cleared, closing the pop-up tells the mission nothing, so the row can go
    // only if the missions notice for themselves during the half second that follows.
    popups.OkayCallback = nullptr;  // another owner takes the pop-up over and closes it
    popups.CancelCallback = nullptr;
    popups.ClosePopup();
    w.Seconds(0.5f);
    EXPECT_EQ(w.Offered(), (std::vector<int>{1, 2}));
    EXPECT_EQ(w.missions.missionObjsParent->transform().children().size(), 2u);
    // The two missions left are unfinished, so removing the claimed one must also take the badge
    // away.
    EXPECT_FALSE(w.BadgeShown());
}

TEST(Missions, StoredValuesTheGameCouldNotHaveWrittenAreDroppedOrReadAsNowWithOneLine) {
    {
        MissionsWorld w;
        // Only 3 and 0 survive: "abc" and the empty entry are no numbers, 99 and -1 are no valid
        // indices, and the second 3 is a repeat. The gaps are filled in list order, giving
        // 3,0,1,2,4 and so on.
        SavedKeys::CurrentMissionsListOrder.Set("3,abc,99,-1,3,,0");
        eng::LogCapture log;
        w.Begin();
        EXPECT_EQ(w.Offered(), (std::vector<int>{3, 0, 1}));
        // Five bad entries still make a single log line, so a damaged value can't flood the log.
        EXPECT_EQ(log.Count("CurrentMissionsListOrder"), 1) << log.Text();
        EXPECT_EQ(SavedKeys::CurrentMissionsListOrder.Get().substr(0, 10), "3,0,1,2,4,");
    }
    {
        MissionsWorld w;
        // Fewer than three available means a refill is pending, so the stored time is actually
        // needed.
        SavedKeys::NumberOfMissionsAvailable.Set(1);
        // Written as raw text through the preferences, since the typed key accepts only a time.
        w.world.prefs().SetString("NextMissionTime", "tomorrow, maybe");
        eng::LogCapture log;
        w.Begin();
        EXPECT_EQ(w.missions.NumberOfMissionsAvailable(), 3) << "an unreadable refill time is now: three at once";
        EXPECT_EQ(w.Offered().size(), 3u);
        EXPECT_EQ(log.Count("NextMissionTime"), 1) << log.Text();
    }
    {  // the date form the store's other date keys use, in UTC
        MissionsWorld w;
        // Month comes before day, so 4 May is stored as 05/04.
        w.missions.NextRefreshMissionsTime(kStart + minutes(30));
        EXPECT_EQ(w.world.prefs().GetString("NextRefreshMissionsTime"), "05/04/2026 09:30:00");
    }
}

// Unlocking every costume counts unlocked against all: with none to unlock there is nothing
// to divide by, and the mission is not offered rather than shown as a share of nothing.
TEST(Missions, AGoalOfNothingIsCompleteAndEveryCostumeWaitsForCostumes) {
    // A goal of zero gives a full share whatever the count, which avoids dividing by zero.
    EXPECT_EQ(MissionShare(0.0f, 0.0f), 1.0f);
    EXPECT_EQ(MissionShare(7.0f, 0.0f), 1.0f);
    EXPECT_EQ(MissionShare(1.0f, 4.0f), 0.25f);
    for (const CostumeTally tally : {CostumeTally{0, 0, false}, CostumeTally{1, 2, false}}) {
        MissionsWorld w;
        // The tally is replaced before Begin because it decides whether the mission can be offered
        // at all.
        w.feed.Costumes = [tally] { return tally; };
        const int every = w.IndexOf<Mission19>();
        w.Begin({every});
        w.Seconds(0.1f);
        if (tally.all == 0) {
            // The mission stands first in the order but is passed over, so the offer is filled
            // from the next three entries.
            EXPECT_EQ(w.Offered(), (std::vector<int>{0, 1, 2}));
        } else {
            EXPECT_EQ(w.Offered().front(), every);
            EXPECT_EQ(w.Progress(every), "1/2");
            EXPECT_FALSE(w.Mission(every).IsMissionClaimable);
        }
    }
}

// What each kind counts, raised through the feed the way the game raises it.
TEST(Missions, EachKindCountsWhatItsGoalNames) {
    using Act = std::function<void(MissionsWorld&)>;
    // The list is captured by value because the returned function runs long after this call's
    // parameter is gone.
    const auto fills = [](std::vector<float> list) {
        return [list](MissionsWorld& w) {
            for (float f : list) w.feed.CompletedAChoreFull.Raise(f);
        };
    };
    // The flag chooses which event announces the chore, so a case can send a hygiene kind through
    // the ordinary chore event and check that it isn't counted.
    const auto chores = [](std::vector<CHORES_TASK> kinds, bool hygiene) {
        return [kinds, hygiene](MissionsWorld& w) {
            for (CHORES_TASK k : kinds) {
                w.loop.gm->currTask = k;
                (hygiene ? w.feed.CompletedAHygieneTask : w.feed.CompletedAChore).Raise();
            }
        };
    };
    struct Case {
        const char* name;
        // A pointer to the lookup and not an index, because the index can be found only once the
        // case has its own world.
        int (MissionsWorld::*index)() const;
        Act act;
        const char* shown;
        bool claimable;
    };
    // Many cases sit on a boundary. Of 0.98, 0.99 and 1.0 the last two are perfect, giving 2/5; of
    // 0.79, 0.8, 0.89 and 0.9 only the middle two lie in the band, again 2/5. A room fill of 0.3
    // towards a goal of half the room reads 60%.
    const Case cases[] = {
        {"nine chores", &MissionsWorld::IndexOf<Mission1>, [](MissionsWorld& w) { w.Chores(9); }, "9/10", false},
        {"perfect is 0.99 up", &MissionsWorld::IndexOf<Mission5>, fills({0.98f, 0.99f, 1.0f}), "2/5", false},
        {"80 to under 90", &MissionsWorld::IndexOf<Mission10>, fills({0.79f, 0.8f, 0.89f, 0.9f}), "2/5", false},
        {"a baseball is not spray paint", &MissionsWorld::IndexOf<Mission14>,
         chores({CHORES_TASK::BASEBALL_PAINT, CHORES_TASK::SHOE_POLISH}, false), "1/2", false},
        {"a yard and shoes", &MissionsWorld::IndexOf<Mission14>, chores({CHORES_TASK::YARDIGN_PAINT, CHORES_TASK::SHOE_POLISH}, false),
         "2/2", true},
        {"ears and flossing as hygiene tasks", &MissionsWorld::IndexOf<Mission13>,
         chores({CHORES_TASK::EAR_HYGIENE, CHORES_TASK::TEETH__FLOSS_HYGIENE}, true), "2/2", true},
        {"teeth in a set are no hygiene task", &MissionsWorld::IndexOf<Mission13>,
         chores({CHORES_TASK::TEETH_HYGIENE}, false), "0/2", false},
        {"the stove twice", &MissionsWorld::IndexOf<Mission25>,
         chores({CHORES_TASK::STOVE_CLEANING, CHORES_TASK::IRONING, CHORES_TASK::STOVE_CLEANING}, false), "2/2", true},
        {"a wallpaper", &MissionsWorld::IndexOf<Mission2>, [](MissionsWorld& w) { w.feed.DecorationPurchased.Raise("Blue_WallPaper"); },
         "1/1", true},
        {"a wallpaper is no chair", &MissionsWorld::IndexOf<Mission3>,
         [](MissionsWorld& w) { w.feed.DecorationPurchased.Raise("Blue_WallPaper"); }, "0/1", false},
        {"coins add up", &MissionsWorld::IndexOf<Mission24>,
         [](MissionsWorld& w) {
             // The two amounts add up to 24999, which must read 99% and stay unclaimable: the text
             // may not reach 100% before the goal does.
             w.feed.CoinsAdded.Raise(20000);
             w.feed.CoinsAdded.Raise(4999);
         },
         "99%", false},
        {"the boy's chores as the girl", &MissionsWorld::IndexOf<Mission31>,
         [](MissionsWorld& w) {
             // Chosen before the chores are raised, because a chore counts for whoever is selected
             // when it is completed.
             SavedKeys::IsBoySelected.Set(false);
             w.Chores(2);
         },
         "0/10", false},
        {"the girl's chores", &MissionsWorld::IndexOf<Mission16>,
         [](MissionsWorld& w) {
             SavedKeys::IsBoySelected.Set(false);
             w.Chores(2);
         },
         "2/10", false},
        {"ten keys", &MissionsWorld::IndexOf<Mission7>, [](MissionsWorld& w) { w.loop.gm->Keys(10); }, "10/10", true},
        {"three hygiene videos", &MissionsWorld::IndexOf<Mission22>,
         [](MissionsWorld& w) {
             for (int i = 0; i < 3; ++i) w.feed.HygieneClaimedByVideo.Raise();
         },
         "3/3", true},
        {"the double experience video", &MissionsWorld::IndexOf<Mission26>, [](MissionsWorld& w) { w.feed.TappedOn2XMore.Raise(); },
         "100%", true},
        {"a costume from the wardrobe", &MissionsWorld::IndexOf<Mission4>,
         [](MissionsWorld& w) {
             // Raised on the wardrobe itself and not on the feed, so the case also covers the
             // connection from the wardrobe to the mission.
             CostumeManager* wardrobe = w.world.scene.FindObjectOfType<CostumeManager>(true);
             ASSERT_TRUE(wardrobe);
             wardrobe->SomethingPurchased.Raise("Astronaut");
         },
         "1/1", true},
        {"half the room", &MissionsWorld::IndexOf<Mission11>, [](MissionsWorld& w) { w.feed.RoomFill = [] { return 0.3f; }; }, "60%",
         false},
    };
    // Each case gets a fresh world, so no count or stored value carries over from the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MissionsWorld w;
        const int index = (w.*c.index)();
        w.Begin({index});
        c.act(w);
        // The row's text follows on a later frame, so a moment must pass between the act and
        // reading the progress.
        w.Seconds(0.1f);
        EXPECT_EQ(w.Progress(index), c.shown);
        EXPECT_EQ(w.Mission(index).IsMissionClaimable, c.claimable);
    }
}

TEST(Missions, AChoreSetWithinAMinuteCountsUpToSixtySecondsExactly) {
    // At 60 frames a second 3600 frames are exactly 60 seconds and still count, while 3606 are
    // 60.1 seconds and don't. Counting frames keeps the boundary exact.
    for (const auto& [frames, done] : {std::pair{3600, true}, std::pair{3606, false}}) {
        SCOPED_TRACE(frames);
        MissionsWorld w;
        const int fast = w.IndexOf<Mission12>();
        w.Begin({fast});
        w.loop.panel->sceneObject().SetActive(false);  // playing: the mission times in the background
        w.feed.StartedAChoreSet.Raise();
        w.loop.Frames(frames);
        w.feed.FinishedAChoreSet.Raise();
        EXPECT_EQ(SavedKeys::IsChoreSetTaskFinished(fast).Get() != 0, done);
    }
}

TEST(Missions, ThreeSkipsCountOnlyWithinOneSet) {
    MissionsWorld w;
    const int skips = w.IndexOf<Mission23>();
    w.Begin({skips});
    w.feed.SkippedAChore.Raise();  // before any set: not counted
    w.feed.StartedAChoreSet.Raise();
    w.feed.SkippedAChore.Raise();
    w.feed.SkippedAChore.Raise();
    w.feed.StartedAChoreSet.Raise();  // a new set starts the count again
    w.feed.SkippedAChore.Raise();
    w.feed.SkippedAChore.Raise();
    // Five skips have been raised by now, but only two belong to the current set, so the mission
    // is still open until the next one.
    EXPECT_EQ(SavedKeys::IsSkipped3TimesFinished(skips).Get(), 0);
    w.feed.SkippedAChore.Raise();
    EXPECT_EQ(SavedKeys::IsSkipped3TimesFinished(skips).Get(), 1);
}

TEST(Missions, TheRefreshVideoReshufflesKeepsProgressAndWaitsHalfAnHour) {
    MissionsWorld w;
    const int refreshed = w.IndexOf<Mission15>();
    // Index 0 is the chore-counting mission, whose three chores below show that progress outlives
    // the reshuffle.
    w.Begin({0, refreshed});
    w.Chores(3);
    ASSERT_TRUE(w.missions.b_RefreshMissions->interactable);
    const std::string before = SavedKeys::CurrentMissionsListOrder.Get();
    int raised = 0;
    w.missions.RefreshTheMissions.Add([&] { ++raised; });
    // This only starts the video; the reshuffle comes after it has played, so the frames below
    // must run before anything is checked.
    w.missions.ForceRefreshMissions();
    w.Seconds(kVideoSeconds);
    ASSERT_EQ(raised, 1);
    EXPECT_NE(SavedKeys::CurrentMissionsListOrder.Get(), before);
    EXPECT_EQ(w.Offered().size(), 3u);
    EXPECT_EQ(w.missions.missionObjsParent->transform().children().size(), 3u) << "the old rows are gone";
    EXPECT_EQ(SavedKeys::Mission1CompletedChores.Get(), 3);
    // The wait is measured on the fake clock, which the video's frames haven't moved, so it ends
    // exactly 30 minutes after kStart.
    EXPECT_EQ(SavedKeys::NextRefreshMissionsTime.Get(), kStart + minutes(30));
    // The refresh mission hears the refresh when it is on screen after it.
    const std::vector<int> now = w.Offered();
    // The new order is shuffled, so this mission may or may not be offered again; its saved flag
    // has to agree with whichever happened.
    EXPECT_EQ(SavedKeys::IsRefreshMissionsDone(refreshed).Get() != 0, std::find(now.begin(), now.end(), refreshed) != now.end());

    // 30:00 less 1:01 leaves the 28:59 expected on the button.
    w.clock->Advance(seconds(61));
    w.Seconds(0.1f);
    EXPECT_FALSE(w.missions.b_RefreshMissions->interactable);
    EXPECT_EQ(w.missions.t_RefreshMissions->text, w.Text("mission_next_video", "28:59"));
    w.missions.ForceRefreshMissions();  // too soon: no video, nothing changes
    w.Seconds(kVideoSeconds);
    EXPECT_EQ(raised, 1);

    // The exact end of the wait already enables the button, and its ordinary label replaces the
    // countdown.
    w.clock->Set(kStart + minutes(30));
    w.Seconds(0.1f);
    EXPECT_TRUE(w.missions.b_RefreshMissions->interactable);
    EXPECT_EQ(w.missions.t_RefreshMissions->text, w.Text("refresh_missions"));

}

}  // namespace
