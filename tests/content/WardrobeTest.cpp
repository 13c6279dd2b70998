// The wardrobe as a player meets it in the home scene, tapped through the touch input: what
// a fresh install wears, buying an outfit with keys and seeing it after a restart, previews
// put back by a decline, too few keys, the video outfit, and a purchase paid once.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "TestWorld.h"
#include "content/ChoreRotation.h"
#include "content/costumes/CostumeCatalogue.h"
#include "content/costumes/WardrobeScreen.h"
#include "content/home/HomeScene.h"
#include "engine/backend/EngineSystems.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SimulatedAds.h"
#include "engine/ui/RectTransform.h"
#include "game/SavedKeys.h"
#include "game/costumes/Costume.h"
#include "game/costumes/CostumeManager.h"
#include "game/home/HomeSceneRefs.h"
#include "game/localisation/LocalizationManager.h"
#include "game/support/FixtureChore.h"
#include "game/ui/UI_Dislouges.h"
#include "game/utility/Show.h"
#include "support/ShippedTexts.h"
#include "support/StoryTold.h"

namespace {

struct WardrobeTest : ::testing::Test {
    TestWorld t;
    CostumeManager* m = nullptr;
    std::vector<std::string> purchased;

    void SetUp() override {
        eng::InstallEngineSystems(t.world, {false, {}});
        StoreStoryTold();
        LoadShippedTexts();
        RegisterFixtureChore(t.world.resources, "FixtureChore");
        ChoreRotation rotation;
        rotation.ChoreOrder = {CHORES_TASK::FLOOR_CLEANING, CHORES_TASK::IRONING, CHORES_TASK::SHOE_POLISH};
        for (CHORES_TASK kind : rotation.ChoreOrder) rotation.ChoreSystemParents[kind] = {"FixtureChore", {100, 200}};
        home::Register(t.world.resources, &rotation);
    }

    // The home scene as a launch finds it, with the store as it is.
    void Launch() {
        t.world.LoadScene(home::kSceneName);
        t.Frame(2);
        t.Seconds(kReadyShowsSeconds + 1.0f);
        m = CostumeManager::Instance();
        m->SomethingPurchased.Add([this](const std::string& name) { purchased.push_back(name); });
    }
    void Launch(bool boy, int keys) {
        SavedKeys::IsBoySelected.Set(boy);
        SavedKeys::Keys.Set(keys);
        Launch();
    }

    void Tap(const eng::SceneObject& o) {
        std::array<glm::vec2, 4> corners;
        o.GetComponent<eng::RectTransform>()->GetScreenCorners(corners);
        t.Tap((corners[0] + corners[2]) * 0.5f);
        t.Frame();
    }
    Costume& Outfit(int index) const { return *m->ChosenCostumes().at(static_cast<size_t>(index)); }
    void OpenWardrobe() {
        const UI_Dislouges* panel = t.scene().FindObjectOfType<UI_Dislouges>();
        ASSERT_TRUE(panel && panel->WardRobeButton && panel->WardRobeButton->sceneObject().activeInHierarchy());
        Tap(panel->WardRobeButton->sceneObject());
        ASSERT_TRUE(m->IsOpen());
    }
    // The outfit's parts are on the child, and nothing of any other outfit is (but the
    // child's own hair under an outfit that keeps it).
    void ExpectWearing(int index) const {
        const Costume& worn = Outfit(index);
        const eng::SceneObject* hair = Outfit(0).g_CostumeObjects.at(1).Get();
        for (const eng::Ref<Costume>& c : m->ChosenCostumes())
            for (const eng::Ref<eng::SceneObject>& part : c->g_CostumeObjects)
                EXPECT_EQ(part->activeSelf(), c->Index == index || (part.Get() == hair && worn.IsHairOn))
                    << c->CostumeName << " " << part->name();
    }
    std::vector<eng::Ref<eng::SceneObject>>& Own(bool boy) const { return boy ? m->g_DisablesBoy : m->g_DisablesGirl; }
    static bool Shown(const eng::Ref<eng::SceneObject>& o) { return o && o->activeInHierarchy(); }
    bool PopupShown() const { return Shown(m->g_PopupPurchase); }
    eng::SceneObject& PopupButton(const char* name) const { return *m->g_PopupPurchase->FindChild(std::string("Card/") + name); }
};

TEST_F(WardrobeTest, AFreshInstallWearsTheDefaultOutfitOfEitherChild) {
    for (const bool boy : {true, false}) {
        SCOPED_TRACE(boy ? "boy" : "girl");
        SavedKeys::DeleteAll();
        StoreStoryTold();
        Launch(boy, 0);
        ASSERT_EQ(m->ChosenCostumes().size(), (boy ? costumes::BoyOutfits() : costumes::GirlOutfits()).size());
        const Costume& everyday = Outfit(0);
        EXPECT_TRUE(everyday.IsDefault && everyday.IsUnlocked() && everyday.IsSelected());
        EXPECT_FALSE(everyday.PriceTag()->activeSelf());
        EXPECT_TRUE(Outfit(1).PriceTag()->activeSelf());
        EXPECT_TRUE(everyday.g_Selected->activeSelf());
        ExpectWearing(0);
        ASSERT_EQ(Own(boy).size(), 7u);
        EXPECT_EQ(Own(boy)[1]->name(), "Hair");  // what an outfit that keeps the hair shows again
        // No keys, nothing to buy: the button shows, its dot does not.
        const UI_Dislouges* panel = t.scene().FindObjectOfType<UI_Dislouges>();
        EXPECT_TRUE(panel->WardRobeButton->sceneObject().activeInHierarchy());
        EXPECT_FALSE(Shown(m->g_WardRobeDot));
    }
}

TEST_F(WardrobeTest, KeysBuyAnOutfitThatTheChildWearsAndStillWearsAfterARestart) {
    const costumes::Outfit& plumber = costumes::BoyOutfits()[1];
    Launch(true, plumber.cost);
    EXPECT_TRUE(Shown(m->g_WardRobeDot)) << "the keys cover an outfit";
    OpenWardrobe();

    Tap(Outfit(1).sceneObject());
    ASSERT_TRUE(PopupShown());
    ExpectWearing(1);  // tried on while the question is asked
    for (const eng::Ref<eng::SceneObject>& part : Own(true)) EXPECT_FALSE(part->activeSelf()) << part->name();
    const LocalizationManager& texts = *LocalizationManager::Instance();
    EXPECT_EQ(m->t_PopupText->text, "Buy " + texts.GetText(plumber.nameKey) + " costume?");
    EXPECT_EQ(m->t_PopupCoinsText->text, std::to_string(plumber.cost));
    EXPECT_FALSE(Shown(m->readyButton));

    Tap(PopupButton("Ok"));
    EXPECT_EQ(SavedKeys::Keys.Get(), 0);
    EXPECT_TRUE(Outfit(1).IsUnlocked() && Outfit(1).IsSelected());
    EXPECT_FALSE(Outfit(0).IsSelected());
    EXPECT_EQ(purchased, std::vector<std::string>{plumber.name});
    EXPECT_FALSE(m->IsOpen());
    EXPECT_FALSE(Shown(m->g_WardRobeDot)) << "no keys left";
    EXPECT_TRUE(Shown(m->readyButton));
    ExpectWearing(1);

    t.Frame();  // committed with the frame
    Launch();
    ExpectWearing(1);
    for (const eng::Ref<eng::SceneObject>& part : Own(true)) EXPECT_FALSE(part->activeSelf()) << part->name();
    EXPECT_FALSE(Outfit(1).PriceTag()->activeSelf());
}

TEST_F(WardrobeTest, DecliningPutsTheWornOutfitBackAndKeepsTheKeys) {
    SavedKeys::IsCostumeUnlocked("Boy_Plumber").Set(true);
    SavedKeys::IsCostumeSelected("Boy_Plumber").Set(true);
    Launch(true, 30);
    ExpectWearing(1);
    OpenWardrobe();
    Tap(Outfit(2).sceneObject());
    ExpectWearing(2);
    Tap(PopupButton("No"));
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(m->IsOpen()) << "the grid comes back";
    ExpectWearing(1);
    EXPECT_EQ(SavedKeys::Keys.Get(), 30);
    EXPECT_FALSE(Outfit(2).IsUnlocked());
    EXPECT_TRUE(purchased.empty());

    // Before the mother has asked, Ready is hidden; a pop-up answered then does not show it.
    Show(m->readyButton, false);
    Tap(Outfit(3).sceneObject());
    Tap(PopupButton("No"));
    EXPECT_FALSE(m->readyButton->activeSelf());

    // Wearing an owned outfit is a tap: back to the child's own clothes, hair and all.
    Tap(Outfit(0).sceneObject());
    EXPECT_FALSE(PopupShown());
    ExpectWearing(0);
    for (const eng::Ref<eng::SceneObject>& part : Own(true)) EXPECT_TRUE(part->activeSelf()) << part->name();
}

TEST_F(WardrobeTest, AnOutfitThatKeepsTheHairHidesTheOwnClothesButNotTheHair) {
    Launch(false, 30);
    OpenWardrobe();
    const int gardener = 1;
    ASSERT_TRUE(costumes::GirlOutfits()[gardener].hairOn);
    Tap(Outfit(gardener).sceneObject());
    const auto& own = Own(false);
    for (size_t i = 0; i < own.size(); ++i) EXPECT_EQ(own[i]->activeSelf(), i == 1) << own[i]->name();
}

TEST_F(WardrobeTest, TooFewKeysShowTheLabelAndAskNothing) {
    Launch(true, costumes::BoyOutfits()[1].cost - 1);
    EXPECT_FALSE(Shown(m->g_WardRobeDot));
    OpenWardrobe();
    eng::SceneObject& tile = Outfit(1).sceneObject();
    Tap(tile);
    EXPECT_FALSE(PopupShown());
    ExpectWearing(0);
    // The word sits where the language puts it, once: "Not enough KEYS".
    const eng::SceneObject* label = tile.FindChild(costumes::kNotEnoughTemplate);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponentInChildren<eng::Text>()->text, "Not enough KEYS");
    t.Seconds(1.0f);
    EXPECT_EQ(tile.FindChild(costumes::kNotEnoughTemplate), nullptr) << "the label removes itself";
}

TEST_F(WardrobeTest, APurchaseIsPaidOnceAndRecheckedWhenConfirmed) {
    const int keys = costumes::BoyOutfits()[1].cost + costumes::BoyOutfits()[2].cost;
    Launch(true, keys);
    OpenWardrobe();
    Tap(Outfit(1).sceneObject());
    m->PopupOk();
    m->PopupOk();  // a second press of the same OK
    EXPECT_EQ(SavedKeys::Keys.Get(), keys - costumes::BoyOutfits()[1].cost);
    EXPECT_EQ(purchased.size(), 1u);

    // The keys went elsewhere while the question was open: OK buys nothing and undresses the preview.
    OpenWardrobe();
    Tap(Outfit(2).sceneObject());
    ASSERT_TRUE(PopupShown());
    SavedKeys::Keys.Set(1);
    m->PopupOk();
    EXPECT_FALSE(Outfit(2).IsUnlocked());
    EXPECT_EQ(SavedKeys::Keys.Get(), 1);
    ExpectWearing(1);
}

TEST_F(WardrobeTest, TheVideoOutfitIsWornOnlyWhenItsVideoPlaysToTheEnd) {
    Launch(true, 0);
    auto& ads = static_cast<eng::SimulatedAds&>(*eng::Platform::Get().ads);
    const int video = static_cast<int>(costumes::BoyOutfits().size()) - 1;
    ASSERT_TRUE(costumes::BoyOutfits()[static_cast<size_t>(video)].video);
    OpenWardrobe();
    const auto watch = [&](bool toTheEnd) {
        for (int frame = 0; frame < 600 && !ads.IsRewardedReady(); ++frame) t.Frame();
        Tap(Outfit(video).sceneObject());
        for (int frame = 0; frame < 600 && !ads.overlay().showing; ++frame) t.Frame();
        ASSERT_TRUE(ads.overlay().showing);
        if (toTheEnd) {
            t.Seconds(8.0f);
        } else {
            ads.CloseEarly();
            t.Frame(2);
        }
    };
    watch(false);
    EXPECT_FALSE(Outfit(video).IsUnlocked());
    ExpectWearing(0);
    watch(true);
    EXPECT_TRUE(Outfit(video).IsUnlocked() && Outfit(video).IsSelected());
    EXPECT_EQ(purchased.size(), 1u);
    ExpectWearing(video);
}

}  // namespace
