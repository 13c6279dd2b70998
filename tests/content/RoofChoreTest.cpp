/*
 * Plays the roof chore with an injected finger aimed at points on the roof, then checks the
 * reported progress, the brush volume's way home, and the loop, spray and ticks. RoofPlay places
 * the chore switched off, so Start has to come before any scraping. Scrape leaves the finger down
 * when it returns, which lets two calls form one stroke, and a test that wants a release must
 * inject it. The fixture tests and each row of the sound test get a RoofPlay of their own, so no
 * dirt, sound or finger carries over.
 */
#include <gtest/gtest.h>

#include "PaintChoreTestWorld.h"
#include "content/chores/RoofAndCarChores.h"
#include "game/chores/roof/RoofCleaningSys.h"

namespace {

struct RoofPlay {
    PaintChoreTestWorld w;
    // Placed through the world, so the world has to stay declared above it.
    RoofCleaningSys& roof = w.Place<RoofCleaningSys>(content::BuildRoofChore, {12, 0, 6});

    void Start() {
        roof.StartGame();
        w.t.Frame();
    }
    // Across the front slope, roof-local x from `fromX` to `toX`, the finger kept down.
    void Scrape(float fromX, float toX, int frames) {
        eng::Input& in = w.t.world.input;
        // Both ends are included, so a call takes one frame more than asked: -1 to 0 in 20 gives
        // 21 frames, 0.05 apart.
        for (int i = 0; i <= frames; ++i) {
            const float x = fromX + (toX - fromX) * static_cast<float>(i) / static_cast<float>(frames);
            const glm::vec2 at = w.ScreenOf(*roof.Roof, {x, 0.36f, -0.6f});
            // Presses only if the finger is up; a second press in mid-stroke would not be one
            // continuous drag.
            if (in.pointerHeld())
                in.InjectPointerMove(at);
            else
                in.InjectPointerDown(at);
            w.t.Frame();
        }
    }
    float spray() const { return roof.particles->rateOverDistance; }
};

struct RoofChore : ::testing::Test, RoofPlay {};

TEST_F(RoofChore, ScrapingTheWholeRoofReportsItCleanAndTheEndMakesItDirtyAgain) {
    EXPECT_FALSE(roof.sceneObject().activeSelf());
    Start();
    EXPECT_TRUE(roof.sceneObject().activeSelf());
    EXPECT_TRUE(roof.InputActive);
    ASSERT_GT(roof.roofMesh->vertexCount(), 241 * 5);
    // The roof counts as done with 241 vertices still dirty; the check before makes sure that this
    // margin is less than a fifth of the mesh.
    EXPECT_EQ(roof.vertCount(), roof.roofMesh->vertexCount() - 241);

    // Stops as soon as the chore reports full, with eight sweeps as the limit so that a roof that
    // never finishes fails instead of hanging.
    for (int sweep = 0; sweep < 8 && w.reported < 1.0f; ++sweep) w.SweepOver(*roof.Roof);
    EXPECT_EQ(w.reported, 1.0f);
    EXPECT_GE(roof.count, static_cast<float>(roof.vertCount()));

    roof.EndGame();
    EXPECT_FALSE(roof.InputActive);
    EXPECT_FALSE(roof.sceneObject().activeSelf());
    // Opaque black is dirt and white is clean, so ending the chore must reset every vertex for the
    // next play.
    for (const glm::vec4& c : roof.roofMesh->colors) ASSERT_EQ(c, glm::vec4(0, 0, 0, 1));
}

TEST_F(RoofChore, TheBrushVolumeGoesHomeWhenTheFingerLifts) {
    Start();
    const glm::vec3 home = roof.detect->transform().position();
    EXPECT_EQ(roof.defPos, home);
    Scrape(-1.0f, 0.0f, 20);
    EXPECT_GT(glm::distance(roof.detect->transform().position(), home), 0.5f);
    w.t.world.input.InjectPointerUp(w.t.world.input.pointerPosition());
    w.t.Seconds(1.5f);
    EXPECT_LT(glm::distance(roof.detect->transform().position(), home), 1e-3f);
}

// The scrape loop and the spray run only while the wiper is taking dirt off; a clean patch,
// a lifted finger, the end of input or of the chore all silence them. Only dirt ticks.
TEST(RoofChoreSound, LoopSprayAndTicksFollowWhetherTheWiperIsTakingDirtOff) {
    enum class Then { KeepScraping, RoofTurnsClean, FingerLifts, InputGoesOff, ChoreEnds };
    struct Case {
        const char* name;
        Then then;
        bool scraping;
    };
    const Case cases[] = {
        {"scraping on into dirt", Then::KeepScraping, true},
        {"the roof under the wiper is clean", Then::RoofTurnsClean, false},
        {"the finger lifts", Then::FingerLifts, false},
        {"input goes off with the finger down", Then::InputGoesOff, false},
        {"the chore ends with the finger down, so no release reaches it", Then::ChoreEnds, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoofPlay p;
        p.Start();
        p.Scrape(-1.2f, -0.4f, 14);  // into dirt: the loop fades in and the snow flies
        ASSERT_EQ(p.w.loop().clip().get(), p.w.LoopClip(RoofCleaningSys::kScrapeClip));
        EXPECT_GT(p.w.loop().volume(), 0.0f);
        EXPECT_EQ(p.spray(), RoofCleaningSys::kSprayPerMetre);
        EXPECT_FALSE(p.w.ticks().empty());

        // Drops the ticks of the first stroke, so the last check sees only those made after the
        // change.
        p.w.ticks().clear();
        if (c.then == Then::RoofTurnsClean) {
            std::fill(p.roof.roofMesh->colors.begin(), p.roof.roofMesh->colors.end(), glm::vec4(1));
            p.roof.roofMesh->ColorsChanged();
        }
        if (c.then == Then::InputGoesOff) p.roof.InputActive = false;
        if (c.then == Then::ChoreEnds) p.roof.EndGame();
        if (c.then == Then::FingerLifts) p.w.t.world.input.InjectPointerUp(p.w.t.world.input.pointerPosition());
        if (c.then == Then::FingerLifts || c.then == Then::ChoreEnds) {
            // Only time passes here: after a lift, Scrape would press the finger down again and
            // undo the very case being tested.
            p.w.t.Seconds(0.4f);
        } else {
            p.Scrape(-0.4f, 0.6f, 24);  // 0.4 s: longer than a fade
        }

        // Every frame asks again, each fade restarting from where the last one got to.
        EXPECT_EQ(p.w.loop().volume() > 0.25f, c.scraping);
        // Together the two limits leave a gap: a volume of 0.15, a fade stuck halfway, fails
        // whether scraping is expected or not.
        EXPECT_EQ(p.w.loop().volume() < 0.1f, !c.scraping);
        EXPECT_EQ(p.spray(), c.scraping ? RoofCleaningSys::kSprayPerMetre : 0.0f);
        EXPECT_EQ(!p.w.ticks().empty(), c.scraping);
    }
}

}  // namespace
