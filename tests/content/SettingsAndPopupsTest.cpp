// The settings screen and the pop-ups as a player meets them, tapped through the touch input
// on the home scene's loop: switches that follow the store from the start, the language list,
// the links, the privacy choices, and pop-ups that queue and keep their own answers.
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "content/settings/LanguageFlags.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SimulatedAds.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "game/SavedKeys.h"
#include "game/haptics/HapticTouchManager.h"
#include "game/localisation/LocalizationManager.h"
#include "game/popups/PopupManager.h"
#include "game/settings/BuildLinks.h"
#include "game/settings/UI_Settings.h"
#include "game/support/ChoreLoop.h"

namespace {

// Tests call Build before they use loop, settings or popups; the last two are borrowed pointers
// that stay null until then. Members are destroyed in reverse order, so the loop goes before the
// world it was built on.
struct SettingsAndPopupsTest : ::testing::Test {
    TestWorld t;
    std::optional<ChoreLoop> loop;  // built by Build, so a test may store settings first
    UI_Settings* settings = nullptr;
    PopupManager* popups = nullptr;

    void Build() {
        t.world.AddSystem(std::make_unique<eng::UiEventSystem>());
        loop.emplace(t.world);
        // Both singletons are read only after the loop is in place, since the loop sets up the
        // scene they belong to.
        settings = UIHandler::_instance->_settings.Get();
        popups = PopupManager::Instance();
        t.Seconds(kReadyShowsSeconds);
    }
    // Volume and haptics are static and outlive the fixture's world, so a test that switched them
    // off would otherwise leave the next one silent.
    void TearDown() override {
        eng::Audio::SetGlobalVolume(1.0f);
        HapticTouchManager::haptic = true;
    }

    // Corners 0 and 2 are opposite, so half their sum is the centre: (100, 200) and (300, 260)
    // give (200, 230).
    void Tap(const eng::SceneObject& o) {
        std::array<glm::vec2, 4> corners;
        o.GetComponent<eng::RectTransform>()->GetScreenCorners(corners);
        t.Tap((corners[0] + corners[2]) * 0.5f);
    }
    eng::SceneObject& Find(const char* path) const {
        eng::SceneObject* o = t.world.scene.Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    // An empty reference counts as hidden, and so does an object that is active itself but sits
    // under an inactive parent.
    static bool Shown(const eng::Ref<eng::SceneObject>& o) { return o && o->activeInHierarchy(); }
    // The cast is unchecked, so it holds only while the platform's opener is the fake one.
    eng::FakeUrlOpener& Urls() const { return static_cast<eng::FakeUrlOpener&>(*eng::Platform::Get().urls); }
    // Goes through the home panel's own button, so Build must have run and the panel must be
    // showing.
    void OpenSettings() { Tap(loop->panel->SettingsBtn->sceneObject()); }
    eng::SceneObject& SettingsCard() const { return Find("SettingsCanvas/SettingsScreen/Settings/Card"); }
    eng::SceneObject& PopupOk() const { return Find("Popups/Popup/Card/Okay"); }
};

TEST_F(SettingsAndPopupsTest, SwitchesStoredOffAreOffFromCreation) {
    SavedKeys::Sfx.Set(false);
    SavedKeys::Haptics.Set(false);
    // Starting from full volume means the zero expected below can only come from Build applying
    // the stored switch.
    eng::Audio::SetGlobalVolume(1.0f);
    Build();
    EXPECT_FLOAT_EQ(eng::Audio::GetGlobalVolume(), 0.0f) << "silent before the screen was ever opened";
    EXPECT_FALSE(HapticTouchManager::haptic);
    // The screen is still closed here, so activeSelf is read: activeInHierarchy would be false for
    // both pictures and prove nothing.
    EXPECT_TRUE(settings->g_SFXOff->activeSelf() && !settings->g_SFXOn->activeSelf());
    EXPECT_TRUE(settings->g_HapticOff->activeSelf() && !settings->g_HapticOn->activeSelf());
}

TEST_F(SettingsAndPopupsTest, TheSwitchesFlipTheStoreAndWhatFollowsIt) {
    Build();
    OpenSettings();
    ASSERT_TRUE(settings->sceneObject().activeInHierarchy());
    EXPECT_FALSE(loop->panel->sceneObject().activeInHierarchy()) << "the home panel gives way";
    // Both switches start on, so the first pass turns them off (volume 0, haptics false) and the
    // second brings them back (volume 1, haptics true).
    for (const bool expected : {false, true}) {
        Tap(*SettingsCard().FindChild("Sound/Switch"));
        Tap(*SettingsCard().FindChild("Vibration/Switch"));
        EXPECT_EQ(SavedKeys::Sfx.Get(), expected);
        EXPECT_EQ(SavedKeys::Haptics.Get(), expected);
        EXPECT_FLOAT_EQ(eng::Audio::GetGlobalVolume(), expected ? 1.0f : 0.0f);
        EXPECT_EQ(HapticTouchManager::haptic, expected);
        EXPECT_EQ(Shown(settings->g_SFXOn), expected);
        EXPECT_EQ(Shown(settings->g_HapticOff), !expected);
    }
    Tap(*SettingsCard().FindChild("Close"));
    EXPECT_FALSE(settings->sceneObject().activeInHierarchy());
    EXPECT_TRUE(loop->panel->sceneObject().activeInHierarchy());
    EXPECT_TRUE(loop->panel->ReadyBtn->sceneObject().activeInHierarchy());
}

TEST_F(SettingsAndPopupsTest, TheLanguageListChangesTheLanguageInPlace) {
    Build();
    OpenSettings();
    EXPECT_EQ(settings->i_SelectedLanguage->sprite.texture, settings::LanguageFlags()[0].texture);
    Tap(*SettingsCard().FindChild("Language/Flag"));
    ASSERT_TRUE(Shown(settings->g_LanguageScreen));
    // The Japanese row has id 4, which is both the number stored and the index of its flag in
    // LanguageFlags.
    Tap(*settings->g_LanguageScreen->FindChild("Card/Japanese"));
    EXPECT_FALSE(Shown(settings->g_LanguageScreen));
    EXPECT_EQ(LocalizationManager::Instance()->currentLanguageID(), 4);
    EXPECT_EQ(SavedKeys::CurrentLanguageId.Get(), 4);
    EXPECT_EQ(settings->i_SelectedLanguage->sprite.texture, settings::LanguageFlags()[4].texture);
    EXPECT_EQ(SettingsCard().FindChild("Sound/Label")->GetComponentInChildren<eng::Text>()->text,
              LocalizationManager::Instance()->GetText("sound"));
    // Guards the comparison above, which would also hold if the label and the lookup had both
    // stayed English.
    EXPECT_NE(LocalizationManager::Instance()->GetText("sound"), "Sound");
}

TEST_F(SettingsAndPopupsTest, RateHelpAndShareOpenTheBuildsAddresses) {
    Build();
    OpenSettings();
    Tap(*SettingsCard().FindChild("Help"));
    // Checked between the two taps, so that only Rate, and not Help, can be what sets the flag.
    EXPECT_FALSE(UI_Settings::IsRateOpened());
    Tap(*SettingsCard().FindChild("Rate"));
    // Comparing the whole list checks the order as well, and that each tap opened exactly one
    // address.
    EXPECT_EQ(Urls().opened, (std::vector<std::string>{BuildLinks::kContact, BuildLinks::kStore}));
    EXPECT_TRUE(UI_Settings::IsRateOpened()) << "rating here ends the prompts too";
    Tap(*SettingsCard().FindChild("Share"));
    const auto& shared = static_cast<eng::FakeShareSheet&>(*eng::Platform::Get().share).shared;
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].title, "Scrubbo !");
    EXPECT_EQ(shared[0].text, std::string("Play this satisfying chores Game ") + BuildLinks::kStore);
}

TEST_F(SettingsAndPopupsTest, PrivacyOpensThePrivacyPageOnlyWhenTheSdkCannotShowItsForm) {
    Build();
    OpenSettings();
    // The pass with a form has to come first: the URL opener is kept between passes, so its list
    // would no longer be empty once the privacy page had been opened.
    for (const bool form : {true, false}) {
        SCOPED_TRACE(form);
        // A new ads object for each pass starts its count afresh, which is why one showing is
        // expected both times.
        eng::Platform::Get().ads = std::make_unique<eng::SimulatedAds>(eng::SimulatedAdsOptions{.privacyForm = form});
        // Lives for one pass only, so a line logged in the first cannot satisfy the check in the
        // second.
        eng::LogCapture log;
        Tap(*SettingsCard().FindChild("Privacy"));
        t.Frame();  // the SDK answers on a later frame
        EXPECT_EQ(static_cast<eng::SimulatedAds&>(*eng::Platform::Get().ads).privacyOptionsShown(), 1);
        if (form) {
            EXPECT_TRUE(Urls().opened.empty());
            EXPECT_TRUE(log.Contains("Privacy options shown"));
        } else {
            EXPECT_EQ(Urls().opened, std::vector<std::string>{BuildLinks::kPrivacy});
            EXPECT_TRUE(log.Contains("No privacy form is available ERROR CODE: FormUnavailable")) << log.Text();
        }
    }
}

TEST_F(SettingsAndPopupsTest, APopupWithoutActionsJustHides) {
    Build();
    popups->ShowPopup("Title", "Message");
    ASSERT_TRUE(Shown(popups->g_Popup));
    EXPECT_EQ(popups->t_Title->text, "Title");
    EXPECT_EQ(popups->t_Message->text, "Message");
    // No actions were passed, so this tap checks that OK closes the pop-up even with nothing to
    // run.
    Tap(PopupOk());
    EXPECT_FALSE(Shown(popups->g_Popup));
    EXPECT_FALSE(popups->IsPopupOpen());
}

TEST_F(SettingsAndPopupsTest, ASecondPopupWaitsAndEachKeepsItsOwnAnswers) {
    Build();
    std::vector<std::string> answers;
    popups->ShowPopup("First", "one", [&] { answers.push_back("first ok"); }, [&] { answers.push_back("first cancel"); });
    popups->ShowPopup("Second", "two", [&] { answers.push_back("second ok"); }, [&] { answers.push_back("second cancel"); });
    EXPECT_EQ(popups->t_Title->text, "First") << "the open one is not replaced";
    // Counts only those in the queue; the open pop-up is not part of it.
    EXPECT_EQ(popups->waiting(), 1u);

    Tap(PopupOk());
    EXPECT_EQ(answers, std::vector<std::string>{"first ok"});
    ASSERT_TRUE(Shown(popups->g_Popup));
    EXPECT_EQ(popups->t_Title->text, "Second");
    // The first was answered with OK and the second with Close, so an action kept from the wrong
    // pop-up would show up in the list.
    Tap(Find("Popups/Popup/Card/Close"));
    EXPECT_EQ(answers, (std::vector<std::string>{"first ok", "second cancel"}));
    EXPECT_FALSE(Shown(popups->g_Popup));

    popups->ClosePopup();  // a late second answer to a closed pop-up
    popups->OkayPopup();
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(SettingsAndPopupsTest, AFingerHeldOverAPopupThatGivesWayDoesNotAnswerTheNextOne) {
    Build();
    int secondOk = 0;
    popups->ShowPopup("Advert", "closing by itself", nullptr);
    popups->ShowPopup("Next", "waiting", [&] { ++secondOk; });
    // Measured while the first pop-up is open; both use the same card, so the point also lies on
    // the second one's OK.
    const glm::vec2 at = [&] {
        std::array<glm::vec2, 4> corners;
        PopupOk().GetComponent<eng::RectTransform>()->GetScreenCorners(corners);
        return (corners[0] + corners[2]) * 0.5f;
    }();
    t.world.input.InjectPointerDown(at);
    // This frame lets the press land on the first pop-up before it closes.
    t.Frame();
    popups->ClosePopup();  // the flow closes the first; the second shows, its OK under the finger
    t.Frame();
    t.world.input.InjectPointerUp(at);
    t.Frame();
    // The release alone must not count as a click, because its press belonged to the pop-up that
    // has gone.
    EXPECT_EQ(secondOk, 0);
    EXPECT_TRUE(Shown(popups->g_Popup));
    EXPECT_EQ(popups->t_Title->text, "Next");
    // A full press and release does answer, so the ignored release has not left the button dead.
    Tap(PopupOk());
    EXPECT_EQ(secondOk, 1);
}

TEST_F(SettingsAndPopupsTest, TheCoinsPopupAsksInCapitalsAndAnswersOnce) {
    Build();
    int ok = 0, cancel = 0;
    popups->ShowPopupCoins([&] { ++ok; }, [&] { ++cancel; });
    ASSERT_TRUE(Shown(popups->g_PopupCoins));
    EXPECT_EQ(popups->notEnoughTitle->text, "NOT ENOUGH COINS?");
    Tap(Find("Popups/PopupCoins/Card/Okay"));
    // A second answer after OK: if the cancel action were still held, this call would run it.
    popups->CloseCoinsPopup();
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 0) << "OK forgets the cancel action";
    EXPECT_FALSE(Shown(popups->g_PopupCoins));
    // The counters carry on from the first showing, so ok staying at 1 while cancel reaches 1
    // means Close ran only its own action.
    popups->ShowPopupCoins([&] { ++ok; }, [&] { ++cancel; });
    Tap(Find("Popups/PopupCoins/Card/Close"));
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 1);
}

}  // namespace
