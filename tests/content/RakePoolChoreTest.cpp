// The rake and the pool net as their templates build them, played by injected strokes whose
// finger runs a tenth of the screen below the leaves: played to the end at 30 and 120 frames
// a second, the same stroke taking the same leaves at either rate, the tool snapping back on
// release, the stroke animation not restarting while it runs, a layout without leaves
// reporting 0, the pool's splashes spaced, a caught leaf staying in the net, the hand over
// the leaves on a first play and the upgraded rake.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>

#include "PaintChoreTestWorld.h"
#include "content/chores/RakePoolChores.h"
#include "content/home/HomePanelView.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/RectTransform.h"
#include "game/SavedKeys.h"
#include "game/chores/rake/AnimateRake.h"
#include "game/chores/rake/RakeLeaveSystem.h"
#include "game/chores/rake/SwimmingPoolSys.h"
#include "game/chores/rake/lightMovement.h"
#include "game/home/HomeSceneRefs.h"
#include "game/sound/SFXObject.h"
#include "game/sound/StrokeVolume.h"

namespace {

struct Kind {
    const char* name;
    void (*build)(eng::SceneObject&);
    CHORES_TASK task;
};
const Kind kRake{"rake", content::BuildRakeChore, CHORES_TASK::RAKE_LEAVES};
const Kind kPool{"pool", content::BuildPoolChore, CHORES_TASK::SWIMMING_POOL};

struct LeafPlay {
    PaintChoreTestWorld w;
    LeafCollectChore& chore;
    float frameSeconds;

    explicit LeafPlay(const Kind& kind, float fps = 60.0f, void (*beforeStart)(LeafCollectChore&) = nullptr)
        : chore(w.Place<LeafCollectChore>(kind.build, {-3, 0, 5})), frameSeconds(1.0f / fps) {
        chore.PlayedTask = kind.task;
        chore.SetUpgradedItem();
        if (beforeStart) beforeStart(chore);
        chore.StartGame();
        Frames(3);  // the floating leaves settle
    }
    void Frames(int n) { w.t.world.StepFrames(n, frameSeconds); }
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s / frameSeconds))); }

    eng::Transform& leavesParent() const { return *chore.spawn->transform().GetChild(0); }
    std::vector<eng::SceneObject*> lying() const {
        std::vector<eng::SceneObject*> out;
        eng::Transform& leaves = leavesParent();
        for (int i = 0; i < leaves.childCount(); ++i) {
            eng::SceneObject& leaf = leaves.GetChild(i)->sceneObject();
            if (leaf.activeSelf() && leaf.GetComponent<eng::Collider>()->enabled()) out.push_back(&leaf);
        }
        return out;
    }
    float lift() const { return LeafCollectChore::kRayLift * w.cam->screenSize().y; }
    glm::vec2 FingerUnder(const eng::SceneObject& leaf) const {
        return glm::vec2(w.cam->WorldToScreenPoint(leaf.transform().position())) - glm::vec2(0, lift());
    }
    // Down at the first point, on to each next one over `legSeconds`, up at the last.
    void Stroke(const std::vector<glm::vec2>& points, float legSeconds) {
        eng::Input& in = w.t.world.input;
        in.InjectPointerDown(points.front());
        Frames(1);
        const int frames = std::max(1, static_cast<int>(std::lround(legSeconds / frameSeconds)));
        for (size_t p = 1; p < points.size(); ++p)
            for (int f = 1; f <= frames; ++f) {
                in.InjectPointerMove(glm::mix(points[p - 1], points[p], static_cast<float>(f) / static_cast<float>(frames)));
                Frames(1);
            }
        in.InjectPointerUp(points.back());
        Frames(1);
    }
    // Hidden on the lawn, or in the net or on their way there.
    std::set<std::string> TakenNames() const {
        std::set<std::string> names;
        for (const eng::Collider* c : chore.sceneObject().GetComponentsInChildren<eng::Collider>(true)) {
            const eng::SceneObject& leaf = c->sceneObject();
            if (leaf.CompareTag(LeafCollectChore::kLeafTag) && (!leaf.activeSelf() || !c->enabled())) names.insert(leaf.name());
        }
        return names;
    }
    eng::SceneObject& tool() const {
        if (auto* rake = dynamic_cast<RakeLeaveSystem*>(&chore)) return *rake->Rake;
        return *static_cast<SwimmingPoolSys&>(chore).net;
    }
};

}  // namespace

TEST(RakePoolChore, StrokesUnderTheLeavesFinishEitherChoreAtAnyFrameRate) {
    for (const Kind* kind : {&kRake, &kPool})
        for (const float fps : {30.0f, 120.0f}) {
            SCOPED_TRACE(std::string(kind->name) + " at " + std::to_string(fps));
            LeafPlay p(*kind, fps);
            ASSERT_GT(p.chore.total, 20);
            for (int round = 0; round < 40 && p.w.reported < 1.0f; ++round) {
                std::vector<glm::vec2> points;
                for (const eng::SceneObject* leaf : p.lying()) points.push_back(p.FingerUnder(*leaf));
                if (points.empty()) break;
                if (points.size() > 12) points.resize(12);
                p.Stroke(points, 0.08f);
            }
            EXPECT_EQ(p.w.reported, 1.0f);
            EXPECT_EQ(p.chore.cleaned, p.chore.total);
            EXPECT_TRUE(p.lying().empty());
            if (kind == &kPool) {
                p.Seconds(0.6f);  // the last leaves land
                eng::Transform& bag = *p.tool().transform().GetChild(0);
                EXPECT_EQ(bag.childCount(), p.chore.total) << "every leaf caught sits in the net";
                p.chore.EndGame();
                p.Frames(1);
                EXPECT_EQ(bag.childCount(), 0);
            } else {
                p.chore.EndGame();
                p.Frames(1);
            }
            EXPECT_FALSE(p.chore.spawn) << "the layout goes with the chore";
            EXPECT_FALSE(p.chore.view->activeSelf());
        }
}

// The ray sweeps the way the finger came, so a stroke of the same length in time takes the
// same leaves however many frames it lasts, and the tool is as far along.
TEST(RakePoolChore, TheSameStrokeTakesTheSameLeavesAt30And120FramesASecond) {
    for (const Kind* kind : {&kRake, &kPool}) {
        SCOPED_TRACE(kind->name);
        std::set<std::string> taken[2];
        glm::vec3 toolAt[2];
        int run = 0;
        for (const float fps : {30.0f, 120.0f}) {
            LeafPlay p(*kind, fps);
            // Across the screen through the first leaf, a little aslant.
            const glm::vec2 screen = p.w.cam->screenSize();
            const float row = p.FingerUnder(*p.lying().front()).y;
            const glm::vec2 a{0.1f * screen.x, row - 30.0f}, b{0.9f * screen.x, row + 30.0f};
            eng::Input& in = p.w.t.world.input;
            in.InjectPointerDown(a);
            p.Frames(1);
            const int frames = static_cast<int>(std::lround(0.6f / p.frameSeconds));
            for (int f = 1; f <= frames; ++f) {
                in.InjectPointerMove(glm::mix(a, b, static_cast<float>(f) / static_cast<float>(frames)));
                p.Frames(1);
            }
            p.Seconds(0.3f);
            toolAt[run] = p.tool().transform().position();
            in.InjectPointerUp(b);
            p.Frames(1);
            taken[run++] = p.TakenNames();
        }
        EXPECT_GT(taken[0].size(), 3u);
        EXPECT_EQ(taken[0], taken[1]);
        EXPECT_LT(glm::distance(toolAt[0], toolAt[1]), 0.02f);
    }
}

// Letting go puts the tool back at once, with no glide; the rake's loop follows the stroke
// and stops with it.
TEST(RakePoolChore, ReleasingSnapsTheToolBackAndTheRakeLoopFollowsTheStroke) {
    for (const Kind* kind : {&kRake, &kPool}) {
        SCOPED_TRACE(kind->name);
        LeafPlay p(*kind);
        const glm::vec3 rest = p.tool().transform().position();
        const glm::vec2 screen = p.w.cam->screenSize();
        eng::Input& in = p.w.t.world.input;
        const glm::vec2 at{0.5f * screen.x, 0.45f * screen.y};
        in.InjectPointerDown(at);
        p.Seconds(0.5f);
        EXPECT_GT(glm::distance(p.tool().transform().position(), rest), 0.2f) << "it followed the ray";
        const bool rake = kind == &kRake;
        if (rake) {
            p.Seconds(0.5f);
            EXPECT_EQ(p.w.loop().clip().get(), p.w.LoopClip(RakeLeaveSystem::kLoopClip));
            const float still = p.w.loop().volume();
            EXPECT_NEAR(still, kStillStrokeShare * RakeLeaveSystem::kLoopVolume, 0.03f);
            for (int f = 1; f <= 40; ++f) {
                in.InjectPointerMove(at + glm::vec2(250.0f * std::sin(static_cast<float>(f) * 0.25f), 0));
                p.Frames(1);
            }
            EXPECT_GT(p.w.loop().volume(), 1.5f * still);
        }
        in.InjectPointerUp(at);
        p.Frames(1);
        EXPECT_LT(glm::distance(p.tool().transform().position(), rest), 1e-4f);
        if (rake) {
            p.Seconds(0.5f);
            EXPECT_LT(p.w.loop().volume(), 0.05f);
        }
    }
}

// A stroke lasts 1.2 s; leaves taken meanwhile start none, and it ends back where it began.
TEST(RakePoolChore, AToolStrokeIgnoresCallsUntilItEnds) {
    TestWorld t;
    auto& tool = t.Make("Tool");
    tool.transform().SetLocalEulerAngles({10, 0, 0});
    auto& anim = tool.AddComponent<AnimateRake>();
    anim.IsRotateX = true;
    anim.RotateX = -20.0f;
    anim.AnimateMe();
    t.Seconds(0.3f);
    const auto tilt = [&] {
        const float x = tool.transform().localEulerAngles().x;
        return x > 180.0f ? x - 360.0f : x;
    };
    EXPECT_LT(tilt(), 0.0f) << "on its way to −10";
    t.Seconds(0.3f);
    anim.AnimateMe();
    t.Seconds(0.5f);
    anim.AnimateMe();
    t.Seconds(0.05f);
    EXPECT_TRUE(anim.IsAnimating);
    t.Seconds(0.1f);
    EXPECT_FALSE(anim.IsAnimating) << "ended at 1.2 s, the calls on the way ignored";
    EXPECT_NEAR(tilt(), 10.0f, 0.01f);
    anim.AnimateMe();
    EXPECT_TRUE(anim.IsAnimating) << "the next leaf starts the next stroke";
}

// With no leaves in its layout the chore has nothing to count: a leaf met anyway reports 0,
// never a division by zero.
TEST(RakePoolChore, ALayoutWithoutLeavesReportsNothing) {
    const auto emptyLayouts = [](LeafCollectChore& chore) {
        static constexpr LeafLayout kEmpty = [](eng::SceneObject& parent) -> eng::SceneObject& {
            auto& copy = parent.scene().CreateObject("Layout", &parent.transform());
            parent.scene().CreateObject("Leaves", &copy.transform());
            return copy;
        };
        if (auto* rake = dynamic_cast<RakeLeaveSystem*>(&chore)) rake->leavesTemplates = {kEmpty};
        if (auto* pool = dynamic_cast<SwimmingPoolSys*>(&chore)) pool->allPools = {kEmpty};
        auto& stray = chore.scene().CreateObject("Stray", &chore.view->transform());
        stray.SetTag(LeafCollectChore::kLeafTag);
        stray.transform().SetLocalPosition({0, 0.02f, 0.3f});
        stray.AddComponent<eng::BoxCollider>().SetSize({0.3f, 0.04f, 0.3f});
    };
    for (const Kind* kind : {&kRake, &kPool}) {
        SCOPED_TRACE(kind->name);
        LeafPlay p(*kind, 60.0f, emptyLayouts);
        EXPECT_EQ(p.chore.total, 0);
        const eng::SceneObject& stray = *p.chore.view->FindChild("Stray");
        const glm::vec2 at = p.FingerUnder(stray);
        p.Stroke({at, at + glm::vec2(4, 0)}, 0.2f);
        EXPECT_EQ(p.chore.cleaned, 1);
        EXPECT_EQ(p.w.reported, 0.0f);
    }
}

// The first leaf after a fresh touch always splashes; while the finger stays down the next
// splash waits 0.8 s.
TEST(RakePoolChore, PoolSplashesAreSpacedWhileHeldAndFreshAfterARelease) {
    LeafPlay p(kPool);
    auto& pool = static_cast<SwimmingPoolSys&>(p.chore);
    const auto splashes = [&] { return p.w.t.scene().FindObjectsOfType<SFXObject>(true).size(); };
    std::vector<eng::SceneObject*> leaves = p.lying();
    eng::Input& in = p.w.t.world.input;
    in.InjectPointerDown(p.FingerUnder(*leaves[0]));
    p.Frames(2);
    ASSERT_EQ(p.chore.cleaned, 1);
    EXPECT_LT(pool.timer, 0.1f) << "splashed";
    EXPECT_EQ(splashes(), 1u);
    in.InjectPointerMove(p.FingerUnder(*leaves[1]));
    p.Frames(2);
    ASSERT_GT(p.chore.cleaned, 1);
    EXPECT_GT(pool.timer, 0.0f) << "too soon for another";
    in.InjectPointerUp(p.FingerUnder(*leaves[1]));
    p.Frames(1);
    EXPECT_EQ(pool.timer, 1.0f);
    const int before = p.chore.cleaned;
    const std::vector<eng::SceneObject*> left = p.lying();
    in.InjectPointerDown(p.FingerUnder(*left.back()));
    p.Frames(2);
    ASSERT_EQ(p.chore.cleaned, before + 1);
    EXPECT_LT(pool.timer, 0.1f) << "a fresh touch splashes at once";
}

// A floating leaf bobs at its own place; once caught it rides in the net's bag wherever the
// net goes, not back at the water's height.
TEST(RakePoolChore, ALeafBobsOnTheWaterAndOnceCaughtStaysInTheNet) {
    LeafPlay p(kPool);
    eng::SceneObject& leaf = *p.lying().front();
    const auto& bob = *leaf.GetComponent<lightMovement>();
    ASSERT_TRUE(bob.init);
    const glm::vec3 start = leaf.transform().localPosition();
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 120; ++i) {
        p.Seconds(0.25f);
        const glm::vec3 now = leaf.transform().localPosition();
        EXPECT_EQ(glm::vec2(now.x, now.z), glm::vec2(start.x, start.z));
        low = std::min(low, now.y), high = std::max(high, now.y);
    }
    EXPECT_GE(low, 0.0f);
    EXPECT_LE(high, bob.f * bob.v2 + 1e-5f);
    EXPECT_GT(high - low, 0.2f * bob.f) << "it bobs";

    eng::SceneObject& net = p.tool();
    eng::Input& in = p.w.t.world.input;
    const glm::vec2 at = p.FingerUnder(leaf);
    in.InjectPointerDown(at);
    p.Seconds(0.6f);
    ASSERT_EQ(&leaf.transform().parent()->sceneObject(), &net.transform().GetChild(0)->sceneObject());
    const glm::vec3 inBag = leaf.transform().localPosition();
    for (const float dx : {-200.0f, 200.0f}) {
        in.InjectPointerMove(at + glm::vec2(dx, 150.0f));
        p.Seconds(1.0f);
        EXPECT_EQ(leaf.transform().localPosition(), inBag);
    }
    in.InjectPointerUp(at);
    p.Frames(1);
    EXPECT_EQ(leaf.transform().localPosition(), inBag) << "in the net at the pool's edge too";
}

// On a first play of either kind the hand strokes over the leaves; the first touch ends it for
// that kind, and the next play shows none.
TEST(RakePoolChore, AFirstPlayShowsTheHandOverTheLeavesUntilTheFirstTouch) {
    for (const Kind* kind : {&kRake, &kPool}) {
        SCOPED_TRACE(kind->name);
        PaintChoreTestWorld w;
        eng::SceneObject& hand = *home::BuildHomeCanvas(w.t.scene()).handHint;
        w.t.Make("Home").AddComponent<HomeSceneRefs>().g_HandsLoopTutorialGamePlay = &hand;
        const auto play = [&] {
            LeafCollectChore& chore = w.Place<LeafCollectChore>(kind->build, {2, 0, 4});
            chore.PlayedTask = kind->task;
            chore.StartGame();
            w.t.Frame();
            return &chore;
        };
        LeafCollectChore* chore = play();
        ASSERT_TRUE(hand.activeInHierarchy());
        const glm::vec2 tip = HandTip(hand);
        eng::RaycastHit hit;
        ASSERT_TRUE(eng::Physics::Raycast(w.cam->ScreenPointToRay(tip), eng::Physics::kMaxRayDistance,
                                          eng::Physics::kAllLayers, &hit));
        EXPECT_TRUE(hit.sceneObject->transform().IsChildOf(chore->view->transform())) << "over the set";
        w.t.world.input.InjectPointerDown(tip);
        w.t.Frame();
        w.t.world.input.InjectPointerUp(tip);
        w.t.Frame();
        EXPECT_FALSE(hand.activeInHierarchy());
        EXPECT_TRUE(SavedKeys::IsTutorialComplete(kind->task).Get());
        chore->EndGame();
        w.t.Frame();
        play();
        EXPECT_FALSE(hand.activeInHierarchy()) << "the kind was taught";
    }
}

// The rake won in the cupboard and chosen is the one shown, and its stroke is the one played.
TEST(RakePoolChore, TheUpgradedRakeIsShownAndStrokesWhenWonAndChosen) {
    for (const bool won : {false, true}) {
        LeafPlay p(kRake, 60.0f, [](LeafCollectChore& chore) { chore.IsNewToolSelected = true; });
        if (won) {
            SavedKeys::IsMyItemUpgraded("RakeLeaveSystem").Set(true);
            p.chore.SetUpgradedItem();
        }
        eng::SceneObject& shown = won ? *p.chore.myUpgradedItem : *p.chore.myDefaultItem;
        eng::SceneObject& hidden = won ? *p.chore.myDefaultItem : *p.chore.myUpgradedItem;
        EXPECT_TRUE(shown.activeSelf());
        EXPECT_FALSE(hidden.activeSelf());
        EXPECT_EQ(p.chore.myAnim.Get(), shown.GetComponent<AnimateRake>());
        const glm::vec2 at = p.FingerUnder(*p.lying().front());
        p.Stroke({at, at}, 0.1f);
        EXPECT_TRUE(shown.GetComponent<AnimateRake>()->IsAnimating) << "a leaf taken, the rake shown strokes";
    }
}

// A finger still down from before the chore began is not a stroke: dragged over the leaves it
// takes none, and the next press does.
TEST(RakePoolChore, AFingerDownFromBeforeThePlayTakesNothing) {
    for (const Kind* kind : {&kRake, &kPool}) {
        SCOPED_TRACE(kind->name);
        PaintChoreTestWorld w;
        LeafCollectChore& chore = w.Place<LeafCollectChore>(kind->build, {-3, 0, 5});
        chore.PlayedTask = kind->task;
        eng::Input& in = w.t.world.input;
        in.InjectPointerDown({10, 10});
        w.t.Frame();
        chore.StartGame();
        w.t.Frame();
        const std::vector<eng::SceneObject*> leaves = [&] {
            std::vector<eng::SceneObject*> out;
            eng::Transform& parent = *chore.spawn->transform().GetChild(0);
            for (int i = 0; i < 5; ++i) out.push_back(&parent.GetChild(i)->sceneObject());
            return out;
        }();
        const auto finger = [&](const eng::SceneObject& leaf) {
            return glm::vec2(w.cam->WorldToScreenPoint(leaf.transform().position())) -
                   glm::vec2(0, LeafCollectChore::kRayLift * w.cam->screenSize().y);
        };
        for (const eng::SceneObject* leaf : leaves) {
            in.InjectPointerMove(finger(*leaf));
            w.t.Frame(3);
        }
        EXPECT_EQ(chore.cleaned, 0);
        in.InjectPointerUp(finger(*leaves.back()));
        w.t.Frame();
        in.InjectPointerDown(finger(*leaves.front()));
        w.t.Frame();
        EXPECT_EQ(chore.cleaned, 1);
    }
}
