#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "PaintChoreTestWorld.h"
#include "content/chores/RecipeChores.h"
#include "content/home/HomePanelView.h"
#include "game/SavedKeys.h"
#include "game/chores/recipe/DragObject.h"
#include "game/chores/recipe/FruitDrag.h"
#include "game/chores/recipe/JuicerManager.h"
#include "game/chores/recipe/SandwichManager.h"
#include "game/chores/recipe/VegChopManager.h"
#include "game/chores/recipe/VegSlice.h"
#include "game/fail/FailManager.h"
#include "game/home/HomeSceneRefs.h"
#include "game/settings/RemoteVariables.h"

namespace {

// A recipe chore in a headless house, the failure rules on under Mistakes so that errors count.
template <class Chore>
struct RecipePlay {
    PaintChoreTestWorld w;
    Chore& chore;
    int mistakes = 0;

    explicit RecipePlay(void (*build)(eng::SceneObject&)) : chore(w.Place<Chore>(build, {-3, 0, 7})) {
        RemoteVariables::Instance()->IsFailStateEnabled = true;
        FailManager& fail = *FailManager::Instance();
        fail.IsFailChecking = true;
        fail.CurrentFailNumberOfMistakes = 100;
        fail.MistakeMade += [this](int) { ++mistakes; };
        chore.StartGame();
        w.t.Frame();
    }
    glm::vec2 ScreenOf(const eng::SceneObject& o) const {
        return glm::vec2(w.cam->WorldToScreenPoint(o.transform().position()));
    }
    // Down on `what`, carried to `to` and held there a moment, let go.
    void Carry(const eng::SceneObject& what, glm::vec2 to) {
        eng::Input& in = w.t.world.input;
        const glm::vec2 from = ScreenOf(what);
        in.InjectPointerDown(from);
        w.t.Frame();
        for (int i = 1; i <= 20; ++i) {
            in.InjectPointerMove(glm::mix(from, to, static_cast<float>(i) / 20.0f));
            w.t.Frame();
        }
        w.t.Frame(6);
        in.InjectPointerUp(to);
        w.t.Frame();
    }
};

template <class Part>
Part* PartOf(const std::vector<Part*>& parts, int id) {
    for (Part* p : parts)
        if (p->myID == id && !p->IsHeld()) return p;
    return nullptr;
}

std::vector<FruitDrag*> Fruits(JuicerManager& juicer) {
    return juicer.Game->template GetComponentsInChildren<FruitDrag>();
}

glm::vec2 Funnel(RecipePlay<JuicerManager>& play) { return play.ScreenOf(*play.chore.Game->FindChild("Target")); }
glm::vec2 Bread(RecipePlay<SandwichManager>& play) { return play.ScreenOf(*play.chore.downBread); }

}  // namespace

// Fruits carried into the juicer in the recipe's order tick their slots, fill the jug with the
// mean of their colours, and the last one reports 1 once its juicing is done.
TEST(JuicerChore, FruitInTheRecipesOrderFillTheJugAndTheLastReportsTheEnd) {
    RecipePlay<JuicerManager> play(content::BuildJuicerChore);
    JuicerManager& juicer = play.chore;
    ASSERT_EQ(juicer.recipeLength(), 4);
    EXPECT_EQ(juicer.partListIDs[0], JuicerManager::kTutorialFruit);
    for (int slot = 0; slot < juicer.recipeLength(); ++slot) {
        play.w.t.Seconds(1.2f);  // a fruit just juiced is back on the shelf
        FruitDrag* fruit = PartOf(Fruits(juicer), juicer.currentID());
        ASSERT_NE(fruit, nullptr);
        play.Carry(fruit->sceneObject(), Funnel(play));
        ASSERT_EQ(juicer.totalPart, slot + 1) << "slot " << slot;
    }
    EXPECT_TRUE(juicer.IsGameOver);
    EXPECT_FALSE(juicer.CurrentHighlightPart->sceneObject().activeSelf());
    EXPECT_TRUE(SavedKeys::IsTutorialCompleteJuicer.Get());
    EXPECT_LT(play.w.reported, 1.0f);
    play.w.t.Seconds(2.0f);
    EXPECT_EQ(play.w.reported, 1.0f);
    EXPECT_NEAR(juicer.waterMat->GetFloat("_Fill"), JuicerManager::kFullJug, 1e-5f);
    glm::vec4 mean(0.0f);
    for (const int id : juicer.partListIDs) mean += juicer.partsColors[static_cast<size_t>(id)];
    mean /= 4.0f;
    EXPECT_NEAR(glm::distance(glm::vec3(juicer.waterMat->color), glm::vec3(mean)), 0.0f, 1e-5f);
    EXPECT_EQ(juicer.waterMat->color.a, 0.95f);
    EXPECT_EQ(play.mistakes, 0);

    // Once the recipe is full no fruit moves.
    FruitDrag* fruit = Fruits(juicer).front();
    const glm::vec3 at = fruit->transform().position();
    play.Carry(fruit->sceneObject(), Funnel(play));
    EXPECT_EQ(fruit->transform().position(), at);
}

// Only a wrong fruit let go in the juicer is a mistake; whatever is not taken goes back.
TEST(JuicerChore, AWrongFruitInTheJuicerIsAMistakeAndARightOneElsewhereIsNot) {
    enum class Drop { WrongInJuicer, RightBesideIt, RightInJuicer };
    const struct {
        Drop drop;
        int mistakes;
        bool taken;
    } cases[] = {{Drop::WrongInJuicer, 1, false}, {Drop::RightBesideIt, 0, false}, {Drop::RightInJuicer, 0, true}};
    for (const auto& c : cases) {
        RecipePlay<JuicerManager> play(content::BuildJuicerChore);
        JuicerManager& juicer = play.chore;
        const int asked = juicer.currentID();
        FruitDrag* fruit = PartOf(Fruits(juicer), c.drop == Drop::WrongInJuicer ? (asked + 1) % 4 : asked);
        const glm::vec2 funnel = Funnel(play);
        play.Carry(fruit->sceneObject(), c.drop == Drop::RightBesideIt ? funnel + glm::vec2(500, -500) : funnel);
        EXPECT_EQ(play.mistakes, c.mistakes) << static_cast<int>(c.drop);
        EXPECT_EQ(juicer.totalPart, c.taken ? 1 : 0) << static_cast<int>(c.drop);
        play.w.t.Seconds(1.5f);
        EXPECT_LT(glm::distance(fruit->transform().position(), fruit->startPos), 1e-4f) << static_cast<int>(c.drop);
    }
}

// Before a kind's first correct ingredient the first slot asks for its tutorial ingredient;
// afterwards every slot is drawn, so over a few plays the first slot asks for others too.
TEST(RecipeChores, TheFirstSlotAsksForTheTutorialIngredientUntilTheTutorialIsDone) {
    const auto firstSlots = [](auto build, auto* tag, bool done, auto& key) {
        using Chore = std::remove_pointer_t<decltype(tag)>;
        std::set<int> seen;
        for (uint64_t seed = 1; seed <= 8; ++seed) {
            PaintChoreTestWorld w;
            w.t.world.random = eng::Random(seed);
            key.Set(done);
            Chore& chore = w.Place<Chore>(build, {0, 0, 0});
            chore.StartGame();
            seen.insert(chore.partListIDs.front());
        }
        return seen;
    };
    EXPECT_EQ(firstSlots(content::BuildJuicerChore, static_cast<JuicerManager*>(nullptr), false,
                         SavedKeys::IsTutorialCompleteJuicer),
              std::set<int>{0});
    EXPECT_EQ(firstSlots(content::BuildSandwichChore, static_cast<SandwichManager*>(nullptr), false,
                         SavedKeys::IsTutorialCompleteSandwich),
              std::set<int>{1});
    EXPECT_GT(firstSlots(content::BuildJuicerChore, static_cast<JuicerManager*>(nullptr), true,
                         SavedKeys::IsTutorialCompleteJuicer).size(), 1u);
    EXPECT_GT(firstSlots(content::BuildSandwichChore, static_cast<SandwichManager*>(nullptr), true,
                         SavedKeys::IsTutorialCompleteSandwich).size(), 1u);
}

// Ten fillings laid on the bread in the recipe's order close the sandwich, which settles and
// stays put; each pick leaves a copy on the shelf, and a wrong filling on the bread is a mistake.
TEST(SandwichChore, TenLayersInTheRecipesOrderCloseTheSandwich) {
    RecipePlay<SandwichManager> play(content::BuildSandwichChore);
    SandwichManager& sandwich = play.chore;
    ASSERT_EQ(sandwich.recipeLength(), SandwichManager::kLayers);
    const auto shelf = [&sandwich] { return sandwich.Game->GetComponentsInChildren<DragObject>(); };
    const auto onShelf = [&](int id) {
        for (DragObject* d : shelf())
            if (d->myID == id && !d->IsHeld() && &d->transform().parent()->sceneObject() == sandwich.Game.Get())
                return d;
        return static_cast<DragObject*>(nullptr);
    };

    DragObject* wrong = onShelf((sandwich.currentID() + 1) % 5);
    play.Carry(wrong->sceneObject(), Bread(play));
    EXPECT_EQ(play.mistakes, 1);
    EXPECT_EQ(sandwich.totalPart, 0);

    for (int layer = 0; layer < SandwichManager::kLayers; ++layer) {
        play.w.t.Seconds(0.6f);  // a filling sent back is home again
        DragObject* part = onShelf(sandwich.currentID());
        ASSERT_NE(part, nullptr) << "layer " << layer;
        play.Carry(part->sceneObject(), Bread(play));
        ASSERT_EQ(sandwich.totalPart, layer + 1) << "layer " << layer;
        EXPECT_NEAR(play.w.reported, static_cast<float>(layer + 1) / SandwichManager::kLayers, 1e-6f);
    }
    EXPECT_TRUE(sandwich.isGameover);
    EXPECT_EQ(sandwich.sandwichParts.size(), static_cast<size_t>(SandwichManager::kLayers + 1));
    EXPECT_EQ(sandwich.sandwichRigid.size(), static_cast<size_t>(SandwichManager::kLayers + 2));
    EXPECT_NEAR(sandwich.ypos, SandwichManager::kFirstLayer + SandwichManager::kLayers * SandwichManager::kLayerStep,
                1e-5f);
    play.w.t.Seconds(4.0f);
    EXPECT_TRUE(sandwich.sandwichRigid.empty());
    // Settled with the top slice over the bottom one.
    const glm::vec3 top = sandwich.topBread->transform().position(), bottom = sandwich.downBread->transform().position();
    EXPECT_GT(top.y, bottom.y + 0.3f);
    EXPECT_LT(glm::distance(glm::vec2(top.x, top.z), glm::vec2(bottom.x, bottom.z)), 0.3f);
    for (DragObject* d : shelf())
        if (auto* body = d->GetComponent<eng::Rigidbody>()) {
            EXPECT_TRUE(body->isKinematic);
        }
    EXPECT_EQ(play.mistakes, 1);
}

namespace {

struct ChopPlay {
    PaintChoreTestWorld w;
    VegChopManager& chop = w.Place<VegChopManager>(content::BuildVegChopChore, {2, 0, 3});
    float frameSeconds = 1.0f / 60.0f;

    ChopPlay() {
        chop.StartGame();
        w.t.Frame();
    }
    float VegY() const { return chop.veg->transform().localPosition().y; }
    // A stroke from `from` by `by` pixels over `seconds`.
    void Stroke(glm::vec2 from, glm::vec2 by, float seconds) {
        eng::Input& in = w.t.world.input;
        in.InjectPointerDown(from);
        w.t.world.StepFrames(1, frameSeconds);
        const int frames = static_cast<int>(seconds / frameSeconds + 0.5f);
        for (int i = 1; i <= frames; ++i) {
            in.InjectPointerMove(from + by * (static_cast<float>(i) / static_cast<float>(frames)));
            w.t.world.StepFrames(1, frameSeconds);
        }
        in.InjectPointerUp(from + by);
        w.t.world.StepFrames(1, frameSeconds);
    }
};

}  // namespace

TEST(VegChopChore, PushingDownTwoVegetablesThroughTheCutterCompletesIt) {
    ChopPlay play;
    VegChopManager& chop = play.chop;
    std::vector<float> reported;
    ChoreHost::Instance()->SetProgress += [&reported](float p) { reported.push_back(p); };
    EXPECT_EQ(play.VegY(), VegChopManager::kTopPos);
    const int first = chop.currentVeg;
    for (int stroke = 0; stroke < 40 && chop.totalVeg == VegChopManager::kVegetables; ++stroke)
        play.Stroke({540, 1400}, {0, -600}, 2.0f);
    EXPECT_EQ(chop.totalVeg, 1);
    EXPECT_NE(chop.currentVeg, first);
    EXPECT_TRUE(chop.vegGo[static_cast<size_t>(chop.currentVeg)]->activeSelf());
    EXPECT_FALSE(chop.vegGo[static_cast<size_t>(first)]->activeSelf());
    EXPECT_FALSE(chop.CreatedCopies.empty());
    // Climbing with the push to 0.38, then 0.5 for the first vegetable and on from there.
    const auto half = std::find(reported.begin(), reported.end(), 0.5f);
    ASSERT_NE(half, reported.end());
    EXPECT_NEAR(*std::max_element(reported.begin(), half), VegChopManager::kTopPos - VegChopManager::kDonePos, 0.01f);
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    // The slices flew off sideways and came to rest on the worktop beside the cutter.
    play.w.t.Seconds(VegSlice::kStillAfter);
    for (const eng::Ref<eng::SceneObject>& slice : chop.CreatedCopies) {
        const glm::vec3 at = chop.Game->transform().InverseTransformPoint(slice->transform().position());
        EXPECT_GT(at.x, 0.3f);
        EXPECT_LT(at.x, 1.5f);
        EXPECT_LT(std::abs(at.y + 0.3f), 0.1f);
        EXPECT_LT(std::abs(at.z), 0.7f);
    }
    for (int stroke = 0; stroke < 40 && !chop.isGameover; ++stroke) play.Stroke({540, 1400}, {0, -600}, 2.0f);
    EXPECT_TRUE(chop.isGameover);
    EXPECT_EQ(play.w.reported, 1.0f);

    chop.EndGame();
    play.w.t.Frame();
    EXPECT_TRUE(chop.CreatedCopies.empty());
    EXPECT_TRUE(play.w.t.world.scene.FindObjectsOfType<VegSlice>().empty());
}

// Only downward travel pushes, and it counts the same at any frame rate: the finger's travel,
// up to 6 pixels a sixtieth of a second.
TEST(VegChopChore, OnlyDownwardTravelPushesAndItCountsAlikeAtAnyFrameRate) {
    const struct {
        const char* name;
        glm::vec2 by;
        float seconds;
        float fps;
    } cases[] = {
        {"up", {0, 400}, 2.0f, 60}, {"sideways", {400, 0}, 2.0f, 60},
        {"slowly down at 30", {0, -300}, 2.0f, 30}, {"slowly down at 60", {0, -300}, 2.0f, 60},
        {"slowly down at 120", {0, -300}, 2.0f, 120}, {"fast down at 30", {0, -900}, 1.0f, 30},
        {"fast down at 60", {0, -900}, 1.0f, 60}, {"fast down at 120", {0, -900}, 1.0f, 120},
    };
    float slow = 0.0f, fast = 0.0f;
    for (const auto& c : cases) {
        ChopPlay play;
        play.frameSeconds = 1.0f / c.fps;
        play.Stroke({540, 1200}, c.by, c.seconds);
        const float pushed = VegChopManager::kTopPos - play.VegY();
        const std::string name = c.name;
        if (c.by.y >= 0.0f) {
            EXPECT_EQ(pushed, 0.0f) << name;
            continue;
        }
        // 300 pixels, all counted; 900 in a second, capped at 360.
        const float pixels = name.starts_with("slowly") ? 300.0f : VegChopManager::kMaxPixelsPerSecond;
        EXPECT_NEAR(pushed, pixels * play.w.cam->aspect() / VegChopManager::kPushDivisor, 0.03f * pushed) << name;
        float& reference = name.starts_with("slowly") ? slow : fast;
        if (reference == 0.0f) reference = pushed;
        EXPECT_NEAR(pushed, reference, 0.03f * reference) << name;
    }
}

// On a first play of each kind the game's looping hand shows where to carry or push; the first
// touch ends it for that kind and the next play shows none.
TEST(RecipeChores, AFirstPlayShowsTheHandUntilTheFirstTouchAndTheNextPlayShowsNone) {
    const struct {
        const char* name;
        void (*build)(eng::SceneObject&);
        CHORES_TASK task;
    } kinds[] = {{"juicer", content::BuildJuicerChore, CHORES_TASK::JUICER},
                 {"sandwich", content::BuildSandwichChore, CHORES_TASK::MAKE_SANDWICH},
                 {"cutter", content::BuildVegChopChore, CHORES_TASK::VEGETABLE_CHOP}};
    for (const auto& kind : kinds) {
        PaintChoreTestWorld w;
        eng::SceneObject& hand = *home::BuildHomeCanvas(w.t.scene()).handHint;
        w.t.Make("Home").AddComponent<HomeSceneRefs>().g_HandsLoopTutorialGamePlay = &hand;
        ChoreAbstractClass& chore = w.Place<ChoreAbstractClass>(kind.build, {1, 0, 1});
        chore.PlayedTask = kind.task;
        chore.StartGame();
        w.t.Frame();
        EXPECT_TRUE(hand.activeInHierarchy()) << kind.name;
        w.t.Tap({540, 1100});
        EXPECT_FALSE(hand.activeInHierarchy()) << kind.name;
        chore.EndGame();
        chore.StartGame();
        w.t.Seconds(0.5f);
        EXPECT_FALSE(hand.activeInHierarchy()) << kind.name << ": the kind was taught";
    }
}
