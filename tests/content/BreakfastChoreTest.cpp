// The pouring chores, played through the finger: a held pour fills the bowl and stops by
// itself, misses count only once they settle and each piece counts once, every play pours
// the next kind of piece, the container slides by the finger's travel at any frame rate, and
// the jam board swings between its markers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PaintChoreTestWorld.h"
#include "content/chores/BreakfastChores.h"
#include "engine/physics/Collider.h"
#include "game/SavedKeys.h"
#include "game/chores/breakfast/BreakfastManager.h"
#include "game/chores/breakfast/BreakfastSystem.h"
#include "game/chores/breakfast/TableMovement.h"
#include "game/fail/FailManager.h"
#include "game/settings/RemoteVariables.h"

namespace {

struct Breakfast : ::testing::Test {
    PaintChoreTestWorld w;

    BreakfastSystem& Play(void (*build)(eng::SceneObject&), CHORES_TASK kind) {
        auto& chore = w.Place<BreakfastSystem>(build, {4, 0, -3});
        chore.PlayedTask = kind;
        chore.StartGame();
        w.t.Frame();
        return chore;
    }
    BreakfastManager& manager(BreakfastSystem& chore) { return *chore.manager; }
    // The failure rules on, the chore under WrongZone, the watch armed.
    static FailManager& WatchWrongZone() {
        RemoteVariables::Instance()->IsFailStateEnabled = true;
        FailManager& fail = *FailManager::Instance();
        fail.CurrentFailType = ChoreFailType::WrongZone;
        fail.InitializeFailCheck();
        return fail;
    }
    glm::vec2 middle() const { return w.cam->screenSize() * 0.5f; }
    // Holds the finger down until the pour is over or `seconds` have passed.
    void Pour(BreakfastManager& m, float seconds) {
        w.t.world.input.InjectPointerDown(middle());
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !m.IsGameOver; ++frame) w.t.Frame();
    }
    // The first piece under the table, by name.
    static std::string FirstPieceName(const BreakfastManager& m) {
        for (int i = 0; i < m.table->transform().childCount(); ++i) {
            const std::string& name = m.table->transform().GetChild(i)->sceneObject().name();
            if (name.find("ball") != std::string::npos) return name;
        }
        return "";
    }
};

// With the failure rules on, a held pour at the bowl fills it: pieces in the air are not
// misses, so the wrong-zone gauge stays near empty while the pieces fall.
TEST_F(Breakfast, AHeldPourFillsTheBowlAndStopsByItselfWithoutFillingTheWrongZoneGauge) {
    FailManager& fail = WatchWrongZone();
    BreakfastSystem& chore = Play(content::BuildBreakfastMilkChore, CHORES_TASK::BREAKFAST_MILK);
    BreakfastManager& m = manager(chore);
    Pour(m, 40.0f);
    ASSERT_TRUE(m.IsGameOver);
    EXPECT_EQ(m.totalInsideObj, m.NeedGOToComplete);
    EXPECT_EQ(w.reported, 1.0f);
    EXPECT_FALSE(m.IsFingerDown);
    EXPECT_LT(fail.CurrentWrongZonePercent(), 0.1f);
    EXPECT_TRUE(fail.IsFailChecking);  // not lost
    const int dropped = m.TotalFallenObjects;
    w.t.Seconds(1.0f);
    EXPECT_EQ(m.TotalFallenObjects, dropped);  // the finger is still down, but the pour is over
}

// A pour aimed beside the target: nothing counts while the pieces fall, and the misses
// count once they have settled on the table.
TEST_F(Breakfast, PiecesMissOnlyOnceTheySettleOutsideTheTarget) {
    FailManager& fail = WatchWrongZone();
    BreakfastSystem& chore = Play(content::BuildBreakfastMilkChore, CHORES_TASK::BREAKFAST_MILK);
    BreakfastManager& m = manager(chore);
    eng::Transform& bowl = *chore.manager->transform().parent();
    bowl.SetLocalPosition(bowl.localPosition() + glm::vec3(0, -5.0f, 0));  // the bowl goes under the table
    w.t.world.input.InjectPointerDown(middle());
    w.t.Seconds(0.45f);
    EXPECT_GT(m.TotalFallenObjects, 0);
    EXPECT_EQ(m.CreatedCopies().missed(), 0);
    EXPECT_EQ(fail.CurrentWrongZonePercent(), 0.0f);
    w.t.Seconds(3.0f);
    EXPECT_GT(m.CreatedCopies().missed(), 0);
    EXPECT_GT(fail.CurrentWrongZonePercent(), 0.0f);
    EXPECT_EQ(m.totalInsideObj, 0);
}

// A piece that leaves the bowl and falls back in counts once.
TEST_F(Breakfast, APieceThatEntersTheTargetTwiceCountsOnce) {
    BreakfastSystem& chore = Play(content::BuildBreakfastMilkChore, CHORES_TASK::BREAKFAST_MILK);
    BreakfastManager& m = manager(chore);
    w.t.world.input.InjectPointerDown(middle());
    w.t.Seconds(1.5f);
    w.t.world.input.InjectPointerUp(middle());
    w.t.Seconds(2.0f);
    const int inside = m.totalInsideObj;
    ASSERT_GT(inside, 0);
    eng::SceneObject* landed = nullptr;
    const glm::vec3 bowl = m.transform().position();
    for (eng::Collider* c : w.t.scene().FindObjectsOfType<eng::Collider>())
        if (c->sceneObject().name().find("ball") != std::string::npos &&
            glm::distance(c->transform().position(), bowl) < 0.3f)
            landed = &c->sceneObject();
    ASSERT_NE(landed, nullptr);
    landed->transform().SetPosition(bowl + glm::vec3(0, 2.0f, 0));  // out, above the bowl
    w.t.Seconds(0.2f);
    landed->transform().SetPosition(bowl + glm::vec3(0, 0.1f, 0));  // and back in
    w.t.Seconds(0.2f);
    m.OnTriggerEnter(*landed->GetComponent<eng::Collider>());
    EXPECT_EQ(m.totalInsideObj, inside);
}

// The kind of pieces moves on with every play, through the saved progress, and wraps.
TEST_F(Breakfast, EveryPlayPoursTheNextKindOfPiece) {
    std::vector<std::string> poured;
    for (int play = 0; play < 4; ++play) {
        BreakfastSystem& chore = Play(content::BuildBreakfastMilkChore, CHORES_TASK::BREAKFAST_MILK);
        BreakfastManager& m = manager(chore);
        w.t.world.input.InjectPointerDown(middle());
        w.t.Seconds(0.4f);
        w.t.world.input.InjectPointerUp(middle());
        w.t.Frame();
        poured.push_back(FirstPieceName(m));
        EXPECT_EQ(m.dropCounter, play % 3);
        chore.EndGame();
        w.t.scene().Destroy(chore.sceneObject().transform().parent()->sceneObject());  // the copy's root
        w.t.Frame();
    }
    EXPECT_NE(poured[0], poured[1]);
    EXPECT_NE(poured[1], poured[2]);
    EXPECT_EQ(poured[0].substr(0, 5) == "honey" || poured[0].substr(0, 5) == "berry", true);
    EXPECT_EQ(SavedKeys::DropCounter(CHORES_TASK::BREAKFAST_MILK).Get(), 1);
}

// The first held frame has nothing to slide by; then the container slides by the finger's
// travel, the same at any frame rate, and never past its limits.
// One world at a time: the managers are the running world's.
TEST(BreakfastSlide, TheContainerSlidesByTheFingersTravelAtAnyFrameRate) {
    for (const float fps : {30.0f, 60.0f, 120.0f}) {
        PaintChoreTestWorld fresh;
        auto& chore = fresh.Place<BreakfastSystem>(content::BuildBreakfastBreadChore, {0, 0, 0});
        chore.PlayedTask = CHORES_TASK::BREAKFAST_BREAD;
        chore.StartGame();
        fresh.t.Frame();
        BreakfastManager& m = *chore.manager;
        eng::Transform& jar = m.jamGlass->transform();
        const glm::vec3 rest = jar.localPosition();
        eng::Input& in = fresh.t.world.input;
        const glm::vec2 from = fresh.cam->screenSize() * 0.5f;
        in.InjectPointerDown(from);
        fresh.t.world.StepFrames(1, 1.0f / fps);
        EXPECT_EQ(jar.localPosition(), rest) << fps;
        const int frames = static_cast<int>(fps / 2);  // half a second, 100 pixels to the right
        for (int i = 1; i <= frames; ++i) {
            in.InjectPointerMove(from + glm::vec2(100.0f * static_cast<float>(i) / static_cast<float>(frames), 0));
            fresh.t.world.StepFrames(1, 1.0f / fps);
        }
        EXPECT_NEAR(rest.x - jar.localPosition().x, 100.0f * m.aspect * BreakfastManager::kSlidePerPixel, 1e-4f) << fps;
        for (int i = 1; i <= frames; ++i) {
            in.InjectPointerMove(from + glm::vec2(100.0f + 4000.0f * static_cast<float>(i) / static_cast<float>(frames), -3000.0f));
            fresh.t.world.StepFrames(1, 1.0f / fps);
        }
        EXPECT_FLOAT_EQ(jar.localPosition().x, m.BoxMovementLimitMinus) << fps;
        EXPECT_FLOAT_EQ(jar.localPosition().z, m.BoxMovementLimitMaxY) << fps;
        in.InjectPointerUp(from);
        fresh.t.Frame();
    }
}

// The bread's board swings to and fro between its two markers, slower over the middle.
TEST_F(Breakfast, TheJamBoardSwingsBetweenItsMarkersSlowerOverTheMiddle) {
    BreakfastSystem& chore = Play(content::BuildBreakfastBreadChore, CHORES_TASK::BREAKFAST_BREAD);
    TableMovement& swing = *manager(chore).tableMovement;
    const eng::Transform& board = swing.myTrans->transform();
    float lowest = 0.0f, highest = 0.0f;
    int turns = 0, slowFrames = 0;
    float last = 0.0f, lastStep = 0.0f;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        w.t.Frame();
        const float yaw = std::remainder(board.localEulerAngles().y, 360.0f);
        lowest = std::min(lowest, yaw), highest = std::max(highest, yaw);
        const float step = yaw - last;
        if (frame > 0 && step * lastStep < 0.0f) ++turns;
        if (frame > 0) lastStep = step;
        if (swing.IsCenter) {
            ++slowFrames;
            EXPECT_FLOAT_EQ(std::abs(swing.speed), 20.0f / TableMovement::kPerfectSlowdown);
        }
        last = yaw;
    }
    EXPECT_GE(turns, 2);
    EXPECT_GT(slowFrames, 0);
    EXPECT_LT(highest, 30.0f);
    EXPECT_GT(lowest, -30.0f);
}

}  // namespace
