// The appliance wipes: one pass whitens what the cloth covers, each appliance keeps the
// margin of vertices it may leave dirty (but never a target below one), spiders go at a
// touch, and the refrigerator's cloth shoves loose things the same way at any frame rate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "PaintChoreTestWorld.h"
#include "content/chores/ApplianceChores.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "game/chores/appliance/ApplianceChores.h"
#include "game/chores/appliance/FridgeSystem.h"
#include "game/keys/InteractableObject.h"
#include "game/sound/StrokeVolume.h"

namespace {

struct Appliance : ::testing::Test {
    PaintChoreTestWorld w;

    template <class Chore>
    Chore& Start(void (*build)(eng::SceneObject&)) {
        Chore& chore = w.Place<Chore>(build, {3, 0, 7});
        chore.StartGame();
        w.t.Frame();
        return chore;
    }
    float lift() const { return ApplianceWipeChore::kRayLift * w.cam->screenSize().y; }
    // The finger that aims the ray at `world` point.
    glm::vec2 FingerFor(glm::vec3 world) const { return glm::vec2(w.cam->WorldToScreenPoint(world)) - glm::vec2(0, lift()); }
    static int White(const eng::Mesh& mesh) {
        return static_cast<int>(std::count(mesh.colors.begin(), mesh.colors.end(), glm::vec4(1)));
    }
};

// Each appliance is dense enough that what may stay dirty is well under what there is.
TEST_F(Appliance, EachShellIsDenserThanItsMarginAndItsTargetIsTheRest) {
    struct Row {
        void (*build)(eng::SceneObject&);
        int margin;
    };
    for (const Row& row : {Row{content::BuildFridgeChore, 11000}, Row{content::BuildPrinterChore, 850},
                           Row{content::BuildDesktopChore, 0}, Row{content::BuildWashMachineChore, 758},
                           Row{content::BuildWaterDispenserChore, 38}, Row{content::BuildCoffeeHeaterChore, 200}}) {
        ApplianceWipeChore& chore = Start<ApplianceWipeChore>(row.build);
        const int vertices = chore.mesh->vertexCount();
        EXPECT_GT(vertices, row.margin + 1500) << chore.mf->sceneObject().name();
        EXPECT_EQ(chore.vertCount(), vertices - row.margin);
        chore.EndGame();
    }
}

// A mesh smaller than its margin would need nothing, or less than nothing: one clean vertex
// is then the whole job, as on the rubbing chores.
TEST(ApplianceWipeRule, TheTargetIsTheVerticesLessTheMarginButNeverBelowOne) {
    struct Row {
        int margin, vertices, target;
    };
    for (const Row& row : {Row{11000, 24, 1}, Row{11000, 11000, 1}, Row{11000, 11001, 1}, Row{11000, 11400, 400},
                           Row{0, 24, 24}, Row{38, 0, 0}})
        EXPECT_EQ(VertCount(ApplianceWipeChore::WipeRule(row.margin), row.vertices), row.target)
            << row.margin << " of " << row.vertices;
    EXPECT_EQ(DirtProgress(1, VertCount(ApplianceWipeChore::WipeRule(11000), 24)), 1.0f);
}

// One frame of contact turns every vertex under the cloth white; wiping white again gives
// no haptic tick.
TEST_F(Appliance, OneFrameWhitensWhatTheClothCoversAndCleanVerticesGiveNoTick) {
    auto& printer = Start<PrinterSys>(content::BuildPrinterChore);
    printer.Smooth = 1000.0f;  // the brush lands on the point in the one frame
    const glm::vec3 front = printer.mf->transform().TransformPoint({0.1f, 0.0f, -0.275f});
    eng::Input& in = w.t.world.input;
    in.InjectPointerDown(FingerFor(front));
    w.t.Frame();
    const eng::Bounds box = printer.detect->worldBounds();
    const glm::mat4 toWorld = printer.mf->transform().localToWorld();
    int inside = 0;
    for (size_t i = 0; i < printer.mesh->positions.size(); ++i)
        if (box.Contains(VertexToWorld(toWorld, printer.mesh->positions[i]))) {
            ++inside;
            ASSERT_EQ(printer.mesh->colors[i], glm::vec4(1)) << i;
        }
    EXPECT_GT(inside, 20);
    EXPECT_EQ(White(*printer.mesh), inside);
    EXPECT_EQ(w.ticks().size(), 1u);
    EXPECT_GT(w.reported, 0.0f);
    w.t.Frame(5);
    EXPECT_EQ(w.ticks().size(), 1u);  // the same spot again: nothing dirty under the cloth
    in.InjectPointerUp(FingerFor(front));
    w.t.Seconds(0.5f);
    EXPECT_LT(w.loop().volume(), 0.1f);
}

// The wiping loop is quiet under a cloth held still and loud under a quick stroke.
TEST_F(Appliance, TheWipingLoopFollowsTheClothsSpeed) {
    auto& washer = Start<WashMachineSystem>(content::BuildWashMachineChore);
    const glm::vec3 left = washer.mf->transform().TransformPoint({-0.25f, 0.3f, -0.35f});
    const glm::vec3 right = washer.mf->transform().TransformPoint({0.25f, 0.3f, -0.35f});
    eng::Input& in = w.t.world.input;
    in.InjectPointerDown(FingerFor(left));
    w.t.Seconds(1.0f);
    EXPECT_EQ(w.loop().clip().get(), w.LoopClip(6));
    const float still = w.loop().volume();
    EXPECT_NEAR(still, kStillStrokeShare * ApplianceWipeChore::kLoopVolume, 0.02f);
    for (int frame = 1; frame <= 40; ++frame) {  // side to side, about three times a second
        const float t = 0.5f - 0.5f * std::cos(static_cast<float>(frame) * 0.3f);
        in.InjectPointerMove(FingerFor(left + (right - left) * t));
        w.t.Frame();
    }
    EXPECT_GT(w.loop().volume(), 2.0f * still);
}

// A spider goes the moment the cloth meets it, though no appliance vertex is under the cloth.
TEST_F(Appliance, ASpiderIsBrushedAwayAtATouch) {
    auto& coffee = Start<CoffeeHeaterSys>(content::BuildCoffeeHeaterChore);
    eng::SceneObject* spider = &coffee.view->transform().Find("Spider")->sceneObject();
    ASSERT_TRUE(spider->activeInHierarchy());
    w.t.world.input.InjectPointerDown(FingerFor(spider->transform().position() + glm::vec3(0, 0.03f, -0.01f)));
    w.t.Frame();
    EXPECT_FALSE(spider->activeSelf());
}

// At 100 % the HUD's CleanAll whitens whatever the margin left dirty, and ending the chore
// leaves it dirty for the next play.
TEST_F(Appliance, CleanAllWhitensWhatIsLeftAndEndingLeavesItDirty) {
    auto& fridge = Start<FridgeSystem>(content::BuildFridgeChore);
    EXPECT_EQ(White(*fridge.mesh), 0);
    fridge.CleanAll();
    EXPECT_EQ(White(*fridge.mesh), fridge.mesh->vertexCount());
    fridge.EndGame();
    EXPECT_FALSE(fridge.sceneObject().activeSelf());
    EXPECT_EQ(White(*fridge.mesh), 0);
}

// The cloth held on a loose thing on the fridge shoves it along the stroke; it then belongs
// to the chore, and touching it was its turn at the key. The shove grows by the second, not
// by the frame.
struct Shove {
    float speed;
    bool withTheChore;
    bool touched;
};
Shove ShoveTheCerealBox(float fps) {
    InteractableObject::IsKeyFoundForThisLevel = false;  // a chore starting afresh
    PaintChoreTestWorld w;
    auto& fridge = w.Place<FridgeSystem>(content::BuildFridgeChore, {3, 0, 7});
    fridge.StartGame();
    w.t.Frame();
    eng::SceneObject& box = fridge.view->transform().Find("CerealBox")->sceneObject();
    w.t.Frame(30);  // settled on the top
    const float lift = ApplianceWipeChore::kRayLift * w.cam->screenSize().y;
    w.t.world.input.InjectPointerDown(glm::vec2(w.cam->WorldToScreenPoint(box.transform().position())) - glm::vec2(0, lift));
    w.t.world.StepFrames(static_cast<int>(0.1f * fps + 0.5f), 1.0f / fps);
    return {glm::length(box.GetComponent<eng::Rigidbody>()->velocity), box.transform().parent() == &fridge.transform(),
            box.GetComponent<InteractableObject>()->IsAlreadyInteracted};
}

TEST(FridgeCloth, ShovesALooseThingAlikeAt30And120FramesASecond) {
    const Shove slow = ShoveTheCerealBox(30.0f);
    const Shove fast = ShoveTheCerealBox(120.0f);
    EXPECT_GT(slow.speed, 0.5f);
    EXPECT_NEAR(fast.speed, slow.speed, 0.15f * slow.speed);
    for (const Shove& shove : {slow, fast}) {
        EXPECT_TRUE(shove.withTheChore) << shove.speed;
        EXPECT_TRUE(shove.touched) << shove.speed;
    }
}

}  // namespace
