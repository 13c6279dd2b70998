/*
 * Drives an animator over a small box, lid and knob hierarchy and reads the poses back from the
 * transforms. Clips are built in code, with tracks that name their target by its path below the
 * animator's object. A test adds states and transitions first, then changes a parameter or asks
 * for a state, and steps frames so that the animator can act on it. No test picks a starting state
 * by hand: the first one added is where the animator begins.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "TestWorld.h"
#include "engine/anim/Animator.h"

namespace {

using eng::AnimationClip;
using eng::AnimatorCondition;

// A single key gives the same position at whatever time it is sampled, so a test using this clip
// sees only which state is active and how far a fade has come.
std::shared_ptr<AnimationClip> Hold(const char* path, glm::vec3 position) {
    auto clip = std::make_shared<AnimationClip>();
    clip->tracks.push_back({.path = path, .position = {{0.0f, position}}});
    return clip;
}

// Two keys, the second at `seconds`, which therefore also sets how long the clip is.
std::shared_ptr<AnimationClip> Move(const char* path, glm::vec3 from, glm::vec3 to, float seconds) {
    auto clip = std::make_shared<AnimationClip>();
    clip->tracks.push_back({.path = path, .position = {{0.0f, from}, {seconds, to}}});
    return clip;
}

// A box with a lid that has a knob, and an animator on the box.
struct Box {
    // The world has to stay the first member: the objects below are made from it in declaration
    // order, and it is destroyed after them.
    TestWorld t;
    eng::SceneObject& box = t.Make("Box");
    // A pointer where the others are references, because one test destroys the lid and points this
    // at a new one.
    eng::SceneObject* lid = &t.Make("Lid", &box.transform());
    eng::SceneObject& knob = t.Make("Knob", &lid->transform());
    eng::Animator& animator = box.AddComponent<eng::Animator>();

    glm::vec3 LidAt() const { return lid->transform().localPosition(); }
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

}  // namespace

TEST(Animator, SamplesBetweenKeysAndHoldsOrWrapsAtTheEnds) {
    Box b;
    auto clip = std::make_shared<AnimationClip>();
    // The tracks end at different times on purpose. The last position key makes the clip 3 s long,
    // while rotation stops at 1 s and holds 90 degrees from there on.
    clip->tracks.push_back({.path = "Lid",
                            .position = {{0.0f, {0, 0, 0}}, {1.0f, {10, 0, 0}}, {3.0f, {10, 20, 0}}},
                            .rotation = {{0.0f, glm::quat(1, 0, 0, 0)},
                                         {1.0f, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))}}});
    // The path goes through the lid to reach its child. The first scale key is at 1 s, so before
    // that the knob holds that key's scale of 1.
    clip->tracks.push_back({.path = "Lid/Knob", .scale = {{1.0f, glm::vec3(1)}, {2.0f, glm::vec3(3)}}});
    b.animator.AddState({.name = "Open", .clip = clip});
    b.animator.AddState({.name = "Spin", .clip = clip, .loop = true});
    b.animator.speed = 0.0f;  // hold each pose still so it can be read

    struct Case {
        const char* state;
        float normalizedTime;  // of the 3 s clip
        glm::vec3 lid;
        float lidDegrees;
        float knobScale;
    };
    const Case cases[] = {
        {"Open", 0.0f, {0, 0, 0}, 0.0f, 1.0f},
        {"Open", 0.5f / 3, {5, 0, 0}, 45.0f, 1.0f},
        {"Open", 1.5f / 3, {10, 5, 0}, 90.0f, 2.0f},
        {"Open", 1.0f, {10, 20, 0}, 90.0f, 3.0f},
        {"Open", 2.0f, {10, 20, 0}, 90.0f, 3.0f},     // past the end: the last key holds
        {"Spin", 1.25f, {7.5f, 0, 0}, 67.5f, 1.0f},   // a loop wraps: 3.75 s is 0.75 s
    };
    // At 1.5 s the lid is a quarter of the way from its 1 s key to its 3 s key, so y is 20 / 4 =
    // 5, while the knob is halfway from 1 to 3, which is 2. The looped case samples 0.75 s: x is
    // 7.5 and the turn 67.5 degrees.
    for (const Case& c : cases) {
        const std::string what = std::string(c.state) + " at " + std::to_string(c.normalizedTime);
        b.animator.Play(c.state, 0, c.normalizedTime);
        b.t.Frame();
        ExpectNear(b.LidAt(), c.lid, what);
        EXPECT_NEAR(glm::degrees(glm::angle(b.lid->transform().localRotation())), c.lidDegrees, 0.01f) << what;
        EXPECT_NEAR(b.knob.transform().localScale().x, c.knobScale, 1e-4f) << what;
    }
}

TEST(Animator, CrossFadeBlendsFromThePoseTheTransformsHaveNow) {
    Box b;
    b.animator.AddState({.name = "Shut", .clip = Hold("Lid", {0, 0, 0})});
    b.animator.AddState({.name = "Up", .clip = Hold("Lid", {10, 0, 0})});
    // This frame puts the lid in the pose of "Shut", so the move that follows really departs from
    // what the animator last wrote.
    b.t.Frame();
    b.lid->transform().SetLocalPosition({0, 4, 0});  // something else moved it since

    b.animator.CrossFade("Up", 1.0f);
    EXPECT_TRUE(b.animator.IsInState("Up"));
    b.t.Seconds(0.5f);
    // Half of (0, 4, 0) and half of (10, 0, 0). A blend from the pose of "Shut" would give y = 0
    // instead of 2.
    ExpectNear(b.LidAt(), {5, 2, 0}, "halfway");
    // 1.1 s in all, just past the 1 s fade, so none of the old pose may be left.
    b.t.Seconds(0.6f);
    ExpectNear(b.LidAt(), {10, 0, 0}, "done");
}

TEST(Animator, ATriggerStartsATransitionOnceAndTheClipEndBringsItBack) {
    Box b;
    b.animator.AddState({.name = "Idle", .clip = Hold("Lid", {0, 0, 0})});
    b.animator.AddState({.name = "Wave", .clip = Move("Lid", {0, 0, 0}, {0, 1, 0}, 0.5f)});
    b.animator.AddTransition({.from = "Idle", .to = "Wave", .when = AnimatorCondition::Trigger("wave")});
    b.animator.AddTransition({.from = "Wave", .to = "Idle", .when = AnimatorCondition::ClipEnds()});

    b.animator.SetTrigger("wave");
    // No frame runs between setting and resetting, so the animator never gets to see the trigger.
    b.animator.ResetTrigger("wave");
    b.t.Frame();
    EXPECT_TRUE(b.animator.IsInState("Idle")) << "a reset trigger does nothing";

    b.animator.SetTrigger("wave");
    b.t.Frame();
    EXPECT_TRUE(b.animator.IsInState("Wave"));
    // 0.25 s into a 0.5 s clip is a normalized time of 0.5. The next 0.3 s carries it to 0.55 s,
    // past the end, which fires the transition back.
    b.t.Seconds(0.25f);
    EXPECT_NEAR(b.animator.normalizedTime(), 0.5f, 0.01f);
    b.t.Seconds(0.3f);
    EXPECT_TRUE(b.animator.IsInState("Idle")) << "back once the wave ended";
    // Long enough for another whole wave to begin if the trigger were still set.
    b.t.Seconds(1.0f);
    EXPECT_TRUE(b.animator.IsInState("Idle")) << "the trigger was used up";
}

TEST(Animator, ABoolHoldsAStateForAsLongAsItIsSet) {
    Box b;
    b.animator.AddState({.name = "Closed", .clip = Hold("Lid", {0, 0, 0})});
    b.animator.AddState({.name = "Open", .clip = Hold("Lid", {0, 3, 0})});
    b.animator.AddTransition({.from = "Closed", .to = "Open", .when = AnimatorCondition::Bool("open", true)});
    b.animator.AddTransition({.from = "Open", .to = "Closed", .when = AnimatorCondition::Bool("open", false)});
    // Several frames rather than one, so two transitions that kept undoing each other would have a
    // chance to show.
    b.t.Frame(3);
    EXPECT_TRUE(b.animator.IsInState("Closed")) << "an unset bool reads false";

    b.animator.SetBool("open", true);
    b.t.Frame(3);
    EXPECT_TRUE(b.animator.IsInState("Open"));
    ExpectNear(b.LidAt(), {0, 3, 0}, "open");

    b.animator.SetBool("open", false);
    // One frame is enough for both the switch and the new pose, since the transition asks for no
    // fade.
    b.t.Frame();
    EXPECT_TRUE(b.animator.IsInState("Closed"));
    ExpectNear(b.LidAt(), {0, 0, 0}, "closed");
}

TEST(Animator, TracksForMissingTransformsAreSkipped) {
    eng::LogCapture log;
    Box b;
    // The box has no "Hinge", so this track finds nothing. The lid track is added after it to show
    // that a missing target does not stop the tracks behind it, and the empty log that it is not
    // reported either.
    auto clip = Move("Hinge/Pin", {0, 0, 0}, {1, 1, 1}, 1.0f);
    clip->tracks.push_back({.path = "Lid", .position = {{0.0f, {2, 0, 0}}}});
    b.animator.AddState({.name = "Open", .clip = clip});
    b.t.Frame();
    ExpectNear(b.LidAt(), {2, 0, 0}, "the track that has a transform still plays");
    EXPECT_EQ(log.Text(), "");
}

TEST(Animator, ADestroyedChildIsLeftAloneAndARemadeOneIsFoundOnTheNextState) {
    Box b;
    b.animator.AddState({.name = "Open", .clip = Move("Lid", {0, 0, 0}, {0, 5, 0}, 1.0f)});
    b.t.Seconds(0.5f);
    b.t.scene().Destroy(*b.lid);
    b.t.Seconds(0.5f);  // the animator keeps running over the freed lid (the sanitizer build watches)

    // The old pointer is dangling by now, so it must be replaced before LidAt is called again.
    b.lid = &b.t.Make("Lid", &b.box.transform());
    b.t.Frame();
    // The state has run its full second, so an animator that had picked up the new lid would have
    // put it at y = 5. It still has the position it was made with.
    ExpectNear(b.LidAt(), {0, 0, 0}, "not adopted mid-state");
    b.animator.Play("Open", 0, 1.0f);
    b.t.Frame();
    ExpectNear(b.LidAt(), {0, 5, 0}, "found when the state is entered again");
}
