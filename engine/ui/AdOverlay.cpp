/*
 * Shows simulated adverts by building a UI tree once and having a component copy the ad service's
 * overlay state into it each frame. CreateAdOverlay makes the canvas and its two panels, leaves
 * both hidden and gives the view references to the parts that change. LateUpdate then switches the
 * panels, fetches the words when one appears and rewrites the countdown as the seconds pass. The
 * close button is the one path back to the service.
 */
#include "engine/ui/AdOverlay.h"

#include <cmath>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"

namespace eng {
namespace {

constexpr int kOverlaySortOrder = 1000;  // above every game canvas

// Sits on the root and not on a panel, because it has to keep updating while both panels are
// inactive in order to switch them on.
class AdOverlayView : public Component {
public:
    Ref<SceneObject> screen;
    Ref<SceneObject> banner;
    Ref<Text> countdown;
    Ref<Text> title;
    Ref<Text> body;
    Ref<Text> close;
    Ref<Text> bannerLabel;
    std::function<AdOverlayTexts()> source;
    AdOverlayTexts texts;

    void LateUpdate() override {
        const AdOverlayState& state = Platform::Get().ads->overlay();
        // A full-screen advert hides the banner. When the advert ends the banner counts as
        // appearing anew, so its words are fetched again.
        const bool bannerUp = state.banner && !state.showing;
        // The words are taken as something appears, not every frame.
        if ((state.showing && !shownBefore_) || (bannerUp && !bannerBefore_)) TakeTexts();
        // Stored after the test above, which needs last frame's values to spot the moment
        // something appears.
        shownBefore_ = state.showing;
        bannerBefore_ = bannerUp;
        if (screen) screen->SetActive(state.showing);
        if (banner) banner->SetActive(bannerUp);
        if (!state.showing || !countdown) return;
        // Rounded up, so 4.2 seconds left reads 5 and 0 is not shown while any time remains.
        const int left = static_cast<int>(std::ceil(state.secondsLeft));
        // Most frames fall within the same second and stop here, without building a string or
        // touching the label.
        if (left == shownSeconds_) return;
        shownSeconds_ = left;
        const std::string& form = state.format == AdFormat::Rewarded ? texts.rewardIn : texts.closesIn;
        std::string line = form;
        // Only the first "<x>" is replaced: with 5 left, "Closes in <x> s" becomes "Closes in 5
        // s". A text without the mark is shown as it stands.
        if (const size_t at = line.find("<x>"); at != std::string::npos) line.replace(at, 3, std::to_string(left));
        countdown->text = line;
    }

private:
    void TakeTexts() {
        // With no source the texts keep their English defaults.
        if (source) texts = source();
        // Forgets the last number shown, so the countdown is written in the new words even if the
        // next advert starts at the same second.
        shownSeconds_ = -1;
        if (title) title->text = texts.title;
        if (body) body->text = texts.body;
        if (close) close->text = texts.close;
        if (bannerLabel) bannerLabel->text = texts.banner;
    }

    bool shownBefore_ = false;
    bool bannerBefore_ = false;
    int shownSeconds_ = -1;
};

Text& Label(SceneObject& parent, const char* name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size, float fontSize) {
    auto& text = CreateUiElement(parent.transform(), name, anchor, at, size).sceneObject().AddComponent<Text>();
    text.fontSize = fontSize;
    text.alignment = UiAlign::Center;
    text.color = {1, 1, 1, 1};
    return text;
}

}  // namespace

void CreateAdOverlay(World& world, std::function<AdOverlayTexts()> texts) {
    // A repeat call keeps the first overlay, and the source passed with it is dropped.
    if (world.scene.FindObjectOfType<AdOverlayView>(true)) return;
    BuildScope build(world.scene);
    auto& root = world.scene.CreateObject("AdOverlay");
    world.scene.DontDestroyOnLoad(root);
    root.AddComponent<Canvas>().sortOrder = kOverlaySortOrder;
    root.AddComponent<RectTransform>().StretchToParent();
    auto& view = root.AddComponent<AdOverlayView>();
    view.source = std::move(texts);

    // The full-screen advert: it takes every press, so the game underneath cannot be played.
    auto& screenRect = world.scene.CreateObject("Screen", &root.transform()).AddComponent<RectTransform>();
    screenRect.StretchToParent();
    auto& shade = screenRect.sceneObject().AddComponent<Image>();
    shade.color = {0.08f, 0.09f, 0.14f, 0.97f};
    shade.raycastTarget = true;
    SceneObject& screen = screenRect.sceneObject();
    view.title = &Label(screen, "Title", {0.5f, 0.5f}, {0, 260}, {1000, 120}, 64.0f);
    view.body = &Label(screen, "Body", {0.5f, 0.5f}, {0, 80}, {1000, 200}, 48.0f);
    view.countdown = &Label(screen, "Countdown", {0.5f, 0.5f}, {0, -120}, {900, 120}, 72.0f);

    // Anchored to the top right corner; the negative offsets move it inwards.
    auto& closeRect = CreateUiElement(screen.transform(), "Close", {1.0f, 1.0f}, {-40, -60}, {260, 120});
    auto& closeLook = closeRect.sceneObject().AddComponent<Image>();
    closeLook.sprite = Sprites::RoundedPanel();
    closeLook.type = Image::Type::Sliced;
    closeLook.color = {0.85f, 0.2f, 0.25f, 1.0f};
    closeLook.raycastTarget = true;
    // Hides nothing itself: the screen goes away when LateUpdate finds that the service no longer
    // reports an advert showing.
    closeRect.sceneObject().AddComponent<Button>().onClick.Add([] { Platform::Get().ads->CloseEarly(); });
    view.close = &Label(closeRect.sceneObject(), "Label", {0.5f, 0.5f}, {0, 0}, {260, 120}, 52.0f);
    screen.SetActive(false);
    view.screen = &screen;

    auto& bannerRect = CreateUiElement(root.transform(), "Banner", {0.5f, 0.0f}, {0, 0}, {1080, 150});
    bannerRect.sceneObject().AddComponent<Image>().color = {0.15f, 0.15f, 0.2f, 0.95f};
    view.bannerLabel = &Label(bannerRect.sceneObject(), "Label", {0.5f, 0.5f}, {0, 0}, {1080, 150}, 44.0f);
    bannerRect.sceneObject().SetActive(false);
    view.banner = &bannerRect.sceneObject();
}

}  // namespace eng
