#include <gtest/gtest.h>

#include "PaintChoreTestWorld.h"
#include "content/chores/HeatBarChores.h"
#include "game/SavedKeys.h"
#include "game/chores/heat/BakingManager.h"
#include "game/chores/heat/ToasterManager.h"
#include "game/fail/FailManager.h"

namespace {

constexpr glm::vec2 kMiddle{540, 960};

// A heat-bar chore placed in a headless house, with a finger that can be held and lifted and
// frames stepped at any rate.
template <class Chore>
struct HeatPlay {
    PaintChoreTestWorld w;
    Chore& chore;
    float frameSeconds = 1.0f / 60.0f;

    explicit HeatPlay(void (*build)(eng::SceneObject&)) : chore(w.Place<Chore>(build, {4, 0, -2})) {
        chore.StartGame();
        w.t.Frame();
    }
    eng::Input& input() { return w.t.world.input; }
    void Frames(int n) { w.t.world.StepFrames(n, frameSeconds); }
    void Seconds(float s) { Frames(static_cast<int>(s / frameSeconds + 0.5f)); }
    void Press() {
        input().InjectPointerDown(kMiddle);
        Frames(1);
    }
    void Lift() {
        input().InjectPointerUp(kMiddle);
        Frames(1);
    }
    float Edge() const {
        const float yellow = chore.yellowBar->fillAmount, green = chore.greenBar->fillAmount;
        return (green > yellow + 0.04f ? green : yellow) * HeatBarChore::kScaleLength;
    }
    // Plays as a careful player: held while the marker is well short of the red, lifted
    // before it gets there.
    void PlayToTheEnd(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / frameSeconds) && w.reported < 1.0f; ++frame) {
            const bool hold = chore.MarkerX() + chore.speed * 0.05f + 10.0f < Edge();
            if (hold && !input().pointerHeld()) input().InjectPointerDown(kMiddle);
            if (!hold && input().pointerHeld()) input().InjectPointerUp(kMiddle);
            Frames(1);
        }
    }
};

}  // namespace

TEST(BakingChore, HeldInTheZonesTheBakeRisesBrownsAndCompletesAndTheNextPlayBakesTheOtherModel) {
    HeatPlay<BakingManager> play(content::BuildBakingChore);
    BakingManager& oven = play.chore;
    ASSERT_EQ(oven.bakeObjects.size(), 2u);
    EXPECT_TRUE(oven.bakeObjects[0]->activeSelf());
    EXPECT_FALSE(oven.bakeObjects[1]->activeSelf());
    EXPECT_TRUE(oven.g_Tutorial->activeSelf());
    const float flatHeight = oven.skinned->transform().localScale().y;

    play.PlayToTheEnd(60.0f);
    EXPECT_EQ(play.w.reported, 1.0f);
    EXPECT_TRUE(oven.isGameover);
    EXPECT_FALSE(oven.g_Tutorial->activeSelf());
    EXPECT_TRUE(SavedKeys::IsTutorialCompleteBakeGame.Get());
    EXPECT_GT(oven.skinned->transform().localScale().y, flatHeight + 0.3f);
    EXPECT_EQ(oven.skinned->material()->GetFloat("_Blend"), 1.0f);
    EXPECT_EQ(SavedKeys::CounterBakingGame.Get(), 1);

    oven.EndGame();
    EXPECT_FALSE(oven.sceneObject().activeSelf());
    oven.StartGame();
    EXPECT_FALSE(oven.bakeObjects[0]->activeSelf());
    EXPECT_TRUE(oven.bakeObjects[1]->activeSelf());
}

// The stored model count starts again at 0 once it points past the models.
TEST(BakingChore, TheStoredModelCountWrapsToTheFirstModel) {
    const struct {
        int stored, shown;
    } cases[] = {{0, 0}, {1, 1}, {2, 0}, {7, 0}};
    for (const auto& c : cases) {
        PaintChoreTestWorld w;
        SavedKeys::CounterBakingGame.Set(c.stored);
        auto& oven = w.Place<BakingManager>(content::BuildBakingChore, {0, 0, 0});
        oven.StartGame();
        for (size_t i = 0; i < oven.bakeObjects.size(); ++i)
            EXPECT_EQ(oven.bakeObjects[i]->activeSelf(), static_cast<int>(i) == c.shown) << "stored " << c.stored;
    }
}

TEST(ToasterChore, TheFirstPressPutsTheBreadInAndToastingToTheEndPopsItUp) {
    HeatPlay<ToasterManager> play(content::BuildToasterChore);
    ToasterManager& toaster = play.chore;
    const float outY = toaster.breads->transform().localPosition().y;
    play.Press();
    play.Seconds(1.5f);
    EXPECT_TRUE(toaster.IsInserted);
    EXPECT_LT(toaster.breads->transform().localPosition().y, outY);
    EXPECT_EQ(toaster.toasterLight->emissionColor, glm::vec4(1, 0, 0, 1));

    play.PlayToTheEnd(60.0f);
    EXPECT_EQ(play.w.reported, 1.0f);
    EXPECT_TRUE(toaster.isGameOver);
    EXPECT_TRUE(SavedKeys::IsTutorialCompleteToast.Get());
    EXPECT_FALSE(toaster.TutorialText->activeSelf());
    play.Seconds(1.0f);
    EXPECT_GT(toaster.breads->transform().localPosition().y, 0.17f);
    EXPECT_EQ(toaster.toasterLight->emissionColor, glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(toaster.matBread->GetFloat("_Blend"), 1.0f);
}

// Burning toast goes back, feeds the wrong-zone gauge at 1 a second, smokes and turns the HUD's
// progress text red; lifting the finger and ending the chore both turn it back.
TEST(ToasterChore, BurningLowersTheToastFeedsTheGaugeAndReddensTheHudText) {
    HeatPlay<ToasterManager> play(content::BuildToasterChore);
    ToasterManager& toaster = play.chore;
    std::vector<bool> red;
    ChoreHost::Instance()->MakeProgressTextRed += [&red](bool on) { red.push_back(on); };
    FailManager& fail = *FailManager::Instance();
    fail.IsTimerStarted = true;
    toaster.progress = 0.5f;
    play.Press();
    toaster.yellowAmount = toaster.greenAmount = 0.0f;  // the whole scale burns
    toaster.yellowBar->fillAmount = toaster.greenBar->fillAmount = 0.0f;
    toaster.StopAllRoutines();  // no new zone targets
    play.Seconds(1.0f);
    EXPECT_NEAR(toaster.progress, 0.5f - ToasterManager::kBurnBackPerSecond, 0.02f);
    EXPECT_NEAR(fail.CurrentWrongZonePercent(), ToasterManager::kBurnPerSecond, 0.03f);
    EXPECT_TRUE(toaster.g_RedGlow->activeSelf());
    EXPECT_TRUE(toaster.ps_Smoke->isPlaying());
    ASSERT_FALSE(red.empty());
    EXPECT_TRUE(red.back());

    play.Lift();
    EXPECT_FALSE(red.back());
    EXPECT_FALSE(toaster.g_RedGlow->activeSelf());
    red.clear();
    toaster.EndGame();
    ASSERT_FALSE(red.empty());
    EXPECT_FALSE(red.back());
}

TEST(ToasterChore, FromEightyPercentTheZonesStandStillAndSafe) {
    HeatPlay<ToasterManager> play(content::BuildToasterChore);
    ToasterManager& toaster = play.chore;
    toaster.progress = 0.85f;
    play.Press();
    play.Frames(1);
    EXPECT_EQ(toaster.yellowBar->fillAmount, 0.5f);
    EXPECT_EQ(toaster.greenBar->fillAmount, 1.0f);
    EXPECT_NE(toaster.MarkerZone(), HeatBarChore::Zone::Red);
}

// Under the keys screen, the fail screen or an advert the flow turns input off: with the finger
// still down nothing heats, and a finger lifted meanwhile does not keep heating afterwards.
TEST(HeatBarChores, WithInputOffNothingHeatsAndAHoldDoesNotOutliveIt) {
    const auto check = [](auto& play, float& progress, const char* kind) {
        play.Press();
        play.Seconds(0.5f);
        play.chore.InputActive = false;
        const float before = progress, marker = play.chore.MarkerX();
        play.Seconds(1.0f);
        EXPECT_EQ(progress, before) << kind;
        EXPECT_EQ(play.chore.MarkerX(), marker) << kind;
        play.input().InjectPointerUp(kMiddle);  // lifted while input is off
        play.Frames(1);
        play.chore.InputActive = true;
        play.Seconds(1.0f);
        EXPECT_EQ(progress, before) << kind;
        EXPECT_LT(play.chore.MarkerX(), marker) << kind;  // sliding back, not heating
    };
    HeatPlay<ToasterManager> toaster(content::BuildToasterChore);
    check(toaster, toaster.chore.progress, "toaster");
    HeatPlay<BakingManager> oven(content::BuildBakingChore);
    check(oven, oven.chore.progress, "oven");
}

// The marker, the zones and the cooking run per second: held and lifted for the same time,
// the scale and the progress come out alike at 30, 60 and 120 frames a second.
TEST(HeatBarChores, TheScaleAndTheCookingAreTheSameAtAnyFrameRate) {
    struct Result {
        float markerHeld, speed, yellow, progress, markerBack;
    };
    const auto run = [](auto build, auto* tag, float fps) {
        using Chore = std::remove_pointer_t<decltype(tag)>;
        HeatPlay<Chore> play(build);
        play.frameSeconds = 1.0f / fps;
        Chore& c = play.chore;
        c.yellowBar->fillAmount = 0.1f;
        play.Press();
        c.StopAllRoutines();
        c.yellowAmount = 0.5f;
        c.greenAmount = 1.0f;  // nowhere burns
        play.Seconds(1.0f - play.frameSeconds);  // a second in all, the press's frame included
        Result r{c.MarkerX(), c.speed, c.yellowBar->fillAmount, c.progress, 0.0f};
        play.Lift();
        play.Seconds(1.0f / 15.0f - play.frameSeconds);
        r.markerBack = c.MarkerX();
        return r;
    };
    for (const float fps : {30.0f, 120.0f}) {
        const Result toast60 = run(content::BuildToasterChore, static_cast<ToasterManager*>(nullptr), 60.0f);
        const Result toast = run(content::BuildToasterChore, static_cast<ToasterManager*>(nullptr), fps);
        const Result bake60 = run(content::BuildBakingChore, static_cast<BakingManager*>(nullptr), 60.0f);
        const Result bake = run(content::BuildBakingChore, static_cast<BakingManager*>(nullptr), fps);
        for (const auto& [r60, r, kind] : {std::tuple{toast60, toast, "toaster"}, std::tuple{bake60, bake, "oven"}}) {
            EXPECT_NEAR(r.markerHeld, r60.markerHeld, 0.03f * r60.markerHeld) << kind << " at " << fps;
            EXPECT_NEAR(r.speed, r60.speed, 0.03f * r60.speed) << kind << " at " << fps;
            EXPECT_NEAR(r.yellow, r60.yellow, 0.01f) << kind << " at " << fps;
            EXPECT_NEAR(r.progress, r60.progress, 0.015f) << kind << " at " << fps;
            EXPECT_NEAR(r.markerBack, r60.markerBack, 0.05f * r60.markerHeld) << kind << " at " << fps;
        }
    }
}
