// The dragged-tool chores as their templates build them: each is played to completion by a
// finger dragging its tool (or the dish) and ends cleanly; the first stroke of a play paints;
// a fast finger leaves the tool trailing at its top speed, at 30 and at 120 frames a second;
// the tool never leaves its box; the iron turns the same at any frame rate; the dish maps the
// finger's height through the screen's height.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "PaintChoreTestWorld.h"
#include "content/chores/DraggedToolChores.h"
#include "content/chores/ShoePolishChore.h"
#include "content/home/HomePanelView.h"
#include "engine/ui/RectTransform.h"
#include "game/SavedKeys.h"
#include "game/home/HomeSceneRefs.h"
#include "game/chores/dragged/CarpetSystem.h"
#include "game/chores/dragged/DishWashSystem.h"
#include "game/chores/dragged/IroningSystem.h"
#include "game/chores/dragged/windowSys2.h"
#include "game/sound/StrokeVolume.h"

namespace {

constexpr glm::vec3 kPlace{8, 0, -5};

struct ToolKind {
    const char* name;
    void (*build)(eng::SceneObject&);
    float speed;    // the tool's top speed, units a second
    int loopClip;
    bool flat;      // works across x–z (on the floor) rather than x–y
};
const ToolKind kTools[] = {
    {"carpet", content::BuildCarpetChore, CarpetSystem::kSpeed, CarpetSystem::kLoopClip, true},
    {"window", content::BuildWindowChore, windowSys2::kSpeed, windowSys2::kLoopClip, false},
    {"iron", content::BuildIroningChore, IroningSystem::kSpeed, IroningSystem::kLoopClip, false},
};

struct ToolPlay {
    PaintChoreTestWorld w;
    const ToolKind& kind;
    DraggedToolChore& chore;
    float frameSeconds;

    explicit ToolPlay(const ToolKind& k, float fps = 60.0f)
        : kind(k), chore(w.Place<DraggedToolChore>(k.build, kPlace)), frameSeconds(1.0f / fps) {}

    void Start() {
        chore.StartGame();
        Frames(1);
    }
    void Frames(int n) { w.t.world.StepFrames(n, frameSeconds); }
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s / frameSeconds))); }
    glm::vec2 ScreenOf(const glm::vec3& world) const { return glm::vec2(w.cam->WorldToScreenPoint(world)); }
    glm::vec3 tool() const { return chore.quad->transform().position(); }
    // A point on the tool's working plane.
    glm::vec3 OnPlane(float a, float b) const {
        glm::vec3 p = tool();
        p.x = a;
        (kind.flat ? p.z : p.y) = b;
        return p;
    }
    void Press() { w.t.world.input.InjectPointerDown(ScreenOf(tool())); }
    void MoveTo(const glm::vec3& world) { w.t.world.input.InjectPointerMove(ScreenOf(world)); }
    void Lift() {
        w.t.world.input.InjectPointerUp(w.t.world.input.pointerPosition());
        Frames(1);
    }
    // Leads the tool in rows over its surface, at `pace` of its top speed.
    void DragOverSurface(float rowGap, float pace) {
        const eng::Bounds box = chore.boundry;
        const float lo = kind.flat ? box.min.z : box.min.y, hi = kind.flat ? box.max.z : box.max.y;
        Press();
        Frames(1);
        glm::vec3 at = tool();
        int row = 0;
        for (float b = lo; b < hi + rowGap; b += rowGap, ++row) {
            for (float a : {row % 2 ? box.max.x : box.min.x, row % 2 ? box.min.x : box.max.x}) {
                const glm::vec3 end = OnPlane(a, std::min(b, hi));
                const int frames = std::max(1, static_cast<int>(glm::distance(at, end) / (pace * kind.speed * frameSeconds)));
                for (int i = 1; i <= frames; ++i) {
                    MoveTo(glm::mix(at, end, static_cast<float>(i) / static_cast<float>(frames)));
                    Frames(1);
                }
                at = end;
            }
        }
        Seconds(0.3f);
        Lift();
    }
};

TEST(DraggedToolChores, EachIsDraggedCleanAndEndsWithItsCopyGoneAndTheToolHome) {
    for (const ToolKind& kind : kTools) {
        SCOPED_TRACE(kind.name);
        ToolPlay p(kind);
        p.Start();
        ASSERT_TRUE(p.chore.InputActive);
        ASSERT_NE(p.chore.surface(), nullptr);
        EXPECT_GT(p.chore.vertCount, 900) << "dense enough to move by small steps";
        const glm::vec3 home = p.tool();
        const float rowGap = 0.5f * (kind.flat ? p.chore.spr->worldBounds().size().z : p.chore.spr->worldBounds().size().y);
        for (int sweep = 0; sweep < 3 && p.w.reported < 1.0f; ++sweep) p.DragOverSurface(rowGap, 0.4f);
        EXPECT_EQ(p.w.reported, 1.0f);

        p.Press();
        p.Frames(2);
        EXPECT_EQ(p.w.loop().clip().get(), p.w.LoopClip(kind.loopClip));
        p.chore.EndGame();
        p.Seconds(0.4f);
        EXPECT_FALSE(p.chore.sceneObject().activeSelf());
        EXPECT_FALSE(p.chore.view->activeSelf());
        EXPECT_EQ(p.chore.surface(), nullptr) << "the copy goes with the play";
        EXPECT_EQ(p.chore.levelP->transform().childCount(), 0);
        EXPECT_EQ(p.tool(), home);
        EXPECT_LT(p.w.loop().volume(), 0.05f);
    }
}

// The colours are taken before input is on: a stroke in the first frames of play is kept.
TEST(DraggedToolChores, AStrokeInTheFirstFramesOfPlayPaints) {
    for (const ToolKind& kind : kTools) {
        SCOPED_TRACE(kind.name);
        ToolPlay p(kind);
        p.Start();
        p.Press();
        p.Frames(1);
        p.MoveTo(p.tool() + glm::vec3(0.3f, 0, 0));
        p.Frames(3);  // well inside the first 0.1 s
        const auto& colors = p.chore.surface()->mesh->colors;
        EXPECT_GT(std::count_if(colors.begin(), colors.end(), [](const glm::vec4& c) { return c.r > 0.0f; }), 0);
    }
}

// A finger far ahead is followed at the top speed, so the dirt comes off behind the tool, not
// under the finger; the same distance at 30 and at 120 frames a second.
TEST(DraggedToolChores, AFastFingerLeavesTheToolTrailingAtItsTopSpeed) {
    for (const ToolKind& kind : kTools)
        for (float fps : {30.0f, 120.0f}) {
            SCOPED_TRACE(testing::Message() << kind.name << " at " << fps << " fps");
            ToolPlay p(kind, fps);
            p.Start();
            const glm::vec3 from = p.tool();
            const eng::Bounds box = p.chore.boundry;
            const glm::vec3 finger = p.OnPlane(0.5f * (box.min.x + box.max.x), kind.flat ? box.max.z : box.max.y);
            p.Press();
            p.Frames(1);
            p.MoveTo(finger);
            p.Seconds(0.5f);
            EXPECT_NEAR(glm::distance(p.tool(), from), kind.speed * 0.5f, 1e-3f);
            // The mesh vertex under the finger is still dirty.
            const eng::MeshRenderer& surface = *p.chore.surface();
            const glm::mat4 toWorld = surface.transform().localToWorld();
            float nearest = 1e9f, red = -1.0f;
            for (size_t i = 0; i < surface.mesh->positions.size(); ++i) {
                const float d = glm::distance(glm::vec3(toWorld * glm::vec4(surface.mesh->positions[i], 1)), finger);
                if (d < nearest) nearest = d, red = surface.mesh->colors[i].r;
            }
            EXPECT_EQ(red, 0.0f);
        }
}

TEST(DraggedToolChores, TheToolNeverLeavesItsBoxWhateverTheFingerDoes) {
    for (const ToolKind& kind : kTools) {
        SCOPED_TRACE(kind.name);
        ToolPlay p(kind);
        p.Start();
        const eng::Bounds box = p.chore.boundry;
        const float inset = kind.name == std::string("window") ? 0.5f * p.chore.spr->worldBounds().size().x - 2e-3f : 0.0f;
        p.Press();
        p.Frames(1);
        for (const glm::vec2 far : {glm::vec2(-40, -40), glm::vec2(40, 40), glm::vec2(40, -40)}) {
            p.MoveTo(p.OnPlane(far.x, far.y));
            p.Seconds(3.0f);
            const glm::vec3 t = p.tool();
            EXPECT_GE(t.x, box.min.x + inset - 1e-4f);
            EXPECT_LE(t.x, box.max.x - inset + 1e-4f);
            const float b = kind.flat ? t.z : t.y;
            EXPECT_GE(b, (kind.flat ? box.min.z : box.min.y) - 1e-4f);
            EXPECT_LE(b, (kind.flat ? box.max.z : box.max.y) + 1e-4f);
        }
    }
}

// The brush passes at a fixed rate: a wiper held on one smear for a third of a second leaves
// it as light at 30 frames a second as at 120.
TEST(DraggedToolChores, AHeldStrokeCleansAsFastAtAnyFrameRate) {
    auto lightestAfter = [](float fps) {
        ToolPlay p(kTools[1], fps);
        p.Start();
        p.Press();
        p.Seconds(1.0f / 3.0f);
        float lightest = 0.0f;
        for (const glm::vec4& c : p.chore.surface()->mesh->colors) lightest = std::max(lightest, c.r);
        return lightest;
    };
    const float at60 = lightestAfter(60.0f);
    EXPECT_GT(at60, 0.0f);
    for (float fps : {30.0f, 120.0f}) EXPECT_EQ(lightestAfter(fps), at60) << fps;
}

// The dragging loop follows the tool: quiet while it is held still, full at its top speed,
// faded once the finger lifts.
TEST(DraggedToolChores, TheLoopFollowsTheToolsSpeed) {
    for (const ToolKind& kind : kTools) {
        SCOPED_TRACE(kind.name);
        ToolPlay p(kind);
        p.Start();
        p.Press();
        p.Seconds(0.5f);
        EXPECT_NEAR(p.w.loop().volume(), kStillStrokeShare * DragPaintChore::kLoopVolume, 0.02f);
        const eng::Bounds box = p.chore.boundry;
        p.MoveTo(p.OnPlane(box.max.x, kind.flat ? box.max.z : box.max.y));
        p.Seconds(0.4f);
        EXPECT_GT(p.w.loop().volume(), 0.9f * DragPaintChore::kLoopVolume);  // each frame's fade is still closing in
        p.Lift();
        p.Seconds(0.4f);
        EXPECT_LT(p.w.loop().volume(), 0.05f);
    }
}

// The iron turns toward the way the finger went from its touch-down point, and only once
// that is more than a pixel; a blend per second, the same at 30 and 120 frames a second.
TEST(IroningChore, TheIronTurnsOnlyPastAPixelAndAlikeAtAnyFrameRate) {
    auto turnAfter = [](float fps, glm::vec2 move, float seconds) {
        ToolPlay p(kTools[2], fps);
        auto& iron = static_cast<IroningSystem&>(p.chore);
        p.Start();
        p.Press();
        p.Frames(1);
        p.w.t.world.input.InjectPointerMove(p.w.t.world.input.pointerPosition() + move);
        p.Seconds(seconds);
        return iron.IronAngle();
    };
    EXPECT_EQ(turnAfter(60.0f, {0.8f, 0.5f}, 0.5f), 0.0f) << "under a pixel: no turn";
    // Rightward: the nose heads for -90 degrees.
    const float expected = -90.0f * (1.0f - std::exp(-IroningSystem::kTurnRate * 0.5f));
    for (float fps : {30.0f, 120.0f}) EXPECT_NEAR(turnAfter(fps, {200.0f, 0.0f}, 0.5f), expected, 2.0f) << fps;
}

struct DishPlay {
    PaintChoreTestWorld w;
    DishWashSystem& dish;

    explicit DishPlay(glm::ivec2 screen = {1080, 1920}) : dish(Place(w, screen)) {}
    static DishWashSystem& Place(PaintChoreTestWorld& w, glm::ivec2 screen) {
        w.t.world.input.screenWidth = screen.x;
        w.t.world.input.screenHeight = screen.y;
        return w.Place<DishWashSystem>(content::BuildDishChore, kPlace);
    }
    void Start() {
        dish.StartGame();
        w.t.Frame();
    }
    glm::vec3 at() const { return dish.handle->transform().position(); }
    // The finger point that picks `boxPoint` (the map is a straight one in each direction).
    glm::vec2 PointerFor(glm::vec3 boxPoint) const {
        const glm::vec2 size = dish.screenHW;
        const glm::vec3 o = dish.PointerToBox({0, 0}), x = dish.PointerToBox({size.x, 0}), y = dish.PointerToBox({0, size.y});
        return {size.x * (boxPoint.x - o.x) / (x.x - o.x), size.y * (boxPoint.z - o.z) / (y.z - o.z)};
    }
};

// The stream stays put; the finger steers the dish so the stream runs over all of it.
TEST(DishChore, SteeringTheDishUnderTheStreamWashesItCleanAndTheEndTakesTheCopy) {
    DishPlay p;
    p.Start();
    ASSERT_NE(p.dish.dish.Get(), nullptr);
    EXPECT_GT(p.dish.vertCount, 900);
    eng::Input& in = p.w.t.world.input;
    in.InjectPointerDown(p.PointerFor(p.at()));  // takes the dish where it is: no offset
    p.w.t.Frame();
    EXPECT_TRUE(p.dish.water->isPlaying());
    const glm::vec3 stream = p.dish.waterFlow->transform().position();
    const float r = 0.5f * p.dish.dish->worldBounds().size().x + 0.1f;
    for (int pass = 0; pass < 2 && p.w.reported < 1.0f; ++pass)
        for (float z = -r; z <= r; z += 0.12f)
            for (int i = 0; i <= 60; ++i) {
                const float x = -r + 2.0f * r * static_cast<float>(i) / 60.0f;
                in.InjectPointerMove(p.PointerFor(stream - glm::vec3(x, 0, z)));
                p.w.t.Frame();
            }
    EXPECT_EQ(p.w.reported, 1.0f);
    in.InjectPointerUp(in.pointerPosition());
    p.w.t.Frame();
    EXPECT_FALSE(p.dish.water->isPlaying());

    p.dish.EndGame();
    p.w.t.Frame();
    EXPECT_EQ(p.dish.handle.Get(), nullptr);
    EXPECT_EQ(p.dish.levelParent->transform().childCount(), 0);
}

// Across a phone-shaped screen the finger's height is a share of the height: the top edge
// picks the box's far side and three quarters up picks three quarters of the way, where a
// share of the width would already be past the side.
TEST(DishChore, TheFingersHeightIsMappedThroughTheScreensHeight) {
    DishPlay p({540, 960});
    p.Start();
    const glm::vec3 bottom = p.dish.PointerToBox({270, 0}), top = p.dish.PointerToBox({270, 960});
    const glm::vec3 threeQuarters = p.dish.PointerToBox({270, 720});
    EXPECT_NEAR(std::abs(top.z - bottom.z), p.dish.MaxMove.z - p.dish.MinMove.z, 1e-4f);
    EXPECT_NEAR((threeQuarters.z - bottom.z) / (top.z - bottom.z), 0.75f, 1e-4f);
    EXPECT_NEAR(p.dish.PointerToBox({0, 480}).x + p.dish.PointerToBox({540, 480}).x, p.dish.MinMove.x + p.dish.MaxMove.x,
                1e-4f);
}

// With the copy gone under a held finger nothing moves and nothing is painted.
TEST(DishChore, ADragWithTheDishGoneMovesAndPaintsNothing) {
    DishPlay p;
    p.Start();
    eng::Input& in = p.w.t.world.input;
    in.InjectPointerDown(p.PointerFor(p.at()));
    p.w.t.Frame();
    p.w.t.scene().Destroy(*p.dish.handle);
    p.w.t.Frame();
    const float reported = p.w.reported;
    in.InjectPointerMove(p.PointerFor(p.dish.waterFlow->transform().position()));
    p.w.t.Frame(5);
    EXPECT_EQ(p.w.reported, reported);
    EXPECT_EQ(p.dish.cleanCount(), 0);
}

// Each chore's stroke, pass by pass from black: how many frames under the brush make a
// vertex white.
TEST(DraggedToolRules, PassesFromBlackToWhite) {
    struct Case {
        const char* name;
        DirtRule rule;
        int passes;
    };
    const Case cases[] = {
        {"carpet", DirtRules::Carpet, 1},
        {"window", DirtRules::Window, 22},
        {"iron", DirtRules::Iron, 1},
        {"dish", DirtRules::Dish, 19},
    };
    for (const Case& c : cases) {
        float red = 0.0f;
        int passes = 0;
        while (const std::optional<float> next = RubDirt(red, c.rule)) red = *next, ++passes;
        EXPECT_EQ(passes, c.passes) << c.name;
    }
    // The carpet counts a vertex only above 0.999, and rounds 99.9 % up to all of it.
    EXPECT_EQ(DirtRules::Carpet.cleanAbove, 0.999f);
    EXPECT_EQ(DirtProgress(9995, 10000, DirtRules::Carpet.fullAbove), 1.0f);
}

}  // namespace

namespace {

// On a first play of each kind the looping hand shows over what the finger takes (the tool,
// the dish, the first shoe); the first touch teaches the kind and the end takes the hand away.
TEST(DraggedToolHands, AFirstPlayShowsTheHandOverWhatTheFingerTakesUntilTheFirstTouch) {
    struct Case {
        const char* name;
        void (*build)(eng::SceneObject&);
        CHORES_TASK task;
    };
    const Case cases[] = {
        {"carpet", content::BuildCarpetChore, CHORES_TASK::CARPET_CLEANING},
        {"window", content::BuildWindowChore, CHORES_TASK::WINDOWS_CLEANING},
        {"iron", content::BuildIroningChore, CHORES_TASK::IRONING},
        {"dish", content::BuildDishChore, CHORES_TASK::DISH_WASHING},
        {"shoes", content::BuildShoeChore, CHORES_TASK::SHOE_POLISH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaintChoreTestWorld w;
        eng::SceneObject& hand = *home::BuildHomeCanvas(w.t.scene()).handHint;
        w.t.Make("Home").AddComponent<HomeSceneRefs>().g_HandsLoopTutorialGamePlay = &hand;
        ChoreAbstractClass& chore = w.Place<ChoreAbstractClass>(c.build, kPlace);
        chore.PlayedTask = c.task;
        chore.StartGame();
        w.t.Frame();
        ASSERT_TRUE(hand.activeInHierarchy());
        // The fingertip starts over the model the finger works.
        const glm::vec2 tip = HandTip(hand);
        eng::RaycastHit hit;
        ASSERT_TRUE(eng::Physics::Raycast(w.cam->ScreenPointToRay(tip), eng::Physics::kMaxRayDistance,
                                          eng::Physics::kAllLayers, &hit));
        EXPECT_TRUE(hit.sceneObject->transform().IsChildOf(chore.sceneObject().transform()));

        w.t.world.input.InjectPointerDown(tip);
        w.t.Frame();
        EXPECT_FALSE(hand.activeInHierarchy());
        EXPECT_TRUE(SavedKeys::IsTutorialComplete(c.task).Get());
        w.t.world.input.InjectPointerUp(tip);
        chore.EndGame();
        w.t.Frame();
        EXPECT_FALSE(hand.activeInHierarchy());
    }
}

}  // namespace
