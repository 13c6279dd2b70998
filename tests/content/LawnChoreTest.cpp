// The lawn as its template builds it, mown through the on-screen joystick by injected
// touches: pressed where the screen shows the knob and pushed toward the grass.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "PaintChoreTestWorld.h"
#include "content/chores/LawnChore.h"
#include "engine/ui/RectTransform.h"
#include "game/chores/lawn/CharacterMovement.h"
#include "game/chores/lawn/GrassGen.h"
#include "game/chores/lawn/MobileInputController.h"

namespace {

struct LawnPlay {
    PaintChoreTestWorld w;
    GrassGen& chore = w.Place<GrassGen>(content::BuildLawnChore, {4, 0, -3});
    MobileInputController* stick = nullptr;
    float frameSeconds;

    explicit LawnPlay(float fps = 60.0f) : frameSeconds(1.0f / fps) {
        chore.PlayedTask = CHORES_TASK::LAWN_MOVER;
        chore.StartGame();
        chore.InputActive = true;
        stick = chore.sceneObject().GetComponentInChildren<MobileInputController>(true);
        Frames(1);
    }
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
    // Presses the knob and holds it pushed `push` (a share of its travel each way) for `seconds`.
    void Hold(glm::vec2 push, float seconds) {
        eng::Input& in = w.t.world.input;
        in.InjectPointerDown(StickCentre());
        Frames(1);
        in.InjectPointerMove(StickCentre() + push * StickReach());
        Seconds(seconds);
        in.InjectPointerUp(StickCentre() + push * StickReach());
        Frames(1);
    }
    glm::vec3 MowerAt() const { return chore.mover->transform().localPosition(); }
};

}  // namespace

TEST(LawnChore, PushingTheStickUpDrivesTheMowerUpTheLawnAndCutsGrass) {
    LawnPlay p;
    const glm::vec3 start = p.MowerAt();
    p.Hold({0.0f, 1.0f}, 0.5f);
    EXPECT_TRUE(p.stick->IsDragging == false);
    EXPECT_GT(p.MowerAt().z, start.z + 1.5f);
    EXPECT_GT(p.chore.moved, 0);
}
