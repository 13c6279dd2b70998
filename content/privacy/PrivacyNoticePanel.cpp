/*
 * Builds the notice's object tree and registers Build as the way to make it. Build puts
 * PrivacyPolicyUpdateUI on the root first, then creates the labels and buttons under a card and
 * stores pointers to them in that component, which leaves the header, description and view-policy
 * texts to it. ApplyDefaults comes last, once those pointers are set.
 */
#include "content/privacy/PrivacyNoticePanel.h"

#include <string>

#include "content/hud/HudWidgets.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/publisher/PrivacyPolicyUpdateUI.h"

namespace {

using hud::Element;

constexpr int kSortOrder = 900;  // over the game's canvases, under the advert overlay (1000)
constexpr glm::vec4 kDim{0.04f, 0.05f, 0.10f, 0.70f};
constexpr glm::vec4 kCard{0.98f, 0.98f, 1.0f, 1.0f};
constexpr glm::vec4 kBadge{0.24f, 0.52f, 0.92f, 1.0f};
constexpr glm::vec4 kInk{0.16f, 0.18f, 0.28f, 1.0f};
constexpr glm::vec4 kLink{0.24f, 0.52f, 0.92f, 1.0f};
constexpr glm::vec4 kLinkBack{0.88f, 0.93f, 1.0f, 1.0f};

// Both buttons share this helper, and the member pointer decides which method of ui a press calls.
// The size is the same for both, so their places must differ by more than 150: at 280 and 100 they
// leave a gap of 30.
eng::Button& PanelButton(eng::SceneObject& card, const char* name, glm::vec2 at, glm::vec4 colour,
                         PrivacyPolicyUpdateUI& ui, void (PrivacyPolicyUpdateUI::*onClick)()) {
    eng::SceneObject& o = Element(name, card, {0.5f, 0.0f}, at, {640, 150});
    hud::Panel(o, colour);
    auto& button = o.AddComponent<eng::Button>();
    // The handler keeps a Ref instead of the plain reference and asks it again at each press, so a
    // press that finds no panel behind it does nothing.
    const eng::Ref<PrivacyPolicyUpdateUI> ref(&ui);
    button.onClick += [ref, onClick] {
        if (PrivacyPolicyUpdateUI* panel = ref.Get()) (panel->*onClick)();
    };
    return button;
}

void Build(eng::SceneObject& root) {
    root.AddComponent<eng::Canvas>().sortOrder = kSortOrder;
    root.AddComponent<eng::RectTransform>().StretchToParent();
    auto& dim = root.AddComponent<eng::Image>();  // holds presses off the game behind
    dim.color = kDim;
    auto& ui = root.AddComponent<PrivacyPolicyUpdateUI>();

    eng::SceneObject& card = Element("Card", root, {0.5f, 0.5f}, {0, 0}, {920, 1320});
    hud::Panel(card, kCard);
    eng::Image& badge = hud::Picture("Badge", card, {0.5f, 1.0f}, {0, -60}, {150, 150}, eng::Sprites::Circle());
    badge.color = kBadge;
    hud::Picture("Tick", badge.sceneObject(), {0.5f, 0.5f}, {0, 0}, {90, 90}, eng::Sprites::Check()).color = {1, 1, 1, 1};

    eng::SceneObject& header = Element("Header", card, {0.5f, 1.0f}, {0, -230}, {820, 130});
    ui._headerText = &hud::FittedLabel(header, 66, kInk);
    ui._headerText->wrap = false;
    eng::SceneObject& description = Element("Description", card, {0.5f, 1.0f}, {0, -390}, {800, 460});
    ui._descriptionText = &hud::FittedLabel(description, 44, kInk);
    ui._descriptionText->lineSpacing = 1.15f;
    ui._descriptionText->alignment = eng::UiAlign::Top;

    eng::Button& view = PanelButton(card, "ViewPolicyButton", {0, 280}, kLinkBack, ui,
                                    &PrivacyPolicyUpdateUI::OnViewPolicyButtonClicked);
    ui._viewPolicyButton = &view;
    ui._viewPolicyButtonText = &hud::FittedLabel(view.sceneObject(), 52, kLink);
    ui._viewPolicyButtonText->wrap = false;

    eng::Button& okay = PanelButton(card, "OkayButton", {0, 100}, hud::kButton, ui, &PrivacyPolicyUpdateUI::OnOkayButtonClicked);
    ui._okayButton = &okay;
    eng::Text& okayText = hud::FittedLabel(okay.sceneObject(), 60, {1, 1, 1, 1});
    okayText.wrap = false;
    // This text is fixed here and no pointer to it goes to ui, unlike the view-policy label above.
    okayText.text = "OK";

    ui.ApplyDefaults();
}

}  // namespace

void RegisterPrivacyNoticePanel(eng::Resources& resources) {
    resources.Register(std::string(PrivacyPolicyUpdateUI::kResourceName), Build);
}
