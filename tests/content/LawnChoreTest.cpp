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
