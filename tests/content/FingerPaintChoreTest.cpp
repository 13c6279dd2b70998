// What every finger-painting chore shares through its base: it rubs only for a press made
// after it started and off the UI, and only what a finger can reach on screen counts, so
// rubbing everything the screen shows finishes it under the real HUD.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "PaintChoreTestWorld.h"
#include "content/chores/ApplianceChores.h"
#include "content/chores/GrillAndBulbChores.h"
#include "content/chores/HygieneChores.h"
#include "content/chores/RoofAndCarChores.h"
#include "content/fixtures/StandInChoreTemplate.h"
#include "content/hud/GameplayHud.h"
#include "game/chores/appliance/ApplianceWipeChore.h"
#include "game/chores/car/CarWashSystem.h"
#include "game/chores/grill/BbqStoveManager.h"

namespace {

struct Kind {
    const char* name;
    void (*build)(eng::SceneObject&);
    float liftShare;  // of the screen's height the chore casts its ray above the finger
};
const float kCar = CarWashSystem::kRayLift, kWipe = ApplianceWipeChore::kRayLift;
const Kind kKinds[] = {
    {"ear", content::BuildEarChore, 0.0f},     {"nose", content::BuildNoseChore, 0.0f},
    {"teeth", content::BuildTeethChore, 0.0f}, {"roof", content::BuildRoofChore, 0.0f},
    {"car", content::BuildCarChore, kCar},     {"stand-in", content::BuildStandInChore, 0.0f},
    {"fridge", content::BuildFridgeChore, kWipe},  {"printer", content::BuildPrinterChore, kWipe},
    {"desktop", content::BuildDesktopChore, kWipe}, {"washing-machine", content::BuildWashMachineChore, kWipe},
    {"water-dispenser", content::BuildWaterDispenserChore, kWipe}, {"coffee-maker", content::BuildCoffeeHeaterChore, kWipe},
    {"grill", content::BuildGrillChore, BbqStoveManager::kRayLift},
};

void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

struct Play {
    PaintChoreTestWorld w;
    FingerPaintChore& chore;

    explicit Play(const Kind& kind) : chore(w.Place<FingerPaintChore>(kind.build, {4, 0, 9})) {}
    // As the flow starts a chore: input goes on right after StartGame.
    void Start() {
        chore.StartGame();
        chore.InputActive = true;
        w.t.Frame();
    }
    // The real HUD on screen, its panel and buttons taking presses.
    void ShowHud() {
        BuildGameplayHud(w.t.scene());
        w.t.scene().Find("Canvas/GameplayHUD")->SetActive(true);
    }
    float lift(const Kind& kind) const { return kind.liftShare * w.cam->screenSize().y; }
    glm::vec2 FingerOnTheMiddle(const Kind& kind) {
        return w.ScreenOf(*chore.model(), glm::vec3(0.0f)) - glm::vec2(0.0f, lift(kind));
    }
    bool AllDirty() {
        for (const glm::vec4& c : chore.model()->mesh->colors)
            if (c != glm::vec4(0, 0, 0, 1)) return false;
        return true;
    }
};

class FingerPaint : public ::testing::TestWithParam<Kind> {};

// The finger that finished the last chore is still down when this one starts (the roof at
// 100 %, the car next): dragging it on rubs nothing until it is lifted and put down again.
TEST_P(FingerPaint, AFingerDownFromBeforeTheStartRubsNothingUntilItPressesAgain) {
    const Kind& kind = GetParam();
    Play p(kind);
    eng::Input& in = p.w.t.world.input;
    in.InjectPointerDown({540, 960});
    p.w.t.Frame();
    p.Start();
    const glm::vec2 middle = p.FingerOnTheMiddle(kind);
    for (int frame = 0; frame < 40; ++frame) {
        in.InjectPointerMove(middle + glm::vec2(static_cast<float>(frame % 10) * 4.0f, 0.0f));
        p.w.t.Frame();
    }
    EXPECT_TRUE(p.AllDirty());
    EXPECT_EQ(p.w.reported, -1.0f);

    in.InjectPointerUp(middle);
    p.w.t.Frame();
    in.InjectPointerDown(middle);
    p.w.t.Seconds(0.5f);
    EXPECT_FALSE(p.AllDirty());
    EXPECT_GT(p.w.reported, 0.0f);
}

// Under the HUD's panel and buttons and past the screen's edges no finger can rub; what it
// can reach is the whole job.
TEST_P(FingerPaint, RubbingWhatTheScreenShowsUnderTheHudFinishesIt) {
    const Kind& kind = GetParam();
    Play p(kind);
    p.ShowHud();
    p.Start();
    for (int round = 0; round < 10 && p.w.reported < 1.0f; ++round)
        p.w.RubWhatTheScreenShows(*p.chore.model(), round, p.lift(kind));
    EXPECT_EQ(p.w.reported, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Chores, FingerPaint, ::testing::ValuesIn(kKinds), [](const auto& param) {
    std::string name = param.param.name;
    std::erase(name, '-');
    return name;
});

// A press on the HUD is the HUD's, even where the model lies behind it: dragging on from
// there onto the model rubs nothing.
TEST(FingerPaintOnTheUi, APressOnTheHudDoesNotRubTheModelBehindIt) {
    Play p(kKinds[5]);
    p.ShowHud();
    p.Start();
    const glm::vec2 panelTop = p.w.ScreenOf(*p.chore.model(), {0.0f, 0.0f, -1.05f});  // the panel's top edge
    ASSERT_TRUE(eng::IsPointerOverUi(p.w.t.world, panelTop)) << "the HUD's top panel covers the panel's top";
    ASSERT_TRUE(p.w.Hits(*p.chore.model(), panelTop));
    p.w.Stroke(panelTop, p.FingerOnTheMiddle(kKinds[5]), 30);
    EXPECT_TRUE(p.AllDirty());
}

}  // namespace

// Reach is measured ahead, over the frames before the first stroke (the fridge's over many).
// What counts after the stroke is what measuring there and then counts, with the HUD up all
// along or put up only after the measure ahead was done (on the stand-in it covers a part).
TEST(FingerPaintReachAhead, CountsWhatTheStrokesOwnScreenLetsAFingerReach) {
    struct Case {
        bool hud, hudFromTheStart;
        int framesBeforeTheStroke;
    };
    struct Row {
        const Kind& kind;
        bool hudCoversSome;
    };
    for (const Row& row : {Row{kKinds[6], false}, Row{kKinds[5], true}}) {
        const Kind& kind = row.kind;
        SCOPED_TRACE(kind.name);
        const auto countedAfterAStroke = [&](Case c) {
            Play p(kind);
            if (c.hud && c.hudFromTheStart) p.ShowHud();
            p.Start();
            p.w.t.Frame(c.framesBeforeTheStroke);
            if (c.hud && !c.hudFromTheStart) p.ShowHud();
            p.w.t.world.input.InjectPointerDown(p.FingerOnTheMiddle(kind));
            p.w.t.Frame();
            return p.chore.vertCount();
        };
        const int measuredAtTheStroke = countedAfterAStroke({true, true, 0});
        EXPECT_EQ(countedAfterAStroke({true, true, 90}), measuredAtTheStroke);
        EXPECT_EQ(countedAfterAStroke({true, false, 90}), measuredAtTheStroke);
        if (row.hudCoversSome) {
            EXPECT_GT(countedAfterAStroke({false, false, 90}), measuredAtTheStroke);
        }
    }
}
