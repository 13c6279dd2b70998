// The shoe pair as its template builds it: polished by finger to completion with the swap at
// half and the pair presented at the end; the pair check's edge cases on the counts; the flow's
// confetti whitening the right shoe of the play in progress, a second play included.
#include <gtest/gtest.h>

#include <algorithm>

#include "PaintChoreTestWorld.h"
#include "content/chores/ShoePolishChore.h"
#include "game/chores/ChoreParentAbstract.h"
#include "game/chores/shoe/ShoePolishSystem.h"
#include "game/chores/shoe/rotate.h"
#include "game/support/ChoreLoop.h"

namespace {

struct ShoePlay {
    PaintChoreTestWorld w;
    ShoePolishSystem& shoes = w.Place<ShoePolishSystem>(content::BuildShoeChore, {-6, 0, 9});
    eng::SceneObject& button = w.t.Make("NextShoe");

    ShoePlay() {
        button.SetActive(false);  // the HUD shows it only when told
        shoes.nextShoe = &button;
    }
    void Start() {
        shoes.StartGame();
        w.t.Frame();
    }
    // The first `count` vertices of a shoe polished white (the mesh knows no other order).
    static void Polish(const eng::MeshPtr& mesh, int count) {
        std::fill(mesh->colors.begin(), mesh->colors.begin() + std::min<size_t>(count, mesh->colors.size()), glm::vec4(1.0f));
        mesh->ColorsChanged();
    }
    int selectionTicks() {
        return static_cast<int>(std::count(w.ticks().begin(), w.ticks().end(), eng::HapticPattern::Selection));
    }
    float y(const eng::Ref<eng::SceneObject>& parent) const { return parent->transform().localPosition().y; }
};

TEST(ShoePolishChore, PolishingBothShoesByFingerSwapsThemAtHalfAndPresentsThePair) {
    ShoePlay p;
    p.Start();
    ASSERT_NE(p.shoes.ShoeMeshL, nullptr);
    EXPECT_EQ(p.shoes.state, SHOE_STATE::BOTH_DIRTY);
    EXPECT_EQ(p.y(p.shoes.levelP_R), ShoePolishSystem::kOutOfViewY) << "the right shoe waits above";
    EXPECT_GT(p.shoes.ShoeMeshL->vertexCount(), 1000);
    const float lift = ShoePolishSystem::kRayLift * p.w.cam->screenSize().y;
    for (int round = 0; round < 40 && p.w.reported < 1.0f; ++round) {
        const eng::MeshRenderer& inView = p.shoes.IsSwitchedShoe ? *p.shoes.ShoeR : *p.shoes.ShoeL;
        p.w.RubWhatTheScreenShows(inView, round, lift, 25.0f);
        if (p.shoes.IsSwitchedShoe && p.y(p.shoes.levelP_R) > 0.01f) p.w.t.Seconds(2.0f);  // the swap takes 1.8 s
    }
    EXPECT_EQ(p.w.reported, 1.0f);
    EXPECT_EQ(p.shoes.state, SHOE_STATE::BOTH_CLEAN);
    p.w.t.Seconds(0.6f);
    EXPECT_EQ(p.shoes.levelP_L->transform().localPosition(), glm::vec3(-p.shoes.presentX, 0, 0));
    EXPECT_EQ(p.shoes.levelP_R->transform().localPosition(), glm::vec3(p.shoes.presentX, 0, 0));
    // Both presented shoes are in view.
    for (const eng::MeshRenderer* shoe : {p.shoes.ShoeL.Get(), p.shoes.ShoeR.Get()}) {
        const glm::vec3 at = p.w.cam->WorldToViewportPoint(shoe->worldBounds().center());
        EXPECT_TRUE(at.x > 0.1f && at.x < 0.9f && at.y > 0.1f && at.y < 0.9f) << at.x << " " << at.y;
    }
    EXPECT_FALSE(p.shoes.ShoeL->sceneObject().transform().parent()->sceneObject().GetComponent<rotate>()->enabled());
    EXPECT_EQ(p.selectionTicks(), 1) << "one swap";

    p.shoes.EndGame();
    p.w.t.Frame();
    EXPECT_EQ(p.shoes.ShoeL.Get(), nullptr);
    EXPECT_EQ(p.shoes.levelP_L->transform().childCount(), 0);
    EXPECT_EQ(p.shoes.levelP_L->transform().localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(p.shoes.levelP_R->transform().localPosition(), glm::vec3(0.0f));
}

// Counts set straight on the meshes, then one pair check each.
TEST(ShoePolishChore, TheSwapRunsOnceAtHalfAndAJumpPastHalfShowsTheButtonAfterIt) {
    ShoePlay p;
    p.Start();
    const int total = p.shoes.total;
    ShoePlay::Polish(p.shoes.ShoeMeshL, static_cast<int>(0.3f * static_cast<float>(total)));
    p.shoes.PairCheck();
    EXPECT_FALSE(p.button.activeSelf());
    EXPECT_FALSE(p.shoes.IsSwitchedShoe);

    // From 0.3 to past 0.5 in one count: the swap hides the button, then it is shown.
    ShoePlay::Polish(p.shoes.ShoeMeshL, static_cast<int>(0.55f * static_cast<float>(total)));
    p.shoes.PairCheck();
    EXPECT_TRUE(p.shoes.IsSwitchedShoe);
    EXPECT_TRUE(p.shoes.IsNextShoeButtonShown);
    EXPECT_TRUE(p.button.activeSelf());
    for (int i = 0; i < 3; ++i) p.shoes.PairCheck();
    EXPECT_EQ(p.selectionTicks(), 1) << "the swap runs once";
    p.w.t.Seconds(2.0f);
    EXPECT_FLOAT_EQ(p.y(p.shoes.levelP_L), ShoePolishSystem::kOutOfViewY);
    EXPECT_NEAR(p.y(p.shoes.levelP_R), 0.0f, 1e-4f);
}

// The pair is presented only from ONE_CLEAN; the confetti's whitening of the right shoe
// presents it when the left one was done, and only whitens it otherwise.
TEST(ShoePolishChore, TheConfettiWhitensTheRightShoeAndPresentsThePairOnlyOnceTheLeftIsDone) {
    struct Case {
        const char* name;
        float leftShare;  // of the left shoe's vertices polished before the confetti
        SHOE_STATE after;
    };
    const Case cases[] = {
        {"left shoe never got past its threshold", 0.3f, SHOE_STATE::BOTH_DIRTY},
        {"left shoe done", 1.0f, SHOE_STATE::BOTH_CLEAN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShoePlay p;
        p.Start();
        ShoePlay::Polish(p.shoes.ShoeMeshL, static_cast<int>(c.leftShare * static_cast<float>(p.shoes.ShoeMeshL->vertexCount())));
        p.shoes.PairCheck();
        p.w.t.Seconds(2.0f);
        p.shoes.SetCleanBoth();
        for (const glm::vec4& colour : p.shoes.ShoeMeshR->colors) ASSERT_EQ(colour, glm::vec4(1.0f));
        EXPECT_EQ(p.shoes.state, c.after);
        p.w.t.Seconds(0.6f);
        EXPECT_EQ(p.shoes.levelP_R->transform().localPosition().x, c.after == SHOE_STATE::BOTH_CLEAN ? p.shoes.presentX : 0.0f);
    }
}

// The right shoe's stroke: a vertex at 200 of 255 still steps to 225, the next pass whitens it.
TEST(ShoePolishChore, TheRightShoeStepsPastTheCeilingOnceMore) {
    EXPECT_EQ(RubDirt(200.0f / 255.0f, DirtRules::ShoeRight), 225.0f / 255.0f);
    EXPECT_EQ(RubDirt(225.0f / 255.0f, DirtRules::ShoeRight), 1.0f);
    int left = 0;
    float red = 0.0f;
    while (const std::optional<float> next = RubDirt(red, DirtRules::ShoeLeft)) red = *next, ++left;
    EXPECT_EQ(left, 15);
}

// Each play of the kind is a copy of its own: at each completion the flow's confetti whitens
// the right shoe of the play in progress, the second play's after the first play is gone.
TEST(ShoePolishFlow, EachCompletionsConfettiWhitensThatPlaysRightShoe) {
    TestWorld t;
    SoundClips::Install(SoundTestWorld::ToneClips());
    ChoreLoop loop(t.world, {CHORES_TASK::SHOE_POLISH, CHORES_TASK::SHOE_POLISH, CHORES_TASK::SHOE_POLISH});
    t.world.resources.Register("FixtureChore", content::BuildShoeChore);  // every chore of the loop is the pair
    loop.Enter();
    eng::MeshPtr firstRight;
    for (int play = 0; play < 2; ++play) {
        SCOPED_TRACE(play);
        ChoreParentAbstract* holder = loop.gm->CurrentChoreParent.Get();
        ASSERT_NE(holder, nullptr);
        auto* shoes = dynamic_cast<ShoePolishSystem*>(holder->MyChore.Get());
        ASSERT_NE(shoes, nullptr);
        ASSERT_NE(shoes->ShoeMeshR, firstRight) << "a fresh copy each play";
        if (play == 0) firstRight = shoes->ShoeMeshR;
        ChoreHost::Instance()->SetProgress.Raise(1.0f);  // the pair reported done
        loop.Seconds(1.0f);  // the camera eases back, then the confetti
        const eng::Ref<ShoePolishSystem> ref(shoes);
        ASSERT_TRUE(ref);
        for (const glm::vec4& c : shoes->ShoeMeshR->colors) ASSERT_EQ(c, glm::vec4(1.0f));
        loop.Seconds(2.5f);  // on to the next chore
    }
    SoundClips::Install({});
}

}  // namespace
