// Tween registry: values along the way and at the end, delays, loops, time scale, targets,
// pausing, update order, callbacks that change the registry, and no allocation per frame.
#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Tweens.h"
#include "engine/support/AllocationCount.h"

using eng::Ease;
using eng::LoopType;
using eng::TweenHandle;
using eng::Tweens;

namespace {

// Something for a tween to belong to.
struct Prop : eng::Object {};

// Works for any glm type with a static length() and an index operator, so vectors and quaternions
// alike. Quaternions are compared number by number: q and -q would fail here although they turn
// things the same way.
template <class V>
void ExpectNear(const V& actual, const V& expected) {
    for (int i = 0; i < V::length(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "component " << i;
}

// Passes the same step as scaled and as unscaled time, as if the time scale were 1.
void Step(Tweens& tweens, int frames, float dt) {
    for (int i = 0; i < frames; ++i) tweens.Update(dt, dt);
}

const glm::vec3 kUp(0.0f, 1.0f, 0.0f);
constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2.0f;

}  // namespace

TEST(Tweens, LinearTweenOfEachKindIsHalfwayAtHalfTime) {
    Tweens tweens;
    float number = 0.0f;
    glm::vec3 position(0.0f);
    glm::vec4 colour(0.0f);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    tweens.To(2.0f, 12.0f, 1.0f, [&](float v) { number = v; });
    tweens.To(glm::vec3(0.0f), glm::vec3(2.0f, 4.0f, -6.0f), 1.0f, [&](glm::vec3 v) { position = v; });
    tweens.To(glm::vec4(1, 0, 0, 1), glm::vec4(0, 0, 1, 0), 1.0f, [&](glm::vec4 v) { colour = v; });
    tweens.To(glm::quat(1, 0, 0, 0), glm::angleAxis(kQuarterTurn, kUp), 1.0f,
              [&](glm::quat v) { rotation = v; });

    tweens.Update(0.5f, 0.5f);

    // Halfway from 2 to 12 is 2 + 10 * 0.5 = 7.
    EXPECT_FLOAT_EQ(number, 7.0f);
    ExpectNear(position, glm::vec3(1.0f, 2.0f, -3.0f));
    ExpectNear(colour, glm::vec4(0.5f, 0.0f, 0.5f, 0.5f));
    ExpectNear(rotation, glm::angleAxis(kQuarterTurn / 2.0f, kUp));  // along the arc, still unit length

    tweens.Update(0.25f, 0.25f);  // turning at a steady rate: a normalised blend would be at 68.4 degrees
    ExpectNear(rotation, glm::angleAxis(kQuarterTurn * 0.75f, kUp));
}

// 0.7 + (0.1 - 0.7) is not 0.1 in floats, and slerp rounds: the last value must still be the end.
TEST(Tweens, LastUpdateSetsExactlyTheEndValueThenCompletesOnce) {
    const glm::quat turned = glm::angleAxis(2.5f, glm::normalize(glm::vec3(1.0f, 2.0f, 3.0f)));
    for (Ease ease : {Ease::Linear, Ease::InOutExpo, Ease::OutElastic, Ease::OutBounce, Ease::InOutBack}) {
        SCOPED_TRACE(static_cast<int>(ease));
        Tweens tweens;
        float number = 0.0f;
        glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
        std::vector<float> atCompletion;
        // Created before the rotation tween and so updated before it: number already holds its
        // final value when the other tween's completion reads it.
        tweens.To(0.7f, 0.1f, 1.0f, [&](float v) { number = v; }).SetEase(ease);
        TweenHandle last = tweens.To(glm::quat(1, 0, 0, 0), turned, 1.0f, [&](glm::quat v) { rotation = v; })
                               .SetEase(ease)
                               .OnComplete([&] { atCompletion.push_back(number); });

        // Three steps reach 0.9 s, just short of the end. Of the five that follow, the first
        // crosses 1 s and the other four would expose a second completion.
        Step(tweens, 3, 0.3f);
        EXPECT_TRUE(last.IsActive());
        EXPECT_TRUE(atCompletion.empty());
        Step(tweens, 5, 0.3f);

        // One entry means one completion, and its value shows that the setter had run with the end
        // value before the callback did.
        EXPECT_EQ(atCompletion, std::vector<float>{0.1f});
        EXPECT_EQ(number, 0.1f);
        EXPECT_EQ(rotation, turned);
        EXPECT_FALSE(last.IsActive());
        EXPECT_EQ(tweens.Count(), 0);
    }
}

TEST(Tweens, ZeroDurationJumpsToTheEndOnItsFirstUpdate) {
    Tweens tweens;
    std::vector<float> values;
    int completions = 0;
    tweens.To(0.0f, 5.0f, 0.0f, [&](float v) { values.push_back(v); }).OnComplete([&] { ++completions; });
    EXPECT_TRUE(values.empty());  // nothing happens before the registry's update

    Step(tweens, 3, 1.0f / 60.0f);

    // A single 5 means that the start value was not set on the way and that nothing was set again
    // in the two later updates.
    EXPECT_EQ(values, std::vector<float>{5.0f});
    EXPECT_EQ(completions, 1);
}

TEST(Tweens, DelayedTweenStartsFromWhereTheValueIsWhenTheDelayEnds) {
    Tweens tweens;
    float x = 0.0f;
    int sets = 0;
    // The start is read through the getter when the delay ends, not here, where x is still 0.
    tweens.ToFrom([&] { return x; }, [&](float v) { x = v; ++sets; }, 10.0f, 1.0f).SetDelay(1.0f);

    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(sets, 0);  // left alone during the delay
    x = 4.0f;            // something else moves it meanwhile
    tweens.Update(0.75f, 0.75f);  // 0.25 s past the delay: that time counts
    // 0.5 + 0.75 = 1.25 s have passed, 0.25 s of them after the delay. From 4 to 10 that gives 4 +
    // 6 * 0.25 = 5.5; a start read at creation would give 2.5.
    EXPECT_FLOAT_EQ(x, 5.5f);
    tweens.Update(0.75f, 0.75f);
    EXPECT_EQ(x, 10.0f);
}

// A 1 s tween from 0 to 1 stepped in 0.75 s frames, so every frame lands past a loop's end
// with some time over, which must carry into the next loop.
TEST(Tweens, LoopsRestartOrYoyoCarryLeftoverTimeAndCompleteOnceAfterTheLast) {
    // The frames fall at 0.75, 1.5, 2.25 and 3 s. Restart takes the part within the current loop:
    // 0.75, 0.5, 0.25. Yoyo runs its second loop backwards, which at 1.5 s is also 0.5. At exactly
    // 3 s a tween with three loops stops on its end value, an endless restart is back at 0, and an
    // endless yoyo is at its turning point, 1. With two yoyo loops the end lies at 2 s, so the
    // third frame stops at 0.
    const struct {
        const char* name;
        LoopType type;
        int count;
        Ease ease;
        std::vector<float> values;  // after each frame
        int completedAfter;         // frames; 0 for never
    } cases[] = {
        {"restart x3", LoopType::Restart, 3, Ease::Linear, {0.75f, 0.5f, 0.25f, 1.0f}, 4},
        {"yoyo x3", LoopType::Yoyo, 3, Ease::Linear, {0.75f, 0.5f, 0.25f, 1.0f}, 4},
        {"yoyo x2 ends at start", LoopType::Yoyo, 2, Ease::Linear, {0.75f, 0.5f, 0.0f}, 3},
        {"restart forever", LoopType::Restart, -1, Ease::Linear,
         {0.75f, 0.5f, 0.25f, 0.0f, 0.75f, 0.5f, 0.25f, 0.0f}, 0},
        {"yoyo forever", LoopType::Yoyo, -1, Ease::Linear,
         {0.75f, 0.5f, 0.25f, 1.0f, 0.25f, 0.5f, 0.75f, 0.0f}, 0},
        // Backwards means the curve played in reverse time: InQuad at 0.5 on the way back.
        {"yoyo eased", LoopType::Yoyo, 2, Ease::InQuad, {0.5625f, 0.25f, 0.0f}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tweens tweens;
        // -1 lies outside the tween's range, so a setter or callback that did not run would show
        // up in the checks.
        float value = -1.0f;
        float progress = -1.0f;
        int completions = 0;
        tweens.To(0.0f, 1.0f, 1.0f, [&](float v) { value = v; })
            .SetEase(c.ease)
            .SetLoops(c.count, c.type)
            .OnUpdate([&](float p) { progress = p; })
            .OnComplete([&] { ++completions; });

        for (size_t frame = 0; frame < c.values.size(); ++frame) {
            tweens.Update(0.75f, 0.75f);
            EXPECT_FLOAT_EQ(value, c.values[frame]) << "frame " << frame + 1;
            // OnUpdate reports progress before easing, and on the way back it runs down. In the
            // first frame of the eased case progress is 0.75 and the value 0.75 * 0.75 = 0.5625.
            EXPECT_FLOAT_EQ(eng::Evaluate(c.ease, progress), value) << "frame " << frame + 1;
            // Before the completing frame the count must be 0, and from that frame on exactly 1.
            const bool done = c.completedAfter != 0 && static_cast<int>(frame) + 1 >= c.completedAfter;
            EXPECT_EQ(completions, done ? 1 : 0) << "frame " << frame + 1;
        }
        const float last = value;
        Step(tweens, 4, 0.75f);
        if (c.completedAfter != 0) {
            EXPECT_EQ(completions, 1);
            EXPECT_EQ(value, last);  // nothing is set after completion
        }
    }
}

TEST(Tweens, TimeScaleZeroHoldsScaledTweensAndTheirDelaysButNotUnscaledOnes) {
    Tweens tweens;
    float scaled = -1.0f, unscaled = -1.0f;
    tweens.To(0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; }).SetDelay(0.5f);
    tweens.To(0.0f, 1.0f, 1.0f, [&](float v) { unscaled = v; }).SetDelay(0.5f).SetIgnoreTimeScale();

    // The first argument is scaled time and the second unscaled. Only the tween that ignores time
    // scale sees this second: 0.5 s of delay, then half of its run. Sixty rounded steps add up
    // inexactly, so it is checked with a tolerance.
    for (int i = 0; i < 60; ++i) tweens.Update(0.0f, 1.0f / 60.0f);  // one paused second
    EXPECT_EQ(scaled, -1.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);

    tweens.Update(0.75f, 0.0f);  // the scaled delay only runs now
    // 0.75 s of scaled time less the 0.5 s delay leaves 0.25. The unscaled step was 0, so the
    // other tween stays where it was.
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
}

TEST(Tweens, KillTargetStopsOnlyThatTargetsTweensAndCompletesThemIfAsked) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "complete" : "plain kill");
        Tweens tweens;
        Prop door, lamp;
        float doorX = 0.0f, doorY = 0.0f, lampX = 0.0f;
        int doorCompletions = 0;
        tweens.To(0.0f, 1.0f, 1.0f, [&](float v) { doorX = v; })
            .SetTarget(door.Id())
            .OnComplete([&] { ++doorCompletions; });
        // The delay of 5 s keeps this one waiting when the kill comes after 0.5 s, so both a
        // running and a waiting tween are covered.
        tweens.To(0.0f, 2.0f, 1.0f, [&](float v) { doorY = v; }).SetTarget(door.Id()).SetDelay(5.0f);
        tweens.To(0.0f, 1.0f, 1.0f, [&](float v) { lampX = v; }).SetTarget(lamp.Id());
        tweens.Update(0.5f, 0.5f);

        tweens.KillTarget(door.Id(), complete);
        EXPECT_FALSE(tweens.IsTweening(door.Id()));
        EXPECT_TRUE(tweens.IsTweening(lamp.Id()));
        EXPECT_EQ(doorX, complete ? 1.0f : 0.5f);
        EXPECT_EQ(doorY, complete ? 2.0f : 0.0f);  // completing one still in its delay sets its end too
        EXPECT_EQ(doorCompletions, complete ? 1 : 0);

        // A further update shows that the door's tweens are really gone, while the lamp's goes on
        // from 0.5 to 0.75.
        tweens.Update(0.25f, 0.25f);
        EXPECT_EQ(doorX, complete ? 1.0f : 0.5f);
        EXPECT_FLOAT_EQ(lampX, 0.75f);
        EXPECT_EQ(doorCompletions, complete ? 1 : 0);
    }
}

TEST(Tweens, TweenDiesSilentlyWithItsTarget) {
    Tweens tweens;
    auto prop = std::make_unique<Prop>();
    // The id is copied out because the prop is destroyed below, and the registry is still asked
    // about it afterwards.
    const eng::ObjectId id = prop->Id();
    int sets = 0, completions = 0;
    TweenHandle tween = tweens.To(0.0f, 1.0f, 1.0f, [&](float) { ++sets; })
                            .SetTarget(id)
                            .OnComplete([&] { ++completions; });
    tweens.Update(0.5f, 0.5f);
    ASSERT_EQ(sets, 1);

    prop.reset();

    // No update has run since the prop died, so these answers must notice the dead target by
    // themselves and not wait for the next frame.
    EXPECT_FALSE(tweens.IsTweening(id));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(tweens.Count(), 0);
    tween.Kill(true);  // completing a tween of a dead target calls nothing either
    tweens.Update(1.0f, 1.0f);
    EXPECT_EQ(sets, 1);
    EXPECT_EQ(completions, 0);
}

TEST(Tweens, PausedTweensHoldTheirPlaceUntilResumed) {
    Tweens tweens;
    Prop prop;
    float byHandle = 0.0f, byTarget = 0.0f;
    TweenHandle handled = tweens.To(0.0f, 1.0f, 1.0f, [&](float v) { byHandle = v; });
    tweens.To(0.0f, 1.0f, 1.0f, [&](float v) { byTarget = v; }).SetTarget(prop.Id());
    tweens.Update(0.25f, 0.25f);

    handled.Pause();
    tweens.PauseTarget(prop.Id());
    // Left running, these 0.75 s would carry both tweens from 0.25 to their end. After resuming,
    // one step of 0.25 must lead to 0.5, with none of the paused time made up.
    Step(tweens, 3, 0.25f);
    EXPECT_FLOAT_EQ(byHandle, 0.25f);
    EXPECT_FLOAT_EQ(byTarget, 0.25f);
    EXPECT_TRUE(handled.IsActive());
    EXPECT_TRUE(tweens.IsTweening(prop.Id()));

    handled.Resume();
    tweens.ResumeTarget(prop.Id());
    tweens.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(byHandle, 0.5f);
    EXPECT_FLOAT_EQ(byTarget, 0.5f);
}

TEST(Tweens, TweensUpdateInTheOrderTheyWereCreated) {
    Tweens tweens;
    std::vector<int> order;
    // Each tween writes its own number whenever its setter runs, so order records the sequence of
    // updates. Ten seconds is long enough for none of them to finish during the test.
    auto make = [&](int name, float delay) {
        return tweens.To(0.0f, 1.0f, 10.0f, [&order, name](float) { order.push_back(name); }).SetDelay(delay);
    };
    make(1, 0.5f);  // starts later than the others but keeps its place
    TweenHandle second = make(2, 0.0f);
    make(3, 0.0f);
    tweens.Update(1.0f, 1.0f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));

    second.Kill();
    // A tween made after a kill goes to the back: 4 must come after 3 and not take the place that
    // 2 left.
    make(4, 0.0f);
    order.clear();
    tweens.Update(1.0f, 1.0f);
    EXPECT_EQ(order, (std::vector<int>{1, 3, 4}));
}

TEST(Tweens, CallbacksMayCreateAndKillTweens) {
    Tweens tweens;
    std::vector<std::string> calls;
    // Declared before the first tween so that its callback can capture it by reference; the handle
    // is filled in below, before the first update runs.
    TweenHandle victim;
    bool first = true;
    tweens.To(0.0f, 1.0f, 10.0f, [&](float) {
        calls.push_back("killer");
        if (!first) return;
        first = false;
        // The victim was created after this tween, so its turn in the current update is still to
        // come, and the kill must already hold by then.
        victim.Kill();
        // Enough new tweens that the registry's list must grow while this callback runs.
        for (int i = 0; i < 100; ++i) {
            // The loop counter is captured by value, since it is gone by the time this setter
            // runs. Only the first of the hundred reports, which keeps the expected list short.
            tweens.To(0.0f, 1.0f, 10.0f, [&calls, i](float) {
                if (i == 0) calls.push_back("newborn");
            });
        }
    });
    victim = tweens.To(0.0f, 1.0f, 10.0f, [&](float) { calls.push_back("victim"); });
    int selfKilledUpdates = 0;
    TweenHandle selfKiller;
    // The handle is declared on a line of its own because the setter refers to it. Killing a tween
    // from its own setter must also suppress the OnUpdate that would follow in the same step.
    selfKiller = tweens.To(0.0f, 1.0f, 10.0f, [&](float) { selfKiller.Kill(); }).OnUpdate([&](float) {
        ++selfKilledUpdates;  // its setter killed it first
    });

    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"killer"}));  // the newborns wait for the next update
    // The killer and its 100 new tweens are left; the victim and the self-killer no longer count.
    EXPECT_EQ(tweens.Count(), 101);
    EXPECT_EQ(selfKilledUpdates, 0);

    calls.clear();
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"killer", "newborn"}));
}

TEST(Tweens, CompletionCallbacksMayStartTheNextTweenOrClearEverything) {
    Tweens tweens;
    Prop prop;
    float x = 0.0f;
    int backCompletions = 0;
    // The common chain: out, then back again from the completion.
    tweens.To(0.0f, 1.0f, 0.5f, [&](float v) { x = v; }).SetTarget(prop.Id()).OnComplete([&] {
        // This tween has the same target as the one being completed, so a kill that looked for the
        // target's tweens again after the callback would take it too.
        tweens.To(1.0f, 0.0f, 0.5f, [&](float v) { x = v; })
            .SetTarget(prop.Id())
            .OnComplete([&] { ++backCompletions; });
    });
    tweens.KillTarget(prop.Id(), true);  // completing spares the tween the completion starts
    EXPECT_EQ(x, 1.0f);
    EXPECT_TRUE(tweens.IsTweening(prop.Id()));
    // Two steps of 0.25 s cover the whole way back, which began only when the completion callback
    // ran.
    Step(tweens, 2, 0.25f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(backCompletions, 1);

    int later = 0;
    // The 0.1 s tween ends in the next update and clears the registry while that update is still
    // going through it. The tween created after it must then not be called at all.
    tweens.To(0.0f, 1.0f, 0.1f, [](float) {}).OnComplete([&] { tweens.Clear(); });
    tweens.To(0.0f, 1.0f, 1.0f, [&](float) { ++later; });
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(tweens.Count(), 0);
}

TEST(Tweens, FailingCallbackIsLoggedAndDropsOnlyItsTween) {
    eng::LogCapture log;
    Tweens tweens;
    float other = 0.0f;
    TweenHandle failing = tweens.To(0.0f, 1.0f, 1.0f, [](float) { throw std::runtime_error("no lamp"); });
    tweens.To(0.0f, 1.0f, 1.0f, [&](float v) { other = v; });

    // The exception must not leave Update: the tween created after the failing one still gets its
    // step in the same call and reaches 0.5.
    tweens.Update(0.5f, 0.5f);

    EXPECT_TRUE(log.Contains("no lamp"));
    EXPECT_FALSE(failing.IsActive());
    EXPECT_FLOAT_EQ(other, 0.5f);
}

TEST(Tweens, UpdatingRunningTweensDoesNotAllocate) {
    Tweens tweens;
    Prop prop;
    // Given its full size up front, so that the setters only write to existing elements and add no
    // allocations of their own.
    std::vector<float> numbers(100);
    glm::vec3 position(0.0f);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    float progress = 0.0f;
    for (size_t i = 0; i < numbers.size(); ++i) {
        // Captures too big for std::function's inline buffer: a copy per update would show here.
        const float duration = 0.3f + 0.01f * static_cast<float>(i);
        tweens.To(0.0f, 1.0f, duration, [&numbers, i, scale = 2.0f](float v) { numbers[i] = v * scale; })
            .SetEase(i % 2 ? Ease::OutElastic : Ease::InOutBack)
            .SetLoops(-1, i % 3 ? LoopType::Yoyo : LoopType::Restart)
            .SetTarget(prop.Id());
    }
    tweens.To(glm::vec3(0.0f), glm::vec3(1.0f), 0.4f, [&](glm::vec3 v) { position = v; })
        .SetLoops(-1, LoopType::Yoyo);
    tweens.To(glm::quat(1, 0, 0, 0), glm::angleAxis(1.0f, kUp), 0.2f, [&](glm::quat v) { rotation = v; })
        .SetDelay(0.1f)
        .OnUpdate([&](float p) { progress = p; });  // finishes within the measured frames
    tweens.To(0.0f, 1.0f, 1.0f, [](float) {}).SetIgnoreTimeScale().Kill();
    // An update of no length runs before counting begins, so that anything done just once on a
    // first update is not measured.
    tweens.Update(0.0f, 0.0f);

    test::AllocationCount allocations;
    // One second in all. The looping tweens last from 0.3 to 1.29 s, so many of them pass a loop's
    // end while being counted, and the rotation tween starts after 0.1 s and finishes at 0.3 s.
    Step(tweens, 60, 1.0f / 60.0f);

    EXPECT_EQ(allocations.Count(), 0);
    // The 100 number tweens and the position tween loop for ever and remain; the rotation tween
    // has finished and the last one was killed.
    EXPECT_EQ(tweens.Count(), 101);
}
