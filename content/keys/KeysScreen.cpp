/*
 * Builds the found-key screen as an inactive root on the canvas, dims what lies behind it and puts
 * a KeysManager on that root. Each piece the manager has to change later, such as the count, the
 * large key and the two buttons, is stored in one of its fields as it is made. Siblings made later
 * draw in front, so the order of the calls is also the order of the layers.
 */
#include "content/keys/KeysScreen.h"

#include "content/hud/HudWidgets.h"
#include "content/xp/XPIcons.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "game/gifts/GiftRaysAnimation.h"
#include "game/keys/KeysManager.h"
#include "game/ads/BannerCover.h"

namespace {

using hud::Element;
using hud::Panel;
using hud::Tinted;
using hud::Words;

constexpr glm::vec4 kDim{0.05f, 0.04f, 0.12f, 0.7f};
constexpr glm::vec4 kCounter{0.16f, 0.22f, 0.35f, 0.95f};
constexpr glm::vec4 kRays{1.0f, 0.86f, 0.35f, 0.85f};
constexpr glm::vec4 kGold{1.0f, 0.82f, 0.25f, 1.0f};
constexpr glm::vec4 kVideo{0.36f, 0.78f, 0.36f, 1.0f};
constexpr glm::vec4 kClaim{1.0f, 0.62f, 0.18f, 1.0f};
constexpr glm::vec4 kWhite{1, 1, 1, 1};

void RegisterFlyingKey(eng::Resources& resources, const std::string& name) {
    // A name already taken keeps its template, so building the screen again is harmless.
    if (resources.Has(name)) return;
    resources.Register(name, [](eng::SceneObject& root) {
        root.AddComponent<eng::RectTransform>();
        auto& image = root.AddComponent<eng::Image>();
        image.sprite = eng::Sprites::Key();
        image.preserveAspect = true;
        // The key flies over the screen and must not catch presses meant for the buttons.
        image.raycastTarget = false;
    });
}

}  // namespace

KeysManager& BuildKeysScreen(eng::SceneObject& canvas, eng::Resources& resources) {
    eng::SceneObject& root = canvas.scene().CreateObject("KeysScreen", &canvas.transform());
    root.AddComponent<eng::RectTransform>().StretchToParent();
    root.AddComponent<eng::Image>().color = kDim;  // holds presses off the chore behind
    root.SetActive(false);
    auto& keys = root.AddComponent<KeysManager>();
    root.AddComponent<BannerCover>();
    keys.g_KeysScreen = &root;
    // The name comes from the manager itself, so the template is registered under the very name it
    // holds.
    RegisterFlyingKey(resources, keys.keyTemplate);

    // The player's keys, where the found one flies to.
    eng::SceneObject& counter = Element("Counter", root, {0.5f, 0.5f}, {0, 700}, {420, 150});
    Panel(counter, kCounter);
    // The counter's icon doubles as the target of the flight.
    keys.tr_ToPos = &Tinted(counter, "Key", {-120, 0}, {120, 120}, eng::Sprites::Key(), kWhite).sceneObject();
    keys.t_Keys = &Words(counter, "Count", {60, 0}, {220, 110}, 80, kWhite);

    Words(root, "Title", {0, 480}, {900, 130}, 90, kGold, "key_found");
    // Made before the key at the same centre, so the rays lie behind it; 760 against 440 leaves
    // 160 units showing on each side.
    eng::SceneObject& rays = Tinted(root, "Rays", {0, 130}, {760, 760}, xp::LightRays(), kRays).sceneObject();
    rays.AddComponent<GiftRaysAnimation>();
    keys.g_CentreKey = &Tinted(root, "CentreKey", {0, 130}, {440, 440}, eng::Sprites::Key(), kWhite).sceneObject();

    eng::SceneObject& more = hud::PanelButton(root, "Get3", {0.5f, 0.5f}, {0, -330}, {620, 190}, kVideo, keys, &KeysManager::Get3Keys);
    // Shifted left for the icon: the label spans -250 to 170 and the video icon 180 to 280, within
    // the button's half width of 310.
    keys.t_GetKeys = &Words(more, "Label", {-40, 0}, {420, 130}, 80, kWhite);
    Tinted(more, "Video", {230, 0}, {100, 100}, xp::VideoIcon(), kWhite);
    keys.g_Get3 = &more;
    eng::SceneObject& claim = hud::PanelButton(root, "Claim", {0.5f, 0.5f}, {0, -560}, {460, 150}, kClaim, keys, &KeysManager::ClaimKey);
    Words(claim, "Label", {0, 0}, {420, 120}, 66, kWhite, "claim");
    keys.g_Claim = &claim;
    return keys;
}
