// The room scrubs: every layout of the floor and the washroom is dense, keeps its margin (never
// a target below one) and is scrubbed to 100 % from what the screen shows; the mop stays on the
// floor and glides home, the washroom keeps the top of the screen to the HUD and starts every
// player on its first layout, a retry shows the same layout, the props react instead of being
// painted, the won tool only changes the look, and three passes whiten at 30 and 120 fps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "PaintChoreTestWorld.h"
#include "content/chores/RoomScrubChores.h"
#include "engine/core/Scene.h"
#include "game/SavedKeys.h"
#include "game/chores/ChoreParentAbstract.h"
#include "engine/physics/Collider.h"
#include "game/chores/roaming/CollideIntractable.h"
#include "game/chores/roaming/MovingObject.h"
#include "game/chores/roaming/MovingObjectDog.h"
#include "game/chores/roomscrub/FloorSystem.h"
#include "game/chores/roomscrub/WashroomSystem.h"
#include "game/fail/FailManager.h"

namespace {

struct Kind {
    const char* name;
    void (*build)(eng::SceneObject&);
    CHORES_TASK task;
};
const Kind kFloor{"floor", content::BuildFloorChore, CHORES_TASK::FLOOR_CLEANING};
const Kind kWashroom{"washroom", content::BuildWashroomChore, CHORES_TASK::WASHROOM_CLEANING};

struct RoomScrub {
    PaintChoreTestWorld w;
    RoomScrubChore* chore = nullptr;

    // The chore of `kind` started on `layout` (as a retry of it does), or on the layout the
    // normal choice gives when `layout` is negative.
    RoomScrubChore& Start(const Kind& kind, int layout = -1, glm::vec3 at = {2, 0, 5}) {
        chore = &w.Place<RoomScrubChore>(kind.build, at);
        chore->PlayedTask = kind.task;
        ChoreParentAbstract::IsFromReset = layout >= 0;
        if (layout >= 0) FailManager::Instance()->LevelNumberToReset = layout;
        chore->SetUpgradedItem();
        chore->StartGame();
        ChoreParentAbstract::IsFromReset = false;
        w.t.Frame();
        return *chore;
    }
    eng::Input& in() { return w.t.world.input; }
    float lift() const { return chore->RayLift(); }
    // The finger that aims the tool at `world`.
    glm::vec2 FingerFor(glm::vec3 world) const { return glm::vec2(w.cam->WorldToScreenPoint(world)) - glm::vec2(0, lift()); }
    bool Scrubs(glm::vec2 finger) const {
        const glm::vec2 screen = w.cam->screenSize();
        return finger.x >= 0 && finger.y >= 0 && finger.x < screen.x && finger.y < screen.y &&
               !eng::IsPointerOverUi(w.t.world, finger) && chore->ScrubsAt(finger) &&
               w.Hits(*chore->MeshF, finger + glm::vec2(0, lift()));
    }
    // Rows over the screen with the finger held down throughout, slowly enough for a trailing
    // tool, resting at each row's end; each round shifts the rows.
    void Scrub(int round, float rowGap = 60.0f, float pace = 4.0f, int rest = 40) {
        const glm::vec2 screen = w.cam->screenSize();
        const float shift = rowGap * std::fmod(0.5f + 0.618034f * static_cast<float>(round), 1.0f);
        bool down = false;
        glm::vec2 at{0.0f};
        const auto moveTo = [&](glm::vec2 to) {
            if (!down) {
                in().InjectPointerDown(to);
                down = true;
                at = to;
            }
            const int steps = std::max(1, static_cast<int>(glm::distance(at, to) / pace));
            for (int s = 1; s <= steps; ++s) {
                in().InjectPointerMove(glm::mix(at, to, static_cast<float>(s) / static_cast<float>(steps)));
                w.t.Frame();
            }
            at = to;
            w.t.Frame(rest);
        };
        bool rightward = true;
        for (float y = screen.y - shift; y > 0.0f; y -= rowGap) {
            float first = -1.0f, last = -1.0f;
            for (float x = 4.0f; x < screen.x; x += 8.0f)
                if (Scrubs({x, y})) {
                    if (first < 0.0f) first = x;
                    last = x;
                }
            if (first < 0.0f) continue;
            moveTo({rightward ? first : last, y});
            moveTo({rightward ? last : first, y});
            rightward = !rightward;
        }
        if (down) in().InjectPointerUp(at);
        w.t.Frame();
    }
    int White() const { return static_cast<int>(std::count(chore->mMesh->colors.begin(), chore->mMesh->colors.end(), glm::vec4(1))); }
};

// Every layout of both rooms: a few thousand vertices, the margin its layout keeps, scrubbed
// to 100 % by a finger over what the screen shows, and shown all clean at the end.
TEST(RoomScrubChores, EveryLayoutIsDenseKeepsItsMarginAndScrubsToFull) {
    struct Row {
        const Kind& kind;
        int layout, margin;
    };
    for (const Row& row : {Row{kFloor, 0, 30}, Row{kFloor, 1, 30}, Row{kFloor, 2, 30}, Row{kWashroom, 0, 120},
                           Row{kWashroom, 1, 120}, Row{kWashroom, 2, 340}}) {
        SCOPED_TRACE(testing::Message() << row.kind.name << " layout " << row.layout);
        RoomScrub s;
        RoomScrubChore& chore = s.Start(row.kind, row.layout);
        const int vertices = chore.mMesh->vertexCount();
        EXPECT_GT(vertices, 2000);
        EXPECT_EQ(chore.vCount, vertices - row.margin);
        for (int round = 0; round < 4 && s.w.reported < 1.0f; ++round) s.Scrub(round);
        EXPECT_EQ(s.w.reported, 1.0f);
        chore.CleanAll();
        EXPECT_EQ(s.White(), vertices);
        chore.EndGame();
        EXPECT_FALSE(chore.InputActive);
        EXPECT_FALSE(chore.sceneObject().activeSelf());
        EXPECT_FALSE(chore.spawn) << "the copy goes with the chore";
    }
}

// A mesh smaller than its margin needs one clean vertex, not zero or less.
TEST(RoomScrubChores, TheTargetIsNeverBelowOne) {
    struct Row {
        DirtRule rule;
        int vertices, target;
    };
    for (const Row& row : {Row{FloorSystem::kRule, 20, 1}, Row{FloorSystem::kRule, 31, 1}, Row{FloorSystem::kRule, 3000, 2970},
                           Row{WashroomSystem::Rule(340), 100, 1}, Row{WashroomSystem::Rule(120), 120, 1},
                           Row{WashroomSystem::Rule(120), 0, 0}})
        EXPECT_EQ(VertCount(row.rule, row.vertices), row.target) << row.rule.spareVertices << " of " << row.vertices;
    EXPECT_EQ(DirtProgress(1, VertCount(WashroomSystem::Rule(340), 100)), 1.0f);
}

// Three passes from black to white (0, 100, 200, 255); a fourth changes nothing. The brush
// passes sixty times a second of contact, so a still tool whitens the same spot in the same
// time at 30 frames a second as at 120.
TEST(RoomScrubChores, ThreePassesWhitenAndTheTimeIsTheSameAt30And120Fps) {
    for (const DirtRule& rule : {FloorSystem::kRule, WashroomSystem::Rule(120)}) {
        float red = 0.0f;
        for (const int level : {100, 200, 255}) {
            red = *RubDirt(red, rule);
            EXPECT_FLOAT_EQ(red, static_cast<float>(level) / 255.0f);
        }
        EXPECT_FALSE(RubDirt(red, rule).has_value()) << "white is not stepped again";
    }
    const auto whiteAfter = [](float fps, float seconds) {
        RoomScrub s;
        RoomScrubChore& chore = s.Start(kWashroom, 0);
        chore.Smooth = 1.0e4f;  // on the spot from the first frame
        const glm::vec3 spot = chore.MeshF->transform().TransformPoint({0.0f, 1.3f, 0.0f});
        s.in().InjectPointerDown(s.FingerFor(spot));
        s.w.t.world.StepFrames(static_cast<int>(seconds * fps + 0.5f), 1.0f / fps);
        return s.White();
    };
    for (const float fps : {30.0f, 120.0f}) {
        SCOPED_TRACE(fps);
        EXPECT_EQ(whiteAfter(fps, 1.0f / 30.0f), 0) << "two passes leave it at 200";
        EXPECT_GT(whiteAfter(fps, 2.0f / 30.0f), 0);
    }
    EXPECT_EQ(whiteAfter(30.0f, 2.0f / 30.0f), whiteAfter(120.0f, 2.0f / 30.0f));
}

// The mop on the floor: wherever the finger is (on the floor, on the rug, off into the room) the
// mop head and the brush volume stay at their rest height; released, both glide home; the
// mopping loop plays the whole time the finger is down and fades when it lifts.
TEST(RoomScrubChores, TheMopStaysOnTheFloorAndGlidesHome) {
    RoomScrub s;
    auto& floor = static_cast<FloorSystem&>(s.Start(kFloor, 1));
    const glm::vec3 handleRest = floor.OriginalPosBrushHandle, volumeRest = floor.OriginalPos;
    const glm::vec3 middle = floor.MeshF->transform().TransformPoint({0, 0, 0});
    s.in().InjectPointerDown(s.FingerFor(middle));
    s.w.t.Seconds(3.0f);
    const eng::Transform& handle = floor.brushHandle->transform();
    EXPECT_LT(glm::distance(floor.detect->transform().position(), middle), 0.02f);
    EXPECT_NEAR(handle.position().y, handleRest.y, 1e-4f);
    EXPECT_NEAR(floor.detect->transform().position().y, volumeRest.y, 1e-4f);
    EXPECT_GT(s.w.reported, 0.0f);
    EXPECT_EQ(s.w.loop().clip().get(), s.w.LoopClip(FloorSystem::kMopClip));
    EXPECT_GT(s.w.loop().volume(), 0.0f);
    // Up past the floor's far edge, over the back wall: still at the rest height.
    const glm::vec2 high{s.w.cam->screenSize().x * 0.5f, s.w.cam->screenSize().y * 0.9f};
    s.in().InjectPointerMove(high);
    s.w.t.Seconds(1.0f);
    EXPECT_NEAR(handle.position().y, handleRest.y, 1e-4f);
    s.in().InjectPointerUp(high);
    s.w.t.Seconds(2.0f);
    EXPECT_LT(glm::distance(handle.position(), handleRest), 0.01f);
    EXPECT_LT(glm::distance(floor.detect->transform().position(), volumeRest), 0.01f);
    EXPECT_LT(s.w.loop().volume(), 0.05f);
}

// The top 22 % of the screen is the HUD's: a finger there scrubs nothing and the brush goes
// back to rest; a little lower it scrubs. The brush stands off the wall facing it.
TEST(RoomScrubChores, TheWashroomLeavesTheTopOfTheScreenAlone) {
    RoomScrub s;
    RoomScrubChore& washroom = s.Start(kWashroom, 0);
    const glm::vec2 screen = s.w.cam->screenSize();
    const float topEdge = (1.0f - WashroomSystem::kDeadTop) * screen.y;  // screen y runs up
    EXPECT_FALSE(washroom.ScrubsAt({0.5f * screen.x, topEdge + 1.0f}));
    EXPECT_TRUE(washroom.ScrubsAt({0.5f * screen.x, topEdge - 1.0f}));
    const glm::vec3 rest = washroom.brushHandle->transform().position();
    const glm::vec3 wall = washroom.MeshF->transform().TransformPoint({0.0f, 1.2f, 0.0f});
    s.in().InjectPointerDown(s.FingerFor(wall));
    s.w.t.Seconds(0.5f);
    const eng::Transform& brush = washroom.brushHandle->transform();
    EXPECT_LT(glm::distance(brush.position(), wall + glm::vec3(0, 0, -WashroomSystem::kHandleOff)), 0.01f);
    EXPECT_GT(brush.forward().z, 0.99f) << "facing the wall";
    const int scrubbed = s.White();
    EXPECT_GT(scrubbed, 0);
    s.in().InjectPointerMove({0.5f * screen.x, topEdge + 20.0f});
    s.w.t.Seconds(1.0f);
    EXPECT_EQ(s.White(), scrubbed);
    EXPECT_LT(glm::distance(brush.position(), rest), 0.01f);
}

// The first washroom ever is the first layout; then no layout repeats until all have been
// played, and a retry shows the layout that failed.
TEST(RoomScrubChores, TheFirstWashroomIsTheFirstLayoutAndARetryKeepsTheLayout) {
    RoomScrub s;
    const auto play = [&](int retryOf = -1) {
        RoomScrubChore& chore = s.Start(kWashroom, retryOf);
        const int layout = FailManager::Instance()->LevelNumberToReset;
        const int vertices = chore.mMesh->vertexCount();
        chore.EndGame();
        return std::pair{layout, vertices};
    };
    ASSERT_FALSE(SavedKeys::IsFirstGamePlayedWashroom.Get());
    const auto first = play();
    EXPECT_EQ(first.first, 0);
    EXPECT_TRUE(SavedKeys::IsFirstGamePlayedWashroom.Get());
    std::set<int> cycle{first.first};
    std::set<int> shapes{first.second};
    for (int n = 1; n < 3; ++n) {
        const auto next = play();
        cycle.insert(next.first);
        shapes.insert(next.second);
    }
    EXPECT_EQ(cycle, (std::set<int>{0, 1, 2})) << "each layout once before any repeats";
    EXPECT_EQ(shapes.size(), 3u) << "three different washrooms";
    const auto failed = play();
    const auto retry = play(failed.first);
    EXPECT_EQ(retry, failed);
}

// The floor's dog and the washroom's duck react to the tool and are never scrubbed through:
// a finger on the dog sends it walking, on the duck sends it dashing, and nothing whitens.
TEST(RoomScrubChores, PropsReactToTheToolInsteadOfBeingScrubbed) {
    const auto touch = [](RoomScrub& s, const eng::SceneObject& prop) {
        s.chore->Smooth = 1.0e4f;  // the brush volume is under the prop at once
        const glm::vec3 centre = prop.GetComponent<eng::Collider>()->bounds().center();
        s.in().InjectPointerDown(s.FingerFor(centre));
        s.w.t.Frame(2);
        EXPECT_EQ(s.White(), 0);
    };
    {
        RoomScrub s;
        RoomScrubChore& floor = s.Start(kFloor, 0);
        const auto* dog = floor.view->GetComponentInChildren<CollideIntractableDog>();
        ASSERT_NE(dog, nullptr);
        ASSERT_TRUE(dog->sceneObject().CompareTag(RoomScrubChore::kPropTag));
        EXPECT_FALSE(floor.view->GetComponentInChildren<MovingObjectDog>()->IsMoving);
        touch(s, dog->sceneObject());
        EXPECT_TRUE(floor.view->GetComponentInChildren<MovingObjectDog>()->IsMoving);
    }
    {
        RoomScrub s;
        RoomScrubChore& washroom = s.Start(kWashroom, 0);
        const auto* duck = washroom.spawn->GetComponentInChildren<CollideIntractable>();
        ASSERT_NE(duck, nullptr);
        EXPECT_TRUE(washroom.spawn->GetComponentInChildren<MovingObject>()->IsForceMoveAvailable);
        touch(s, duck->sceneObject());
        EXPECT_FALSE(washroom.spawn->GetComponentInChildren<MovingObject>()->IsForceMoveAvailable) << "dashing off";
    }
}

// The won mop is the one that moves; it mops as the plain one does.
TEST(RoomScrubChores, TheWonToolChangesOnlyTheLook) {
    const auto mop = [](bool won) {
        RoomScrub s;
        SavedKeys::IsMyItemUpgraded("FloorSystem").Set(won);
        auto& floor = s.w.Place<FloorSystem>(kFloor.build, {2, 0, 5});
        floor.PlayedTask = kFloor.task;
        floor.IsNewToolSelected = true;
        floor.SetUpgradedItem();
        EXPECT_EQ(floor.brushHandle.Get(), won ? floor.myUpgradedItem.Get() : floor.myDefaultItem.Get());
        EXPECT_TRUE(floor.brushHandle->activeSelf());
        EXPECT_FALSE((won ? floor.myDefaultItem : floor.myUpgradedItem)->activeSelf());
        ChoreParentAbstract::IsFromReset = true;
        FailManager::Instance()->LevelNumberToReset = 0;
        floor.StartGame();
        ChoreParentAbstract::IsFromReset = false;
        s.chore = &floor;
        s.w.t.Frame();
        const glm::vec3 spot = floor.MeshF->transform().TransformPoint({-0.5f, 0, -0.8f});
        s.in().InjectPointerDown(s.FingerFor(spot));
        s.w.t.Seconds(2.0f);
        EXPECT_LT(glm::distance(floor.brushHandle->transform().position(), spot), 0.05f);
        return s.White();
    };
    EXPECT_EQ(mop(true), mop(false));
}

}  // namespace
