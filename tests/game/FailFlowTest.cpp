// A chore lost in the loop as the home scene assembles it: the flow's answers to the failure
// watch (the "wrong" sound, the loop sound stopped under the fail screen and free again after
// either way out, the "Level_Failed" event).
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Platform.h"
#include "game/fail/FailManager.h"
#include "game/settings/RemoteVariables.h"
#include "game/sound/SoundManager.h"
#include "game/support/ChoreLoop.h"
#include "sound/SoundTestWorld.h"

namespace {

struct FailFlowTest : ::testing::Test {
    SoundTestWorld sound;
    TestWorld& t = sound.t;
    ChoreLoop loop{t.world};
    FailManager& fail = *FailManager::Instance();

    void SetUp() override {
        RemoteVariables::Instance()->IsFailStateEnabled = true;
        loop.gm->ChoreSystemParents[static_cast<size_t>(CHORES_TASK::FLOOR_CLEANING)]->settings->FailType = ChoreFailType::Mistakes;
        fail.ShowReward = [](std::function<void()> reward, std::string, std::function<void()> close) {
            reward();
            close();
        };
        loop.Enter();
        t.Tap({500, 500});  // the watch starts at the first touch
    }
    int Played(SFXSounds effect) const {
        const auto& records = sound.audio->records();
        return static_cast<int>(std::count_if(records.begin(), records.end(), [&](const auto& r) { return r.clip.get() == sound.Effect(effect); }));
    }
    void Lose() {
        for (int i = 0; i < 3; ++i) {
            fail.MakeMistake();
            t.Frame();
        }
        ASSERT_TRUE(fail.IsFailScreenOpen());
    }
    bool LoopSounds() {
        sound.manager->playSound(1, true, 0.5f);  // what a chore asks for as it is played
        loop.Frames(2);
        return sound.manager->myAudio->isPlaying() && !sound.manager->myAudio->mute();
    }
};

}  // namespace

TEST_F(FailFlowTest, MistakesSoundWrongAndALostChoreStopsTheLoopAndIsReported) {
    ASSERT_TRUE(LoopSounds());
    Lose();
    EXPECT_EQ(Played(SFXSounds::wrong), 3);
    EXPECT_FALSE(LoopSounds()) << "nothing loops under the fail screen";
    EXPECT_FALSE(loop.chore()->InputActive);
    const auto& events = static_cast<eng::FakeAnalytics&>(*eng::Platform::Get().analytics).events;
    const auto failed = std::find_if(events.begin(), events.end(), [](const auto& e) { return e.name == "Level_Failed"; });
    ASSERT_NE(failed, events.end());
    EXPECT_EQ(std::get<std::string>(failed->params.at("level")), "FLOOR_CLEANING");
}

TEST_F(FailFlowTest, EitherWayOutOfTheFailScreenLetsTheLoopSoundAgain) {
    for (const bool retry : {true, false}) {
        SCOPED_TRACE(retry ? "continue" : "give up");
        if (!retry) {
            loop.Enter();
            t.Tap({500, 500});
        }
        Lose();
        if (retry)
            fail.WatchVideoToContinue();
        else
            fail.NoThanks();
        t.Frame();
        EXPECT_FALSE(fail.IsFailScreenOpen());
        EXPECT_TRUE(LoopSounds());
        if (retry) {
            ASSERT_NE(loop.chore(), nullptr);
            EXPECT_TRUE(loop.chore()->InputActive);
        } else {
            EXPECT_EQ(loop.chore(), nullptr);  // home
            EXPECT_EQ(loop.gm->choreNo, 0);
        }
    }
}
