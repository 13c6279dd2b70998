// The flossing chore played through the touch input: the template holds enough food bits
// for the count the chore plays to, a play shows that many and no more, the floss dragged
// through them pops each once and reports the chore done, only a touching floss pops, and a
// template short of bits still finishes on what it has.
#include <gtest/gtest.h>

#include <algorithm>

#include "PaintChoreTestWorld.h"
#include "content/chores/HandWashAndFlossChores.h"
#include "game/chores/floss/TeethFloss.h"
#include "game/chores/floss/teethDirt.h"
#include "game/home/HomeSceneRefs.h"

namespace {

struct Floss {
    PaintChoreTestWorld w;
    TeethFloss& chore;

    explicit Floss(void (*build)(eng::SceneObject&) = content::BuildFlossChore)
        : chore(w.Place<TeethFloss>(build, {-2, 0, 6})) {
        eng::SceneObject& hint = w.t.Make("HandHint");
        hint.SetActive(false);
        w.t.Make("Home").AddComponent<HomeSceneRefs>().g_HandsLoopTutorialGamePlay = &hint;
    }
    void Start() {
        chore.StartGame();
        w.t.Frame();
    }
    std::vector<teethDirt*> Bits() { return chore.DirtParent->GetComponentsInChildren<teethDirt>(true); }
    std::vector<teethDirt*> Shown() {
        std::vector<teethDirt*> shown;
        for (teethDirt* b : Bits())
            if (b->sceneObject().activeInHierarchy()) shown.push_back(b);
        return shown;
    }
    glm::vec2 ScreenOf(const teethDirt& bit) { return glm::vec2(w.cam->WorldToScreenPoint(bit.transform().position())); }
    // The finger goes down on each bit still in place and rests there a moment.
    void FlossThrough(const std::vector<teethDirt*>& bits) {
        eng::Input& in = w.t.world.input;
        in.InjectPointerDown(ScreenOf(*bits.front()));
        for (teethDirt* b : bits) {
            if (b->clean) continue;
            in.InjectPointerMove(ScreenOf(*b));
            w.t.Frame(20);
        }
        in.InjectPointerUp(in.pointerPosition());
        w.t.Frame();
    }
};

TEST(FlossChore, TheTemplateHoldsEnoughBitsAndAPlayShowsTheCountedNumber) {
    Floss p;
    EXPECT_GE(static_cast<int>(p.Bits().size()), TeethFloss::kParticles);
    for (teethDirt* b : p.Bits()) EXPECT_FALSE(b->sceneObject().activeSelf());
    p.Start();
    EXPECT_EQ(p.chore.totalCount, TeethFloss::kParticles);
    EXPECT_EQ(static_cast<int>(p.Shown().size()), TeethFloss::kParticles);
    EXPECT_EQ(p.chore.FlossElementsUsedInGame.size(), static_cast<size_t>(TeethFloss::kParticles));
    EXPECT_EQ(p.chore.FlossElementsInGame.size(), p.Bits().size() - TeethFloss::kParticles);
    for (const auto& left : p.chore.FlossElementsInGame) EXPECT_FALSE(left->activeSelf());
    EXPECT_TRUE(p.chore.InputActive);
}

TEST(FlossChore, FlossingThroughEveryBitPopsEachOnceAndFinishes) {
    Floss p;
    p.Start();
    int pops = 0;
    ChoreHost::Instance()->SetProgress += [&](float) { ++pops; };
    const std::vector<teethDirt*> bits = p.Shown();
    p.FlossThrough(bits);
    p.FlossThrough(bits);  // over them again: nothing more counts
    for (teethDirt* b : bits) EXPECT_TRUE(b->clean);
    EXPECT_EQ(p.chore.cleaned, TeethFloss::kParticles);
    EXPECT_EQ(pops, TeethFloss::kParticles);
    EXPECT_FLOAT_EQ(p.w.reported, 1.0f);
    // A popped bit drops out of its gap.
    p.w.t.Seconds(0.5f);
    EXPECT_LT(bits.front()->transform().position().y, bits.front()->myPos.y - 0.1f);
}

// With the finger up the tip glides home; passing over a bit on the way, or resting on one,
// pops nothing. Pressed on the bit, the floss pops it.
TEST(FlossChore, OnlyATouchingFlossPopsABit) {
    Floss p;
    p.Start();
    teethDirt& bit = *p.Shown().front();
    eng::Transform& tip = p.chore.detect->transform();
    p.chore.defPos = bit.transform().position();  // home runs through the bit
    tip.SetPosition(bit.transform().position());
    p.w.t.Seconds(1.0f);
    EXPECT_LT(bit.dist, teethDirt::kReach);
    EXPECT_FALSE(bit.clean);
    EXPECT_EQ(p.chore.cleaned, 0);
    p.w.t.world.input.InjectPointerDown(p.ScreenOf(bit));
    p.w.t.Frame(5);
    EXPECT_TRUE(bit.clean);
    int popped = 0;  // its neighbour in the gap may go with it, each counted once
    for (teethDirt* b : p.Shown()) popped += b->clean ? 1 : 0;
    EXPECT_EQ(p.chore.cleaned, popped);
    p.w.t.world.input.InjectPointerUp(p.ScreenOf(bit));
    p.w.t.Frame();
}

// Fewer bits than the count: all are shown, the count follows, and popping them finishes.
void BuildShortFloss(eng::SceneObject& root) {
    content::BuildFlossChore(root);
    TeethFloss& chore = *root.GetComponentInChildren<TeethFloss>(true);
    std::vector<teethDirt*> bits = chore.DirtParent->GetComponentsInChildren<teethDirt>(true);
    for (size_t i = 5; i < bits.size(); ++i) root.scene().Destroy(bits[i]->sceneObject());
}

TEST(FlossChore, ATemplateShortOfBitsStillFinishes) {
    Floss p(BuildShortFloss);
    p.w.t.Frame();  // the destroyed bits go
    p.Start();
    EXPECT_EQ(p.chore.totalCount, 5);
    ASSERT_EQ(p.Shown().size(), 5u);
    p.FlossThrough(p.Shown());
    EXPECT_FLOAT_EQ(p.w.reported, 1.0f);
}

}  // namespace
