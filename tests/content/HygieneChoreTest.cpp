// The ear, nose and teeth chores played through the touch input: a finger rubbing over the
// model's picture on screen cleans it to 100 % on the HUD, the tool rides the skin, the
// rubbing loop follows the finger, and the end leaves the model dirty for the next play.
#include <gtest/gtest.h>

#include <functional>

#include "PaintChoreTestWorld.h"
#include "content/chores/ChoreTemplates.h"
#include "content/chores/HygieneChores.h"
#include "engine/core/Resources.h"
#include "game/chores/hygiene/EarHygineSys.h"
#include "game/chores/hygiene/NoseHygieneSys.h"
#include "game/chores/hygiene/TheethCleanSys.h"
#include "game/home/HomeSceneRefs.h"

namespace {

struct Kind {
    const char* name;
    void (*build)(eng::SceneObject&);
    int loopClip;
    int step;          // grey levels per pass
    float spareShare;  // of the vertices that need not be cleaned
    float toolLift;    // along the surface normal
    glm::vec3 toolAxis;  // the tool's own axis that follows the normal, by sign; zero: untouched
    bool handHint;
};
const Kind kKinds[] = {
    {"ear", content::BuildEarChore, EarHygineSys::kRubClip, 40, 0.045f, 0.01f, {0, -1, 0}, true},
    {"nose", content::BuildNoseChore, NoseHygieneSys::kWipeClip, 40, 0.045f, 0.0f, {}, true},
    {"teeth", content::BuildTeethChore, TheethCleanSys::kBrushClip, 10, 0.08f, 0.01f, {0, 0, 1}, true},
};

struct Play {
    PaintChoreTestWorld w;
    eng::SceneObject& hint = w.t.Make("HandHint");
    FingerPaintChore& chore;

    explicit Play(const Kind& kind) : chore(w.Place<FingerPaintChore>(kind.build, {-8, 1, 5})) {
        hint.SetActive(false);
        w.t.Make("Home").AddComponent<HomeSceneRefs>().g_HandsLoopTutorialGamePlay = &hint;
    }
    void Start() {
        chore.StartGame();
        w.t.Frame();
    }
    eng::MeshRenderer& model() { return *chore.model(); }
    glm::vec2 Middle() { return w.ScreenOf(model(), glm::vec3(0.0f)); }
    // What the camera sees under the finger now.
    eng::RaycastHit UnderFinger() {
        eng::RaycastHit hit;
        EXPECT_TRUE(eng::Physics::Raycast(w.cam->ScreenPointToRay(w.t.world.input.pointerPosition()),
                                          eng::Physics::kMaxRayDistance, eng::Physics::kAllLayers, &hit));
        return hit;
    }
};

class HygieneChore : public ::testing::TestWithParam<Kind> {};

TEST_P(HygieneChore, RubbingTheWholeModelReportsItCleanAndTheEndMakesItDirtyAgain) {
    const Kind& kind = GetParam();
    Play p(kind);
    EXPECT_FALSE(p.chore.sceneObject().activeSelf());
    p.Start();
    EXPECT_TRUE(p.chore.InputActive);
    EXPECT_EQ(p.hint.activeSelf(), kind.handHint);
    const int n = p.model().mesh->vertexCount();
    ASSERT_GT(n, 800);
    EXPECT_EQ(p.chore.vertCount(), n - static_cast<int>(static_cast<float>(n) * kind.spareShare));
    for (const glm::vec4& c : p.model().mesh->colors) ASSERT_EQ(c, glm::vec4(0, 0, 0, 1));

    // The finger rests on the middle: the tool comes to ride the skin there.
    eng::Input& in = p.w.t.world.input;
    const glm::quat toolTurn = p.chore.tool()->transform().rotation();
    in.InjectPointerDown(p.Middle());
    // The brush volume trails the finger in from its rest; the first pass that reaches the
    // skin lightens it one step.
    float lightest = 0.0f;
    for (int frame = 0; frame < 30 && lightest == 0.0f; ++frame) {
        p.w.t.Frame();
        for (const glm::vec4& c : p.model().mesh->colors) lightest = std::max(lightest, c.r);
    }
    EXPECT_FLOAT_EQ(lightest, static_cast<float>(kind.step) / 255.0f);
    EXPECT_FALSE(p.w.ticks().empty());
    EXPECT_EQ(p.w.loop().clip().get(), p.w.LoopClip(kind.loopClip));
    p.w.t.Seconds(0.5f);
    EXPECT_GT(p.w.loop().volume(), 0.25f);
    const eng::RaycastHit hit = p.UnderFinger();
    const eng::Transform& tool = p.chore.tool()->transform();
    EXPECT_LT(glm::distance(tool.position(), hit.point + kind.toolLift * hit.normal), 2e-3f);
    if (kind.toolAxis != glm::vec3(0.0f)) {
        EXPECT_GT(glm::dot(tool.TransformDirection(kind.toolAxis), hit.normal), 0.999f);
    } else {
        EXPECT_EQ(tool.rotation(), toolTurn);
    }
    EXPECT_LT(glm::distance(p.chore.detect->transform().position(), hit.point), 2e-3f);
    in.InjectPointerUp(p.Middle());
    p.w.t.Seconds(0.4f);
    EXPECT_LT(p.w.loop().volume(), 0.05f);

    for (int sweep = 0; sweep < 12 && p.w.reported < 1.0f; ++sweep) p.w.SweepOver(p.model());
    EXPECT_EQ(p.w.reported, 1.0f);

    p.chore.EndGame();
    EXPECT_FALSE(p.chore.InputActive);
    EXPECT_FALSE(p.chore.sceneObject().activeSelf());
    EXPECT_FALSE(p.chore.view->activeSelf());
    EXPECT_FALSE(p.hint.activeSelf()) << "the hand hint goes with the chore";
    for (const glm::vec4& c : p.model().mesh->colors) ASSERT_EQ(c, glm::vec4(0, 0, 0, 1));
}

// Off the model the finger moves nothing; lifted, it sends the brush volume home and fades
// the loop, even once input is off.
TEST_P(HygieneChore, TheBrushVolumeStaysOnAMissAndGoesHomeWhenTheFingerLifts) {
    Play p(GetParam());
    p.Start();
    const glm::vec3 home = p.chore.defPos;
    EXPECT_EQ(home, p.chore.detect->transform().position());
    eng::Input& in = p.w.t.world.input;
    in.InjectPointerDown(p.Middle());
    p.w.t.Seconds(0.5f);
    const glm::vec3 onModel = p.chore.detect->transform().position();
    EXPECT_LT(glm::distance(onModel, p.UnderFinger().point), 2e-3f);
    EXPECT_GT(glm::distance(onModel, home), 0.1f);
    in.InjectPointerMove({1.0f, 1.0f});  // the corner of the screen: the ray meets nothing
    p.w.t.Seconds(0.2f);
    EXPECT_EQ(p.chore.detect->transform().position(), onModel);

    p.chore.InputActive = false;
    in.InjectPointerUp({1.0f, 1.0f});
    p.w.t.Seconds(0.4f);
    EXPECT_LT(p.w.loop().volume(), 0.05f);
    EXPECT_EQ(p.chore.detect->transform().position(), onModel);  // input off: nothing moves
    p.chore.InputActive = true;
    p.w.t.Seconds(1.5f);
    EXPECT_LT(glm::distance(p.chore.detect->transform().position(), home), 1e-3f);
}

// A progress pass arriving after input went off cannot move the HUD.
TEST_P(HygieneChore, ProgressIsDroppedWhileInputIsOff) {
    Play p(GetParam());
    p.Start();
    p.chore.InputActive = false;
    p.chore.SetProgress(0.5f);
    EXPECT_EQ(p.w.reported, -1.0f);
    p.chore.InputActive = true;
    p.chore.SetProgress(0.5f);
    EXPECT_EQ(p.w.reported, 0.5f);
}

// The hidden chore sees no release, so ending with the finger down must fade the loop itself.
TEST_P(HygieneChore, EndingWithTheFingerDownSilencesTheLoop) {
    Play p(GetParam());
    p.Start();
    p.w.t.world.input.InjectPointerDown(p.Middle());
    p.w.t.Seconds(0.5f);
    EXPECT_GT(p.w.loop().volume(), 0.25f);
    p.chore.EndGame();
    p.w.t.Seconds(0.4f);
    EXPECT_LT(p.w.loop().volume(), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Chores, HygieneChore, ::testing::ValuesIn(kKinds),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(HygieneChores, RegisterUnderTheirRotationNames) {
    PaintChoreTestWorld w;
    content::RegisterChoreTemplates(w.t.world.resources);
    for (const char* name : {"Chore_EAR_HYGIENE", "Chore_NOSE_HYGIENE", "Chore_TEETH_HYGIENE"}) {
        SCOPED_TRACE(name);
        eng::SceneObject* copy = w.t.world.resources.Instantiate(name);
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy->GetComponentInChildren<FingerPaintChore>(true), nullptr);
    }
}

TEST(TeethChore, StartsItselfTheFirstTimeItIsShown) {
    PaintChoreTestWorld w;
    auto& teeth = w.Place<TheethCleanSys>(content::BuildTeethChore, {3, 0, 2});
    EXPECT_FALSE(teeth.InputActive);
    teeth.sceneObject().SetActive(true);
    EXPECT_TRUE(teeth.InputActive);
    EXPECT_EQ(teeth.teethMesh, teeth.teeth->mesh);
    EXPECT_GT(teeth.vertCount(), 0);
}

// Foam and the brushing loop run only while the brush is on the teeth: the finger lifting,
// the end camera, and the HUD finishing the chore in the middle of a stroke all stop them,
// and a finger still down after the end does not bring them back.
TEST(TeethChore, FoamAndLoopRunOnlyWhileBrushing) {
    enum class Then { KeepBrushing, FingerLifts, EndCam, HudFinishes };
    struct Case {
        const char* name;
        Then then;
        bool brushing;
        bool brushShown;
    };
    const Case cases[] = {
        {"brushing on", Then::KeepBrushing, true, true},
        {"the finger lifts", Then::FingerLifts, false, true},
        {"the end camera with the finger down", Then::EndCam, false, false},
        {"the HUD finishes the chore mid-stroke", Then::HudFinishes, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play p(kKinds[2]);
        auto& teeth = static_cast<TheethCleanSys&>(p.chore);
        p.Start();
        eng::Input& in = p.w.t.world.input;
        in.InjectPointerDown(p.Middle());
        p.w.t.Seconds(0.5f);
        EXPECT_TRUE(teeth.soap->isPlaying());
        EXPECT_GT(p.w.loop().volume(), 0.25f);

        if (c.then == Then::FingerLifts) in.InjectPointerUp(p.Middle());
        if (c.then == Then::EndCam) {  // what the flow does when a chore is done
            teeth.InputActive = false;
            teeth.SetEndCam();
        }
        if (c.then == Then::HudFinishes) {
            ChoreHost::Instance()->SetProgress += [&teeth](float) {
                teeth.InputActive = false;
                teeth.SetEndCam();
            };
        }
        p.w.t.Seconds(0.5f);  // the finger, unless lifted, stays down on the teeth

        EXPECT_EQ(teeth.soap->isPlaying(), c.brushing);
        EXPECT_EQ(p.w.loop().volume() > 0.25f, c.brushing);
        EXPECT_EQ(p.w.loop().volume() < 0.05f, !c.brushing);
        EXPECT_EQ(teeth.brush->activeSelf(), c.brushShown);
    }
}

}  // namespace
