// The privacy-policy notice as the player meets it: the panel the game builds, tapped through
// the touch input: its texts in the device's language, the policy page it opens, OK stored and
// saved at once however often it is tapped, and the panel kept over a scene load.
#include <gtest/gtest.h>

#include <array>

#include "content/privacy/PrivacyNoticePanel.h"
#include "engine/core/MemoryPrefsBackend.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "game/publisher/PrivacyPolicyWorld.h"

namespace {

using namespace std::chrono;

// Remembers, per key, how many commits wrote it.
class CountingBackend final : public eng::PrefsBackend {
public:
    // Refers to the fixture's map, because the backend itself is handed over to the prefs and the
    // tests read the counts from outside.
    std::map<std::string, int>& writes;
    explicit CountingBackend(std::map<std::string, int>& counts) : writes(counts) {}
    eng::PrefMap Load() override { return {}; }
    // Counts one per change in each commit, so a key written by two commits reads 2. Returning
    // true reports each commit as successful.
    bool Commit(bool, const std::vector<Change>& changes) override {
        for (const Change& c : changes) ++writes[c.key];
        return true;
    }
};

// `commits` is declared before `w` because the backend inside `w` holds a reference to it: members
// are built in this order and destroyed in reverse.
struct PrivacyNotice : ::testing::Test {
    std::map<std::string, int> commits;
    PrivacyPolicyWorld w{At(2025y / June / 10),
                         std::make_unique<eng::Prefs>(std::make_unique<CountingBackend>(commits))};

    // The event system and the panel's builder have to be in place before a test calls Launch. The
    // install date, 1 May, lies before the clock's 10 June.
    void SetUp() override {
        w.world.AddSystem(std::make_unique<eng::UiEventSystem>());
        RegisterPrivacyNoticePanel(w.world.resources);
        w.publisher.installDate = At(2025y / May / 1);
        SavedKeys::TwMaxSdkInitialized.Set(ToUnixSeconds(At(2025y / May / 1)));
    }
    // Dereferences the manager's panel unchecked, so call it only while the notice is up.
    PrivacyPolicyUpdateUI& Panel() { return *w.manager().panel(); }
    void SetDeviceLanguage(const char* tag) {
        static_cast<eng::FakeDeviceLanguage&>(*w.platform.language).tag = tag;
    }
    eng::FakeUrlOpener& Urls() { return static_cast<eng::FakeUrlOpener&>(*w.platform.urls); }
    // Corners 0 and 2 are diagonal, so their average is the centre: (100, 40) and (300, 80) give
    // (200, 60).
    glm::vec2 Middle(const eng::Button& button) {
        std::array<glm::vec2, 4> corners;
        button.sceneObject().GetComponent<eng::RectTransform>()->GetScreenCorners(corners);
        return (corners[0] + corners[2]) * 0.5f;
    }
    // Press and release each get their own frame, so two frames have passed when this returns.
    void Tap(glm::vec2 at) {
        w.world.input.InjectPointerDown(at);
        w.world.StepFrames(1);
        w.world.input.InjectPointerUp(at);
        w.world.StepFrames(1);
    }
};

TEST_F(PrivacyNotice, TextsFollowTheDeviceLanguage) {
    struct Case {
        const char* device;
        std::string record;
        const char* header;
        std::string details;
        const char* button;
    };
    // Every text map is empty, which forces the header, details and button onto the built-in
    // texts.
    const std::string noTexts =
        R"({"Enable": true, "Id": "n", "Date": "2025-06-01", "Url": "", "Header": {}, "Details": {}, "ViewPolicyButton": {}})";
    const Case cases[] = {
        {"fr-FR", LiveRecord("fr"), "Politique modifiée", "Scrubbo a changé.", "La lire"},
        {"ko-KR", LiveRecord("ko"), "Policy changed", "Scrubbo changed its policy.", "Read it"},
        {"ko-KR", noTexts, "Privacy Policy Update", PrivacyPolicyUpdateUI::GetDefaultDescription(), "View Policy"},
    };
    // The rounds share one world and its prefs, so each must close its panel with OK, and the next
    // launch must show a notice despite the earlier acknowledgements.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " " + c.header);
        SetDeviceLanguage(c.device);
        w.publisher.remoteSettings["privacyPolicy"] = c.record;
        w.Launch();
        ASSERT_TRUE(w.Shown());
        EXPECT_EQ(Panel()._headerText->text, c.header);
        EXPECT_EQ(Panel()._descriptionText->text, c.details);
        EXPECT_EQ(Panel()._viewPolicyButtonText->text, c.button);
        Tap(Middle(*Panel()._okayButton));
        ASSERT_FALSE(w.Shown());
    }
    EXPECT_NE(PrivacyPolicyUpdateUI::GetDefaultDescription().find("use Scrubbo, you acknowledge"), std::string::npos);
}

// Only a plain http(s) address reaches the button; anything else leaves the default page.
TEST_F(PrivacyNotice, ViewPolicyOpensOnlyAWebPage) {
    struct Case {
        const char* url;
        std::string_view opened;
    };
    const Case cases[] = {{"https://example.org/privacy", "https://example.org/privacy"},
                          {"", PrivacyPolicyUpdateUI::DEFAULT_PRIVACY_URL},
                          {"javascript:alert(1)", PrivacyPolicyUpdateUI::DEFAULT_PRIVACY_URL},
                          {"file:///etc/passwd", PrivacyPolicyUpdateUI::DEFAULT_PRIVACY_URL}};
    w.Launch();
    ASSERT_TRUE(w.Shown());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // A copy, so changing the address leaves the manager's own config as it was.
        PrivacyPolicyUpdateConfig config = *w.manager().Config;
        config.Url = c.url;
        // A refused address leaves this field untouched, so without the reset the empty second
        // case would still open the first case's page.
        Panel()._privacyUrl = PrivacyPolicyUpdateUI::DEFAULT_PRIVACY_URL;
        Panel().Initialize(&config, "EN");
        // Emptied each round so that a size of 1 means this tap opened exactly one page.
        Urls().opened.clear();
        Tap(Middle(*Panel()._viewPolicyButton));
        ASSERT_EQ(Urls().opened.size(), 1u);
        EXPECT_EQ(Urls().opened[0], c.opened);
        EXPECT_TRUE(w.Shown());  // reading the policy is not acknowledging it
    }
}

// A double tap on OK stores the acknowledgement once, saved before the frame ends.
TEST_F(PrivacyNotice, OkStoresOnceAndSavesAtOnce) {
    w.Launch();
    ASSERT_TRUE(w.Shown());
    const std::string key = SavedKeys::TwPrivacyPolicyViewed("2025-06").Key();
    int dismissed = 0;
    bool savedWhenDismissed = false;
    // The listener looks at the commit count while the dismissal is being announced, so a save
    // made any later would leave the flag false.
    PrivacyPolicyUpdateManager::OnPrivacyPolicyDismissed.Add(
        [&] {
            ++dismissed;
            savedWhenDismissed = commits[key] == 1;
        },
        &w);
    // Taken while the button still exists, since the late tap aims at where it was.
    const glm::vec2 ok = Middle(*Panel()._okayButton);
    // Two presses landing in one frame, while the panel is still there, then a late third.
    PrivacyPolicyUpdateUI& panel = Panel();
    // Called directly because Tap steps frames, and the panel could be gone before a second press.
    panel.OnOkayButtonClicked();
    panel.OnOkayButtonClicked();
    Tap(ok);
    EXPECT_FALSE(w.Shown());
    EXPECT_EQ(dismissed, 1);
    EXPECT_TRUE(savedWhenDismissed);
    // Still 1 after three presses: neither the repeat nor the late tap wrote the key again.
    EXPECT_EQ(commits[key], 1);
    EXPECT_EQ(SavedKeys::TwPrivacyPolicyViewed("2025-06").Get(), 1);
}

TEST_F(PrivacyNotice, StaysUpOverASceneLoadAndTakesThePresses) {
    w.world.resources.RegisterScene("Home Scene", [](eng::World&) {});
    w.Launch();
    ASSERT_TRUE(w.Shown());
    w.world.LoadScene("Home Scene");
    // Frames run after the load so that the check sees the panel in the new scene, not merely
    // before the old one is torn down.
    w.world.StepFrames(2);
    ASSERT_TRUE(w.Shown());
    Tap(Middle(*Panel()._okayButton));
    EXPECT_FALSE(w.Shown());
    EXPECT_EQ(SavedKeys::TwPrivacyPolicyViewed("2025-06").Get(), 1);
}

}  // namespace
