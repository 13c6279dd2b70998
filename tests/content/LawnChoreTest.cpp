// The lawn as its template builds it, mown through the on-screen joystick by injected
// touches: the finger presses the knob where the screen shows it and pushes it the way the
// screen shows the mower must go. Every layout mown to the end at 30 and 120 frames a second;
// only grass counts; the stick's ring, turning and hints; the keys screen takes it away.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "PaintChoreTestWorld.h"
#include "content/chores/LawnChore.h"
#include "engine/ui/RectTransform.h"
#include "game/SavedKeys.h"
#include "game/chores/lawn/CharacterMovement.h"
#include "game/chores/lawn/GrassGen.h"
#include "game/chores/lawn/MobileInputController.h"
#include "game/chores/roaming/MovingObjectDog.h"
#include "game/keys/InteractableObject.h"
#include "game/keys/KeysManager.h"

namespace {

constexpr int kLayouts = 3;

struct LawnPlay {
    PaintChoreTestWorld& w;
    GrassGen& chore;
    MobileInputController* stick = nullptr;
    float frameSeconds;

    explicit LawnPlay(PaintChoreTestWorld& world, float fps = 60.0f)
        : w(world), chore(w.Place<GrassGen>(content::BuildLawnChore, {4, 0, -3})), frameSeconds(1.0f / fps) {
        chore.PlayedTask = CHORES_TASK::LAWN_MOVER;
        chore.StartGame();
        chore.InputActive = true;
        stick = chore.sceneObject().GetComponentInChildren<MobileInputController>(true);
        Frames(1);
    }
    eng::Input& in() { return w.t.world.input; }
    void Frames(int n) { w.t.world.StepFrames(n, frameSeconds); }
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s / frameSeconds))); }
    glm::vec2 StickCentre() const {
        std::array<glm::vec2, 4> c;
        stick->Background->GetScreenCorners(c);
        return (c[0] + c[2]) * 0.5f;
    }
    float StickReach() const {
        std::array<glm::vec2, 4> ring, knob;
        stick->Background->GetScreenCorners(ring);
        stick->Knob->GetScreenCorners(knob);
        return 0.5f * ((ring[2].x - ring[0].x) - (knob[2].x - knob[0].x));
    }
    void Press() {
        in().InjectPointerDown(StickCentre());
        Frames(1);
    }
    void Push(glm::vec2 push) { in().InjectPointerMove(StickCentre() + push * StickReach()); }
    void Release() {
        in().InjectPointerUp(StickCentre());
        Frames(1);
    }
    // Presses the knob and holds it pushed `push` (a share of its travel each way) for `seconds`.
    void Hold(glm::vec2 push, float seconds) {
        Press();
        Push(push);
        Seconds(seconds);
        Release();
    }
    glm::vec2 OnScreen(glm::vec3 world) const { return glm::vec2(w.cam->WorldToScreenPoint(world)); }
    // With the knob held: pushes it the way the screen shows from the mower to `world`.
    void PushToward(glm::vec3 world) {
        const glm::vec2 way = OnScreen(world) - OnScreen(chore.mover->transform().position());
        if (glm::length(way) > 1.0f) Push(0.9f * glm::normalize(way));
    }
    glm::vec3 MowerAt() const { return chore.mover->transform().localPosition(); }
    float Yaw() const {
        const glm::vec3 f = chore.mover->transform().forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
    glm::vec3 ViewPoint(glm::vec3 local) const { return chore.view->transform().TransformPoint(local); }

    // Mows as a player would, in lanes a deck wide, up one and down the next: toward the
    // first uncut tuft in that order. Held up (a bed or the dog in the way), the mower goes
    // aside for a moment, to the right of its way one time and to the left the next.
    void MowAll(float maxSeconds) {
        const GrassField& field = chore.field();
        std::vector<int> order(static_cast<size_t>(field.bladeCount()));
        for (int b = 0; b < field.bladeCount(); ++b) order[static_cast<size_t>(b)] = b;
        const auto lane = [&](int b) { return static_cast<int>(std::floor((field.BladePosition(b).x + 2.0f) / 0.6f)); };
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            if (lane(a) != lane(b)) return lane(a) < lane(b);
            const bool up = lane(a) % 2 == 0;
            return up ? field.BladePosition(a).z < field.BladePosition(b).z : field.BladePosition(a).z > field.BladePosition(b).z;
        });
        Press();
        float stillFor = 0.0f, asideFor = 0.0f, side = 1.0f;
        glm::vec2 aside{0.0f};
        glm::vec3 last = MowerAt();
        for (float t = 0.0f; t < maxSeconds && field.uncutCount() > 0; t += frameSeconds) {
            std::erase_if(order, [&](int b) { return field.IsCut(b); });
            const glm::vec2 way = OnScreen(BladeWorld(order.front())) - OnScreen(chore.mover->transform().position());
            if (asideFor > 0.0f)
                Push(aside);
            else if (glm::length(way) > 1.0f)
                Push(0.9f * glm::normalize(way));
            Frames(1);
            asideFor -= frameSeconds;
            stillFor = glm::distance(MowerAt(), last) < 0.3f * frameSeconds ? stillFor + frameSeconds : 0.0f;
            last = MowerAt();
            if (stillFor > 0.3f && glm::length(way) > 1.0f) {
                const glm::vec2 w = glm::normalize(way);
                aside = 0.9f * side * glm::vec2(w.y, -w.x);
                side = -side;
                asideFor = 0.4f;
                stillFor = 0.0f;
            }
        }
        Release();
    }
    // A tuft's middle, where the screen shows it.
    glm::vec3 BladeWorld(int blade) const {
        return chore.bush->transform().TransformPoint(chore.field().BladePosition(blade) +
                                                      glm::vec3(0.0f, 0.5f * GrassField::kLeafHeight, 0.0f));
    }
};

}  // namespace

TEST(LawnChore, MowingEveryLayoutByTheJoystickFinishesItAtAnyFrameRate) {
    for (const float fps : {30.0f, 120.0f}) {
        PaintChoreTestWorld w;  // one store: each play takes a layout not played yet
        std::set<int> sizes;    // the layouts differ in their blade counts
        for (int layout = 0; layout < kLayouts; ++layout) {
            LawnPlay p(w, fps);
            const int blades = p.chore.bush->transform().childCount();
            sizes.insert(blades);
            ASSERT_GT(blades, 200);
            EXPECT_EQ(p.chore.field().batch()->mesh->indices.size(),
                      static_cast<size_t>(blades * GrassField::kLeaves * 6))
                << "every tuft drawn";
            p.MowAll(60.0f);
            EXPECT_EQ(p.chore.moved, blades) << fps << " fps, play " << layout;
            EXPECT_EQ(p.w.reported, 1.0f) << "the last blade reports exactly 1";
            for (eng::Transform* blade : p.chore.bush->transform().children()) EXPECT_FALSE(blade->sceneObject().activeSelf());
            EXPECT_FALSE(p.chore.field().batch()->enabled()) << "nothing left to draw";
            p.chore.EndGame();
            p.Frames(1);
            EXPECT_FALSE(p.chore.view->activeSelf());
            EXPECT_FALSE(p.chore.spawn) << "the lawn copy goes with the chore";
            p.chore.transform().parent()->sceneObject().scene().Destroy(p.chore.transform().parent()->sceneObject());
            p.Frames(1);
        }
        EXPECT_EQ(sizes.size(), static_cast<size_t>(kLayouts)) << "every layout played";
    }
}

// Only grass counts: the mower driven round the bare strip in front of the lawn, into the
// fence, the beds and the gnome, cuts nothing and reports nothing; on the lawn every blade it
// counts is one it hid. Running into the dog sends the dog off to another spot.
TEST(LawnChore, OnlyGrassBladesCountAndTheDogWalksOffWhenTheMowerRunsIntoIt) {
    PaintChoreTestWorld w;
    LawnPlay p(w);
    p.Hold({-1.0f, 0.0f}, 1.0f);  // along the strip into the left bed and fence
    p.Hold({0.0f, -1.0f}, 0.5f);  // into the near fence
    p.Hold({1.0f, 0.0f}, 1.5f);   // all the way to the right bed
    EXPECT_EQ(p.chore.moved, 0);
    EXPECT_EQ(p.w.reported, -1.0f) << "nothing reported";

    // Back left a little, clear of the bed's end, and up the lawn.
    p.Hold({-1.0f, 0.0f}, 0.6f);
    p.Hold({0.0f, 1.0f}, 1.6f);
    ASSERT_GT(p.chore.moved, 0);
    EXPECT_EQ(std::count(p.w.ticks().begin(), p.w.ticks().end(), eng::HapticPattern::Medium), p.chore.moved)
        << "a tick a blade";
    int hidden = 0;
    for (eng::Transform* blade : p.chore.bush->transform().children()) hidden += blade->sceneObject().activeSelf() ? 0 : 1;
    EXPECT_EQ(p.chore.moved, hidden);
    EXPECT_EQ(p.chore.moved, p.chore.field().bladeCount() - p.chore.field().uncutCount());
    EXPECT_NEAR(p.w.reported, static_cast<float>(hidden) / static_cast<float>(p.chore.field().bladeCount()), 1e-6f);
    for (const char* solid : {"Ground", "Gnome", "Bed", "Picket"})
        EXPECT_TRUE(p.chore.view->transform().Find(solid)->sceneObject().activeSelf()) << solid;

    MovingObjectDog& dog = *p.chore.view->GetComponentInChildren<MovingObjectDog>();
    for (int frame = 0; frame < 900 && dog.IsMoving; ++frame) p.Frames(1);  // sent off on the way up, perhaps
    ASSERT_FALSE(dog.IsMoving);
    p.Press();
    for (int frame = 0; frame < 240 && !dog.IsMoving; ++frame) {
        p.PushToward(dog.moveObject->transform().position());
        p.Frames(1);
    }
    p.Release();
    EXPECT_TRUE(dog.IsMoving) << "the dog was told it was hit";
}

// The knob stays in its ring; a push along one axis drives without turning, a diagonal one
// turns the mower toward it; the joystick's up is away from the camera.
TEST(LawnChore, TheStickStaysInItsRingAndTurnsTheMowerOnlyForDiagonalPushes) {
    struct Case {
        const char* what;
        glm::vec2 push;       // share of the knob's travel, may be past the ring
        glm::vec2 stick;      // Horizontal, Vertical while held
        glm::vec2 way;        // the way the mower goes, along x and z
        float yaw;            // where it faces after a second
    };
    const float d = std::sqrt(0.5f);
    const Case cases[] = {
        {"straight up", {0, 1}, {0, 1}, {0, 1}, 0.0f},
        {"straight right", {1, 0}, {1, 0}, {1, 0}, 0.0f},
        {"up and right", {0.5f, 0.5f}, {0.5f, 0.5f}, {d, d}, 45.0f},
        {"up and left, past the ring", {-2, 2}, {-d, d}, {-d, d}, -45.0f},
    };
    for (const Case& c : cases) {
        PaintChoreTestWorld w;
        LawnPlay p(w);
        const glm::vec3 start = p.MowerAt();
        p.Press();
        p.Push(c.push);
        p.Frames(1);
        EXPECT_NEAR(p.stick->Horizontal, c.stick.x, 0.02f) << c.what;
        EXPECT_NEAR(p.stick->Vertical, c.stick.y, 0.02f) << c.what;
        EXPECT_LE(glm::length(p.stick->Knob->anchoredPosition), 0.5f * (p.stick->Background->size().x - p.stick->Knob->size().x) + 0.01f)
            << c.what << ": the knob stays on the ring";
        p.Seconds(0.3f);
        EXPECT_EQ(p.w.loop().clip().get(), p.w.LoopClip(MobileInputController::kLoopClip)) << c.what;
        EXPECT_GT(p.w.loop().volume(), 0.25f) << c.what << ": the mower runs while the stick is held";
        const glm::vec3 moved = p.MowerAt() - start;
        EXPECT_GT(glm::dot(glm::normalize(glm::vec2(moved.x, moved.z)), c.way), 0.99f) << c.what;
        p.Seconds(0.7f);  // against a bed or the fence by now: turning goes on
        p.Release();
        EXPECT_NEAR(p.Yaw(), c.yaw, 1.0f) << c.what;
        EXPECT_EQ(p.stick->Knob->anchoredPosition, glm::vec2(0.0f)) << c.what << ": back in the middle when let go";
        EXPECT_EQ(p.stick->Coordinate(), glm::vec2(0.0f)) << c.what;
        p.Frames(30);
        EXPECT_LT(p.w.loop().volume(), 0.05f) << c.what << ": and goes quiet when it is let go";
    }
}

// The same push held for the same time drives as far and turns as much at 30 and at 120
// frames a second.
TEST(LawnChore, TheSameDriveEndsInTheSamePlaceAtThirtyAndAHundredAndTwentyFps) {
    glm::vec3 at[2];
    float yaw[2];
    for (int i = 0; i < 2; ++i) {
        PaintChoreTestWorld w;
        LawnPlay p(w, i == 0 ? 30.0f : 120.0f);
        p.Hold({0.6f, 0.8f}, 0.5f);
        p.Hold({-0.8f, 0.3f}, 0.5f);
        at[i] = p.MowerAt();
        yaw[i] = p.Yaw();
    }
    EXPECT_LT(glm::distance(at[0], at[1]), 0.05f);
    EXPECT_NEAR(yaw[0], yaw[1], 1.0f);
}

// The keyboard drives the mower too, on any platform, and the stick wins while it is held.
TEST(LawnChore, TheArrowKeysDriveTheMowerWhenTheStickIsLeftAlone) {
    PaintChoreTestWorld w;
    LawnPlay p(w);
    const glm::vec3 start = p.MowerAt();
    p.in().InjectKey(eng::Key::Up, true);
    p.Seconds(0.5f);
    EXPECT_GT(p.MowerAt().z, start.z + 2.0f);
    const glm::vec3 keyed = p.MowerAt();
    p.Hold({1.0f, 0.0f}, 0.3f);  // the key still down: the stick drives
    EXPECT_GT(p.MowerAt().x, keyed.x + 1.0f);
    EXPECT_LT(p.MowerAt().z, keyed.z + 0.2f);
    p.in().InjectKey(eng::Key::Up, false);
}

// The hand shows how to drag on the first mow only; the arrows come back after 5 s without a
// touch, on every play.
TEST(LawnChore, TheHandShowsOnTheFirstMowOnlyAndTheArrowsReturnAfterFiveIdleSeconds) {
    PaintChoreTestWorld w;
    {
        LawnPlay p(w);
        EXPECT_TRUE(p.stick->Tut->activeSelf());
        EXPECT_TRUE(p.stick->TutArrow->activeSelf());
        p.Hold({0.0f, 1.0f}, 0.2f);
        EXPECT_FALSE(p.stick->Tut->activeSelf());
        EXPECT_FALSE(p.stick->TutArrow->activeSelf());
        EXPECT_TRUE(SavedKeys::MoverTut.HasKey());
        p.Seconds(4.8f);
        EXPECT_FALSE(p.stick->TutArrow->activeSelf());
        p.Seconds(0.4f);
        EXPECT_TRUE(p.stick->TutArrow->activeSelf());
        p.chore.EndGame();
    }
    LawnPlay again(w);
    EXPECT_FALSE(again.stick->Tut->activeSelf());
    EXPECT_FALSE(again.stick->TutArrow->activeSelf());
    again.Seconds(5.2f);
    EXPECT_TRUE(again.stick->TutArrow->activeSelf());
}

// A key found on the lawn: the keys screen takes the joystick away while it shows and gives
// it back when it closes; a finger holding the stick when it opens lets go, so the mower
// stands still under the screen and does not drive on by itself after it.
TEST(LawnChore, TheKeysScreenTakesTheJoystickAwayWhileItShows) {
    PaintChoreTestWorld w;
    LawnPlay p(w);
    KeysManager& keys = *KeysManager::Instance();
    keys.ChoreStarted(p.chore);
    keys.ForcedRoll = 0;
    InteractableObject::IsKeyFoundForThisLevel = false;
    p.Press();
    p.Push({1.0f, 0.0f});  // along the strip in front of the lawn, to the right bed
    ASSERT_TRUE(keys.CanGetKey());
    keys.OpenScreen();
    p.Seconds(KeysManager::kOpenDelaySeconds + 0.1f);
    ASSERT_TRUE(keys.IsScreenOpen());
    EXPECT_FALSE(p.chore.myInputCanvas->sceneObject().activeSelf());
    EXPECT_FALSE(p.stick->IsDragging);
    const glm::vec3 under = p.MowerAt();
    p.in().InjectKey(eng::Key::Up, true);
    p.Seconds(0.5f);
    p.in().InjectKey(eng::Key::Up, false);
    EXPECT_EQ(p.MowerAt(), under) << "nothing drives under the screen";
    p.Release();

    keys.CloseScreen();
    p.Frames(2);
    EXPECT_TRUE(p.chore.myInputCanvas->sceneObject().activeSelf());
    EXPECT_TRUE(p.chore.InputActive);
    p.Seconds(0.5f);
    EXPECT_EQ(p.MowerAt(), under) << "the stick was let go";
    p.Hold({-1.0f, 0.0f}, 0.2f);
    EXPECT_LT(p.MowerAt().x, under.x - 0.5f);
}
