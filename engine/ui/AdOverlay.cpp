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

class AdOverlayView : public Component {
public:
    Ref<SceneObject> screen;
    Ref<SceneObject> banner;
    Ref<Text> countdown;
    Ref<Text> kind;

    void LateUpdate() override {
        const AdOverlayState& state = Platform::Get().ads->overlay();
        if (screen) screen->SetActive(state.showing);
        if (banner) banner->SetActive(state.banner && !state.showing);
        if (!state.showing) return;
        const int left = static_cast<int>(std::ceil(state.secondsLeft));
        const bool rewarded = state.format == AdFormat::Rewarded;
        if (kind) kind->text = std::string(rewarded ? "Rewarded advert" : "Advert") + " - " + state.placement;
        if (countdown) countdown->text = (rewarded ? "Reward in " : "Closes in ") + std::to_string(left) + " s";
    }
};

Text& Label(SceneObject& parent, const char* name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size, float fontSize) {
    auto& text = CreateUiElement(parent.transform(), name, anchor, at, size).sceneObject().AddComponent<Text>();
    text.fontSize = fontSize;
    text.alignment = UiAlign::Center;
    text.color = {1, 1, 1, 1};
    return text;
}

}  // namespace

void CreateAdOverlay(World& world) {
    if (world.scene.FindObjectOfType<AdOverlayView>(true)) return;
    BuildScope build(world.scene);
    auto& root = world.scene.CreateObject("AdOverlay");
    world.scene.DontDestroyOnLoad(root);
    root.AddComponent<Canvas>().sortOrder = kOverlaySortOrder;
    root.AddComponent<RectTransform>().StretchToParent();
    auto& view = root.AddComponent<AdOverlayView>();

    // The full-screen advert: it takes every press, so the game underneath cannot be played.
    auto& screenRect = world.scene.CreateObject("Screen", &root.transform()).AddComponent<RectTransform>();
    screenRect.StretchToParent();
    auto& shade = screenRect.sceneObject().AddComponent<Image>();
    shade.color = {0.08f, 0.09f, 0.14f, 0.97f};
    shade.raycastTarget = true;
    SceneObject& screen = screenRect.sceneObject();
    view.kind = &Label(screen, "Kind", {0.5f, 0.5f}, {0, 260}, {1000, 120}, 64.0f);
    Label(screen, "Body", {0.5f, 0.5f}, {0, 80}, {1000, 200}, 48.0f).text = "A simulated advert plays here";
    view.countdown = &Label(screen, "Countdown", {0.5f, 0.5f}, {0, -120}, {900, 120}, 72.0f);

    auto& closeRect = CreateUiElement(screen.transform(), "Close", {1.0f, 1.0f}, {-40, -60}, {260, 120});
    auto& closeLook = closeRect.sceneObject().AddComponent<Image>();
    closeLook.sprite = Sprites::RoundedPanel();
    closeLook.type = Image::Type::Sliced;
    closeLook.color = {0.85f, 0.2f, 0.25f, 1.0f};
    closeLook.raycastTarget = true;
    closeRect.sceneObject().AddComponent<Button>().onClick.Add([] { Platform::Get().ads->CloseEarly(); });
    Label(closeRect.sceneObject(), "Label", {0.5f, 0.5f}, {0, 0}, {260, 120}, 52.0f).text = "Close";
    screen.SetActive(false);
    view.screen = &screen;

    auto& bannerRect = CreateUiElement(root.transform(), "Banner", {0.5f, 0.0f}, {0, 0}, {1080, 150});
    bannerRect.sceneObject().AddComponent<Image>().color = {0.15f, 0.15f, 0.2f, 0.95f};
    Label(bannerRect.sceneObject(), "Label", {0.5f, 0.5f}, {0, 0}, {1080, 150}, 44.0f).text = "Banner advert";
    bannerRect.sceneObject().SetActive(false);
    view.banner = &bannerRect.sceneObject();
}

}  // namespace eng
