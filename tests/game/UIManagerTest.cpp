// The screen framework: a switch holds UI input off from the first screen's way out until the
// second screen's way in reports back, a switch to a screen that is not there changes nothing,
// and the question pop-up binds each button once and hides after its press effect.
#include <gtest/gtest.h>

#include <functional>

#include "TestWorld.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEventSystem.h"
#include "game/ui/screens/PopupView.h"
#include "game/ui/screens/UIManager.h"

namespace {

using namespace UIScreenManager;

// An in-animation that reports back only when the test says so.
struct HeldAnimation : eng::Component, UScreenAnimation {
    // Holds the switch's completion callback, so the test ends the way in by calling it. It is
    // filled only once RunScreenInAnimation has run.
    Action pending;
    void PrepareForInAnimation(UScreen&, const DataBundle&) override {}
    void PrepareForOutAnimation(UScreen&, const DataBundle&) override {}
    void RunScreenInAnimation(UScreen&, const DataBundle&, Action action) override { pending = std::move(action); }
    // Reports back at once, so a way out never holds a switch up; only the way in waits for the
    // test.
    void RunScreenOutAnimation(UScreen&, const DataBundle&, Action action) override { action(); }
};

struct HomeScreen : BaseScreen {};
struct ShopScreen : BaseScreen {
    // Starts at a value the test never sends, so reading 40 later proves the hook ran with the
    // bundle.
    int coinsHanded = -1;
    void PrepareForInAnimation(const DataBundle& bundle) override {
        // any_cast does not convert: the coins must be stored as exactly an int, or this throws.
        coinsHanded = std::any_cast<int>(bundle.hashtable.at("coins"));
    }
};
// No object ever carries this type, so looking it up must come back empty.
struct MissingScreen : BaseScreen {};

struct UIManagerTest : ::testing::Test {
    TestWorld t;
    eng::UiEventSystem* events = nullptr;
    HomeScreen* home = nullptr;
    ShopScreen* shop = nullptr;
    HeldAnimation* shopAnimation = nullptr;

    void SetUp() override {
        t.world.AddSystem(std::make_unique<eng::UiEventSystem>());
        events = t.world.GetSystem<eng::UiEventSystem>();
        eng::Transform& manager = UIManager::Instance()->transform();
        home = &t.Make("Home", &manager).AddComponent<HomeScreen>();
        eng::SceneObject& shopObject = t.Make("Shop", &manager);
        shop = &shopObject.AddComponent<ShopScreen>();
        shopAnimation = &shopObject.AddComponent<HeldAnimation>();
        // Hidden only after its components are on, so Shop starts as the closed screen and a later
        // active reading must come from the switch.
        shopObject.SetActive(false);
    }
};

TEST_F(UIManagerTest, ASwitchKeepsInputOffUntilTheSecondScreenIsIn) {
    int done = 0;
    DataBundle bundle;
    bundle.hashtable["coins"] = 40;
    // The way out reports at once, so without a single frame Home is closed, Shop is open and the
    // bundle has reached it.
    UIManager::Switch<HomeScreen, ShopScreen>(bundle, [&] { ++done; });
    EXPECT_FALSE(home->IsScreenActive());
    EXPECT_TRUE(shop->IsScreenActive());
    EXPECT_EQ(shop->coinsHanded, 40);
    // Frames alone must not finish the switch, so a few pass before input and the callback are
    // checked.
    t.Frame(5);
    EXPECT_FALSE(events->inputEnabled()) << "the in-animation has not finished";
    EXPECT_EQ(done, 0);
    // Stands for the end of the in-animation: input comes back and the done callback runs inside
    // this call, with no frame in between.
    shopAnimation->pending();
    EXPECT_TRUE(events->inputEnabled());
    EXPECT_EQ(done, 1);
}

TEST_F(UIManagerTest, ASwitchToAMissingScreenLogsAndLeavesEverythingAsItWas) {
    eng::LogCapture log;
    int done = 0;
    UIManager::Switch<HomeScreen, MissingScreen>({}, [&] { ++done; });
    EXPECT_TRUE(log.Contains("Screen not found: ")) << log.Text();
    EXPECT_TRUE(log.Contains("MissingScreen")) << log.Text();
    EXPECT_TRUE(events->inputEnabled());
    EXPECT_TRUE(home->IsScreenActive()) << "nothing ran";
    EXPECT_EQ(done, 0);
    EXPECT_EQ(UIManager::GetScreen<MissingScreen>(), nullptr);
    // Shop is inactive here, so hidden screens have to be found as well.
    EXPECT_EQ(UIManager::GetScreen<ShopScreen>(), shop) << "the screens found are mapped by their own type";
}

TEST_F(UIManagerTest, ThePopupViewBindsEachButtonOnceAndHidesAfterThePress) {
    eng::SceneObject& root = t.Make("PopupView", &UIManager::Instance()->transform());
    PopupView& view = root.AddComponent<PopupView>();
    view.detailText = &t.Make("Detail", &root.transform()).AddComponent<eng::Text>();
    int okPressed = 0;
    // Pairs the address of each button field with a name, so the loop body can write the new
    // button straight into the view.
    for (auto [button, name] : {std::pair{&view.okButton, "Ok"}, {&view.yesButton, "Yes"}, {&view.noButton, "No"}}) {
        eng::SceneObject& holder = t.Make("Holder", &root.transform());
        *button = &t.Make(name, &holder.transform()).AddComponent<eng::Button>();
    }
    view.okButton->onClick += [&] { ++okPressed; };

    view.DisplayPopup("title", "Sure?", false);
    EXPECT_EQ(view.detailText->text, "Sure?");
    EXPECT_FALSE(view.okButton->sceneObject().activeSelf());
    EXPECT_TRUE(view.yesButton->sceneObject().activeSelf() && view.noButton->sceneObject().activeSelf());
    // Hiding and showing again gives the view a second chance to bind; a repeated listener would
    // make the log count below 2 instead of 1.
    view.HidePopup();
    view.DisplayPopup("title", "Done.", true);  // shown again: still one listener each
    EXPECT_TRUE(view.okButton->sceneObject().activeSelf());
    EXPECT_FALSE(view.yesButton->sceneObject().activeSelf());

    eng::LogCapture log;
    view.okButton->onClick.Raise();
    EXPECT_EQ(log.Count("Ok Button Clicked...!!!"), 1);
    EXPECT_EQ(okPressed, 1);
    EXPECT_TRUE(view.IsScreenActive()) << "the press effect plays first";
    // Long enough for the press effect to end, after which the action is logged once and both the
    // view and its button are hidden.
    t.Seconds(0.3f);
    EXPECT_EQ(log.Count("OK Button Action"), 1);
    EXPECT_FALSE(view.IsScreenActive());
    EXPECT_FALSE(view.okButton->sceneObject().activeSelf());
}

}  // namespace
