/*
 * Plays the car wash through injected pointer input: how it starts, washing until the report
 * reaches 1 and the turn to the end view, and how the sponge follows a held finger. The fixture is
 * built afresh for each test and places the chore in its own world; Start must run before any
 * input, as it begins the game and steps one frame. Progress is read back from the world's
 * reported value, and the car's turning from its yaw.
 */
#include <gtest/gtest.h>

#include "PaintChoreTestWorld.h"
#include "content/chores/RoofAndCarChores.h"
#include "engine/core/Transform.h"
#include "game/chores/car/CarWashSystem.h"
#include "game/home/HomeSceneRefs.h"

namespace {

struct CarChore : ::testing::Test {
    PaintChoreTestWorld w;
    CarWashSystem& wash = w.Place<CarWashSystem>(content::BuildCarChore, {-8, 0, 14});

    void Start() {
        wash.StartGame();
        w.t.Frame();
    }
    float lift() const { return CarWashSystem::kRayLift * w.cam->screenSize().y; }
    float yaw() const { return eng::Transform::QuatToEuler(wash.myCarRotationScript->transform().rotation()).y; }
    // The remainder folds the difference into -180 to 180, so a yaw of 359 against a target of 1
    // is 2 degrees apart, not 358.
    float YawGap(float target) const { return std::abs(std::remainder(yaw() - target, 360.0f)); }
};

TEST_F(CarChore, StartingSetsTheCarTurningUnderTheWideCameraInOnePairOfLooks) {
    auto& hint = w.t.Make("HandHint");
    // Hidden beforehand, so finding it active later shows that the start turned it on.
    hint.SetActive(false);
    w.t.Make("Home").AddComponent<HomeSceneRefs>().g_HandsLoopTutorialGamePlay = &hint;
    Start();
    EXPECT_TRUE(hint.activeSelf());
    EXPECT_TRUE(wash.sceneObject().activeSelf());
    EXPECT_TRUE(wash.InputActive);
    EXPECT_TRUE(wash.myCarRotationScript->enabled());
    EXPECT_EQ(w.cam->fieldOfView, wash.DefaultCamFOV);
    ASSERT_GT(wash.carMesh->vertexCount(), 2050 + 1000);
    EXPECT_EQ(wash.vertCount(), wash.carMesh->vertexCount() - 2050);

    const auto* material = wash.car->material();
    // Dirty and clean looks pair up by index: the place where _TexA is found in the dirty list
    // must hold _TexB in the clean one.
    const auto looks = std::find(wash.dirty.begin(), wash.dirty.end(), material->GetTexture("_TexA"));
    ASSERT_NE(looks, wash.dirty.end());
    EXPECT_EQ(material->GetTexture("_TexB"), wash.clean[static_cast<size_t>(looks - wash.dirty.begin())]);

    const float before = yaw();
    w.t.Seconds(1.0f);
    EXPECT_NEAR(YawGap(before + wash.myCarRotationScript->degreesPerSecond), 0.0f, 0.5f);
}

TEST_F(CarChore, WashingTheTurningCarAllOverReportsItCleanAndTheEndCamTurnsItToFaceUs) {
    Start();
    for (int sweep = 0; sweep < 6 && w.reported < 1.0f; ++sweep) w.SweepOver(*wash.car, lift());
    EXPECT_EQ(w.reported, 1.0f);

    wash.CleanAll();
    for (const glm::vec4& c : wash.carMesh->colors) ASSERT_EQ(c, glm::vec4(1));

    wash.InputActive = false;
    wash.SetEndCam();
    EXPECT_FALSE(wash.myCarRotationScript->enabled());
    w.t.Seconds(0.6f);
    EXPECT_NEAR(YawGap(180.0f), 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(w.cam->fieldOfView, wash.FinalCamFOV);
    w.t.Seconds(1.0f);
    EXPECT_NEAR(YawGap(180.0f), 0.0f, 0.01f);  // the turntable stays off

    wash.EndGame();
    EXPECT_FALSE(wash.sceneObject().activeSelf());
    // CleanAll left every colour at 1, so this shows that the end resets the paint for another
    // play.
    for (const glm::vec4& c : wash.carMesh->colors) ASSERT_EQ(c, glm::vec4(0, 0, 0, 1));
}

// The ray starts a little above the finger, the sponge rides 0.1 off the paint lying flat on
// it, and the foam and the wash loop run while the finger is down.
TEST_F(CarChore, TheSpongeRidesOnThePaintAboveTheFingerAndFoamsWhileHeld) {
    Start();
    // The roof point is worked out once in world space, so the car must stand still while the
    // finger is held.
    wash.myCarRotationScript->SetEnabled(false);
    const glm::vec3 roofTop = wash.car->transform().TransformPoint({0.2f, 0.35f, 0.4f});
    // The finger sits below the roof point by the same number of pixels the ray is raised, so the
    // two cancel and the ray meets the roof point.
    const glm::vec2 finger = glm::vec2(w.cam->WorldToScreenPoint(roofTop)) - glm::vec2(0, lift());
    w.t.world.input.InjectPointerDown(finger);
    w.t.Seconds(1.0f);
    EXPECT_LT(glm::distance(wash.detect->transform().position(), roofTop), 0.01f);
    EXPECT_LT(glm::distance(wash.brush->transform().position(), roofTop + glm::vec3(0, CarWashSystem::kToolLift, 0)), 0.01f);
    EXPECT_LT(glm::distance(wash.brush->transform().up(), glm::vec3(0, 1, 0)), 1e-4f);
    EXPECT_TRUE(wash.myFoam->isPlaying());
    EXPECT_EQ(w.loop().clip().get(), w.LoopClip(CarWashSystem::kWashClip));
    EXPECT_GT(w.loop().volume(), 0.25f);
    EXPECT_GT(w.reported, 0.0f);

    w.t.world.input.InjectPointerUp(finger);
    w.t.Seconds(0.5f);
    EXPECT_FALSE(wash.myFoam->isPlaying());
    EXPECT_LT(w.loop().volume(), 0.1f);
    EXPECT_LT(glm::distance(wash.detect->transform().position(), wash.defPos), 0.01f);
}

}  // namespace
