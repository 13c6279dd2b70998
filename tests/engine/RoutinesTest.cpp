/*
 * Checks how coroutines started on a component advance with the world's frames: when each kind of
 * wait resumes, what time scale does to timed waits, and what ends a routine early. StartRoutine
 * runs the body at once up to its first wait, and from there Frame or Seconds drives it. The
 * routines report through references to a test's locals, which therefore have to outlive them.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"

namespace {

struct Host : eng::Component {};

eng::Routine Sequence(std::vector<std::string>& log, eng::World& w) {
    log.push_back("start@" + std::to_string(w.time.frameCount));
    co_await eng::NextFrame{};
    log.push_back("next@" + std::to_string(w.time.frameCount));
    // A wait of 0 seconds still lasts until the next frame, while the EndOfFrame after it resumes
    // within the same one: next@1, zero@2, end@2.
    co_await eng::WaitSeconds{0.0f};
    log.push_back("zero@" + std::to_string(w.time.frameCount));
    co_await eng::EndOfFrame{};
    log.push_back("end@" + std::to_string(w.time.frameCount));
}

eng::Routine Child(std::vector<std::string>& log) {
    log.push_back("child-in");
    co_await eng::NextFrame{};
    log.push_back("child-out");
}

eng::Routine Parent(std::vector<std::string>& log) {
    co_await Child(log);
    log.push_back("parent-after");
}

}  // namespace

TEST(Routines, WaitsResumeOnLaterFramesOnly) {
    TestWorld t;
    std::vector<std::string> log;
    auto& host = t.Make("h").AddComponent<Host>();
    host.StartRoutine(Sequence(log, t.world));
    EXPECT_EQ(log, (std::vector<std::string>{"start@0"}));
    t.Frame(3);
    EXPECT_EQ(log, (std::vector<std::string>{"start@0", "next@1", "zero@2", "end@2"}));
}

TEST(Routines, SecondsFollowTimeScaleButRealSecondsDoNot) {
    TestWorld t;
    auto& host = t.Make("h").AddComponent<Host>();
    bool game = false, real = false;
    // The flag is a parameter and not a capture: the lambda object is gone after this statement,
    // while parameters live in the coroutine's own frame.
    host.StartRoutine([](bool& flag) -> eng::Routine {
        co_await eng::WaitSeconds{0.5f};
        flag = true;
    }(game));
    host.StartRoutine([](bool& flag) -> eng::Routine {
        co_await eng::WaitRealSeconds{0.5f};
        flag = true;
    }(real));
    t.world.time.timeScale = 0.0f;
    t.Seconds(1.0f);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    t.world.time.timeScale = 1.0f;
    t.Seconds(0.6f);
    EXPECT_TRUE(game);
}

TEST(Routines, StopWithTheirComponentAndNest) {
    TestWorld t;
    std::vector<std::string> log;
    auto& obj = t.Make("h");
    auto& host = obj.AddComponent<Host>();
    host.StartRoutine(Parent(log));
    t.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"child-in", "child-out", "parent-after"}));

    int ticks = 0;
    auto forever = [](int& n) -> eng::Routine {
        for (;;) {
            ++n;
            co_await eng::NextFrame{};
        }
    };
    host.StartRoutine(forever(ticks));
    t.Frame(2);
    // One tick came from StartRoutine itself and one from each of the two frames.
    EXPECT_EQ(ticks, 3);
    obj.SetActive(false);  // disabling stops them
    t.Frame(2);
    EXPECT_EQ(ticks, 3);
    obj.SetActive(true);
    host.StartRoutine(forever(ticks));
    t.scene().Destroy(obj);
    t.Frame(2);
    // The second routine ticked once when started and lost its object before a frame ran. The
    // first did not come back with SetActive(true), or the count would be higher.
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(t.world.routines.Count(), 0u);
}

TEST(Routines, ARoutineMayStopItselfOrThrow) {
    TestWorld t;
    eng::LogCapture captured;
    auto& obj = t.Make("h");
    auto& host = obj.AddComponent<Host>();
    int after = 0;
    host.StartRoutine([](eng::SceneObject& o, int& n) -> eng::Routine {
        co_await eng::NextFrame{};
        o.SetActive(false);  // stops this very routine from inside
        // Stopping does not cut the body short: it runs on to its next co_await, so this increment
        // happens and the second does not.
        ++n;
        co_await eng::NextFrame{};
        ++n;
    }(obj, after));
    t.Make("other").AddComponent<Host>().StartRoutine([]() -> eng::Routine {
        co_await eng::NextFrame{};
        throw std::runtime_error("broken routine");
    }());
    t.Frame(3);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(captured.Contains("broken routine"));
    EXPECT_EQ(t.world.routines.Count(), 0u);
}
