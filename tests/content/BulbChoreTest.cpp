// The bulb change: swiped out, swiped in and switched on by injected input; a swipe the wrong
// way does nothing; the bulb turns by the distance swiped at any frame rate, further per
// frame for a quicker swipe; the hint hand comes back after an idle spell.
#include <gtest/gtest.h>

#include "PaintChoreTestWorld.h"
#include "content/chores/GrillAndBulbChores.h"
#include "engine/core/Transform.h"
#include "game/chores/bulb/ChangeBulbGame.h"

namespace {

struct Bulb {
    PaintChoreTestWorld w;
    ChangeBulbGame& game = w.Place<ChangeBulbGame>(content::BuildBulbChore, {-5, 2, 8});

    Bulb() {
        game.StartGame();
        w.t.Frame();
    }
    eng::SceneObject& Turning() const { return game.CurrentGameComponent == 0 ? *game.g_OldBulb : *game.g_NewBulb; }
    float Along() const { return Turning().transform().localPosition().x; }
    glm::vec2 OnScreen(const eng::Transform& t) const { return glm::vec2(w.cam->WorldToScreenPoint(t.position())); }
    // One swipe across the bulb's glass: `dx` pixels over `frames` frames of `dt` seconds.
    void Swipe(float dx, int frames, float dt = 1.0f / 60.0f) {
        eng::Input& in = w.t.world.input;
        const glm::vec2 from = OnScreen(*Turning().transform().Find("Glass")) - glm::vec2(0.5f * dx, 0.0f);
        in.InjectPointerDown(from);
        w.t.world.StepFrames(1, dt);
        for (int i = 1; i <= frames; ++i) {
            in.InjectPointerMove(from + glm::vec2(dx * static_cast<float>(i) / static_cast<float>(frames), 0.0f));
            w.t.world.StepFrames(1, dt);
        }
        in.InjectPointerUp(from + glm::vec2(dx, 0.0f));
        w.t.world.StepFrames(1, dt);
    }
    void SwipeUntilStageChanges(float dx) {
        const int stage = game.CurrentGameComponent;
        for (int n = 0; n < 30 && game.CurrentGameComponent == stage; ++n) Swipe(dx, 20);
        ASSERT_NE(game.CurrentGameComponent, stage) << "the swipes finish the stage";
    }
    void Tap(glm::vec2 at) {
        w.t.world.input.InjectPointerDown(at);
        w.t.Frame();
        w.t.world.input.InjectPointerUp(at);
        w.t.Frame();
    }
};

TEST(BulbChore, SwipedOutSwipedInAndSwitchedOnItLightsTheNewBulb) {
    Bulb b;
    const float width = b.w.cam->screenSize().x;
    EXPECT_TRUE(b.game.g_Hand->activeSelf()) << "the hint shows at the start";
    EXPECT_FALSE(b.game.g_NewBulb->activeSelf());
    b.SwipeUntilStageChanges(-0.5f * width);
    EXPECT_FLOAT_EQ(b.w.reported, 0.405f);

    b.w.t.Seconds(ChangeBulbGame::kSlideInSeconds + 0.1f);  // the new bulb comes up into the socket
    EXPECT_NEAR(b.Along(), ChangeBulbGame::kNewBulbAt, 1e-4f);
    EXPECT_FALSE(b.game.g_OldBulb->activeSelf());
    EXPECT_FALSE(b.game.newBulbLight->enabled());
    b.SwipeUntilStageChanges(0.5f * width);
    EXPECT_FLOAT_EQ(b.w.reported, 0.805f);
    EXPECT_LT(b.Along(), 0.0f);
    EXPECT_FALSE(b.game.g_ChangeTheBulbText->activeSelf());

    b.Tap({0.5f * width, 0.5f * b.w.cam->screenSize().y});  // not the wire
    b.w.t.Seconds(2.0f);
    EXPECT_FLOAT_EQ(b.w.reported, 0.805f);
    b.Tap(b.OnScreen(*b.game.g_WireMove->transform().Find("Hang/Knob")));
    b.w.t.Seconds(1.6f);
    EXPECT_FLOAT_EQ(b.w.reported, 1.0f);
    EXPECT_TRUE(b.game.newBulbLight->enabled());
    EXPECT_TRUE(b.game.newBulbGlass->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(b.game.newBulbGlass->emissionColor, glm::vec4(1.0f));
    EXPECT_NEAR(glm::distance(b.game.g_WireMove->transform().localPosition(), glm::vec3(-0.05f, 0, 0)), 0.0f, 1e-4f);

    b.game.EndGame();
    EXPECT_FALSE(b.game.sceneObject().activeSelf());
    EXPECT_FALSE(b.game.InputActive);
}

// A swipe the other way leaves the bulb as it is, in both bulb stages.
TEST(BulbChore, SwipingTheWrongWayDoesNothingInEitherBulbStage) {
    Bulb b;
    const float width = b.w.cam->screenSize().x;
    for (const float wrongWay : {0.5f * width, -0.5f * width}) {
        SCOPED_TRACE(b.game.CurrentGameComponent);
        const glm::quat turn = b.Turning().transform().localRotation();
        const float along = b.Along();
        b.Swipe(wrongWay, 20);
        EXPECT_EQ(b.Turning().transform().localRotation(), turn);
        EXPECT_EQ(b.Along(), along);
        if (b.game.CurrentGameComponent == 0) {
            b.SwipeUntilStageChanges(-wrongWay);
            b.w.t.Seconds(ChangeBulbGame::kSlideInSeconds + 0.1f);
        }
    }
    EXPECT_EQ(b.game.CurrentGameComponent, 1);
}

// The same swipe, a third of the screen in a quarter of a second, moves the bulb alike at 30
// and 120 frames a second.
TEST(BulbChore, ASwipeTurnsTheBulbByItsDistanceAtAnyFrameRate) {
    const auto swipe = [](float fps) {
        Bulb b;
        const float before = b.Along();
        b.Swipe(-b.w.cam->screenSize().x / 3.0f, static_cast<int>(0.25f * fps), 1.0f / fps);
        return b.Along() - before;
    };
    const float slow = swipe(30.0f), fast = swipe(120.0f);
    EXPECT_GT(slow, 0.0f);
    EXPECT_NEAR(fast, slow, 1e-3f * slow + 1e-7f);
}

// A press sends the sliding hand away; it comes back after 5 s without a touch on a bulb
// stage and after 2 s on the wire.
TEST(BulbChore, TheHintComesBackAfterAnIdleSpell) {
    Bulb b;
    const float width = b.w.cam->screenSize().x;
    const auto pressAndLift = [&] {
        b.Tap({0.5f * width, 0.5f * b.w.cam->screenSize().y});
        EXPECT_FALSE(b.game.g_Hand->activeSelf());
    };
    pressAndLift();
    b.w.t.Seconds(4.8f);
    EXPECT_FALSE(b.game.g_Hand->activeSelf());
    b.w.t.Seconds(0.4f);
    EXPECT_TRUE(b.game.g_Hand->activeSelf());

    b.SwipeUntilStageChanges(-0.5f * width);
    b.w.t.Seconds(ChangeBulbGame::kSlideInSeconds + 0.1f);
    b.SwipeUntilStageChanges(0.5f * width);
    ASSERT_EQ(b.game.CurrentGameComponent, 2);
    EXPECT_FALSE(b.game.g_Hand->activeSelf()) << "a new stage starts without the old hint";
    pressAndLift();  // beside the wire
    b.w.t.Seconds(1.8f);
    EXPECT_FALSE(b.game.g_Hand->activeSelf());
    b.w.t.Seconds(0.4f);
    EXPECT_TRUE(b.game.g_Hand->activeSelf());
    EXPECT_NEAR(glm::distance(b.game.g_Hand->transform().localPosition(), ChangeBulbGame::kWireHandAt), 0.0f, 1e-5f);
}

}  // namespace
