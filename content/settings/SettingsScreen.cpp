/*
 * Assembles the settings screen and connects its controls to one UI_Settings component.
 * BuildSettingsScreen makes a canvas with a hidden screen on it, adds the component, then fills
 * the screen with the settings card and the language list. Card, Row, Switch and Action build the
 * pieces, and their presses go through OnClick to a member function of UI_Settings. In the other
 * direction, the component is given references to the pictures and screens it has to change, so
 * the layout code keeps no state of its own.
 */
#include "content/settings/SettingsScreen.h"

#include <array>
#include <string>

#include "content/common/DialogCard.h"
#include "content/hud/HudWidgets.h"
#include "content/settings/LanguageFlags.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/localisation/Languages.h"
#include "game/localisation/LocalizationUIText.h"
#include "game/settings/UI_Settings.h"

namespace {

using hud::Element;

constexpr int kSortOrder = 12;  // over the home panel, under the experience screens and pop-ups
constexpr glm::vec4 kHeader{0.24f, 0.52f, 0.92f, 1.0f};
constexpr glm::vec4 kRow{0.90f, 0.93f, 1.0f, 1.0f};
constexpr glm::vec4 kInk{0.16f, 0.18f, 0.28f, 1.0f};
constexpr glm::vec4 kOn{0.36f, 0.78f, 0.36f, 1.0f};
constexpr glm::vec4 kOff{0.62f, 0.62f, 0.68f, 1.0f};
constexpr glm::vec4 kWhite{1, 1, 1, 1};

// Each language's own name for itself, by language id.
constexpr std::array<const char*, kLanguages.size()> kNativeNames{"English", "中文",    "Français", "Deutsch",
                                                                  "日本語",  "Русский", "Español"};

// One line, shrinking to fit.
eng::Text& Words(eng::SceneObject& box, float size, glm::vec4 colour, eng::UiAlign alignment = eng::UiAlign::Center) {
    eng::Text& text = hud::FittedLabel(box, size, colour);
    text.alignment = alignment;
    text.wrap = false;
    return text;
}

// Wraps an action so that it runs on the settings only while they still exist. The handler keeps a
// Ref and its own copy of the action, so nothing in it depends on the caller's local variables.
template <class F>
eng::Button& OnClick(eng::SceneObject& o, UI_Settings& settings, F action) {
    auto& button = o.AddComponent<eng::Button>();
    const eng::Ref<UI_Settings> ref(&settings);
    button.onClick += [ref, action] {
        if (UI_Settings* s = ref.Get()) action(*s);
    };
    return button;
}

// A card over the screen with its title and a close cross.
eng::SceneObject& Card(eng::SceneObject& parent, const char* name, glm::vec2 size, const char* titleKey,
                       UI_Settings& settings, void (UI_Settings::*close)()) {
    const DialogCard frame = BuildDialogCard(parent, name, size, kHeader);
    Localize(*frame.title, titleKey).IsUpper = true;
    OnClick(*frame.close, settings, [close](UI_Settings& s) { (s.*close)(); });
    return *frame.card;
}

// A row of the card: an icon, a label and, at its right end, whatever the caller puts there.
eng::SceneObject& Row(eng::SceneObject& card, const char* name, float y, eng::Sprite icon, const char* labelKey) {
    eng::SceneObject& row = Element(name, card, {0.5f, 1.0f}, {0, y}, {820, 170});
    // The row's background ignores presses; only the control placed at its right end reacts.
    hud::Panel(row, kRow).raycastTarget = false;
    hud::Picture("Icon", row, {0.0f, 0.5f}, {40, 0}, {110, 110}, std::move(icon)).color = kInk;
    eng::SceneObject& label = Element("Label", row, {0.0f, 0.5f}, {180, 0}, {360, 120});
    Localize(Words(label, 60, kInk, eng::UiAlign::Left), labelKey);
    return row;
}

// An on / off switch at the row's right end: two pictures, one shown, pressed as one button.
void Switch(eng::SceneObject& row, UI_Settings& settings, void (UI_Settings::*toggle)(), eng::Ref<eng::SceneObject>& on,
            eng::Ref<eng::SceneObject>& off) {
    eng::SceneObject& area = Element("Switch", row, {1.0f, 0.5f}, {-30, 0}, {220, 120});
    // The image is fully transparent but still gives the button an area to be pressed, as both
    // faces have panels that ignore presses.
    area.AddComponent<eng::Image>().color = {0, 0, 0, 0};  // the whole switch takes the press
    OnClick(area, settings, [toggle](UI_Settings& s) { (s.*toggle)(); });
    // Knob and mark always sit on opposite sides of the middle. With knobX at 50 the knob is on
    // the right and the tick at -50; the off face mirrors this.
    const auto face = [&area](const char* name, glm::vec4 colour, eng::Sprite mark, float knobX) -> eng::SceneObject& {
        eng::SceneObject& o = Element(name, area, {0.5f, 0.5f}, {0, 0}, {220, 120});
        hud::Panel(o, colour).raycastTarget = false;
        hud::Picture("Knob", o, {0.5f, 0.5f}, {knobX, 0}, {96, 96}, eng::Sprites::Circle()).color = kWhite;
        hud::Picture("Mark", o, {0.5f, 0.5f}, {-knobX, 0}, {56, 56}, std::move(mark)).color = kWhite;
        return o;
    };
    on = &face("On", kOn, eng::Sprites::Check(), 50);
    off = &face("Off", kOff, eng::Sprites::Cross(), -50);
}

// A wide button of the lower grid.
void Action(eng::SceneObject& card, const char* name, glm::vec2 at, const char* labelKey, glm::vec4 colour,
            UI_Settings& settings, void (UI_Settings::*action)()) {
    // Buttons are placed from the foot of the card. Columns at -205 and 205 are 410 apart, which
    // leaves a gap of 20 between buttons 390 wide.
    eng::SceneObject& o = Element(name, card, {0.5f, 0.0f}, at, {390, 150});
    hud::Panel(o, colour);
    Localize(Words(o, 56, kWhite), labelKey);
    OnClick(o, settings, [action](UI_Settings& s) { (s.*action)(); });
}

// The language id is the shared index here: it picks the row's position, flag and native name, and
// is the value passed to ChooseLanguage. The tables behind them must therefore keep the same
// order.
void LanguageList(eng::SceneObject& screen, UI_Settings& settings) {
    eng::SceneObject& card = Card(screen, "LanguageScreen", {860, 1500}, "language", settings, &UI_Settings::CloseLanguage);
    const std::vector<eng::Sprite> flags = settings::LanguageFlags();
    for (size_t id = 0; id < kLanguages.size(); ++id) {
        // Rows are 150 high and 170 apart, leaving 20 between them. The seventh, id 6, lands at
        // -1270 on a card 1500 high, so more languages would need a taller card or tighter rows.
        const float y = -250.0f - 170.0f * static_cast<float>(id);
        // The temporary string lasts only until the end of this statement, so its characters are
        // valid just for the call to Element.
        eng::SceneObject& row = Element(std::string(kLanguages[id].name).c_str(), card, {0.5f, 1.0f}, {0, y}, {760, 150});
        // Unlike the rows of the main card, this panel stays open to presses, because the whole
        // row is the button.
        hud::Panel(row, kRow);
        hud::Picture("Flag", row, {0.0f, 0.5f}, {30, 0}, {140, 140}, flags[id]);
        eng::SceneObject& name = Element("Name", row, {0.0f, 0.5f}, {200, 0}, {520, 110});
        // The name is set as plain text and not through Localize, so it reads the same whichever
        // language is in use and players can find their own.
        Words(name, 60, kInk, eng::UiAlign::Left).text = kNativeNames[id];
        const int language = static_cast<int>(id);
        OnClick(row, settings, [language](UI_Settings& s) { s.ChooseLanguage(language); });
    }
    // The card's parent is recorded, not the card, so everything BuildDialogCard placed under that
    // parent is shown and hidden together with it.
    settings.g_LanguageScreen = &card.transform().parent()->sceneObject();
}

}  // namespace

UI_Settings& BuildSettingsScreen(eng::Scene& scene) {
    eng::SceneObject& root = scene.CreateObject("SettingsCanvas");
    root.AddComponent<eng::Canvas>().sortOrder = kSortOrder;
    root.AddComponent<eng::RectTransform>().StretchToParent();
    eng::SceneObject& screen = Element("SettingsScreen", root, {0.5f, 0.5f}, {0, 0}, {0, 0});
    screen.GetComponent<eng::RectTransform>()->StretchToParent();
    // The screen is switched off before UI_Settings is added, so the component's references are
    // filled in while it is hidden. The canvas above it stays active.
    screen.SetActive(false);
    UI_Settings& settings = screen.AddComponent<UI_Settings>();
    settings.s_LanguageSprites = settings::LanguageFlags();

    // Rows hang from the top of this card at -280, -470 and -660: steps of 190 for rows 170 high,
    // again 20 apart.
    eng::SceneObject& card = Card(screen, "Settings", {920, 1400}, "settings", settings, &UI_Settings::Back);
    Switch(Row(card, "Sound", -280, eng::Sprites::SoundOn(), "sound"), settings, &UI_Settings::ToggleSound, settings.g_SFXOn,
           settings.g_SFXOff);
    Switch(Row(card, "Vibration", -470, eng::Sprites::Vibration(), "vibration"), settings, &UI_Settings::ToggleHaptics,
           settings.g_HapticOn, settings.g_HapticOff);

    eng::SceneObject& language = Row(card, "Language", -660, eng::Sprites::Star(), "language");
    eng::SceneObject& flagButton = Element("Flag", language, {1.0f, 0.5f}, {-30, 0}, {220, 150});
    flagButton.AddComponent<eng::Image>().color = {0, 0, 0, 0};
    // This picture is made without a sprite; UI_Settings gets a reference to it, along with the
    // flags in s_LanguageSprites.
    settings.i_SelectedLanguage = &hud::Picture("Selected", flagButton, {0.5f, 0.5f}, {-25, 0}, {150, 150});
    hud::Picture("Arrow", flagButton, {1.0f, 0.5f}, {-5, 0}, {44, 44}, eng::Sprites::Arrow()).color = kInk;
    OnClick(flagButton, settings, [](UI_Settings& s) { s.OpenLanguage(); });

    Action(card, "Privacy", {-205, 270}, "privacy", kHeader, settings, &UI_Settings::PrivP);
    Action(card, "Rate", {205, 270}, "rate_us", hud::kButton, settings, &UI_Settings::RateUs);
    Action(card, "Help", {-205, 80}, "help", kHeader, settings, &UI_Settings::Help);
    Action(card, "Share", {205, 80}, "share", kOn, settings, &UI_Settings::NativsShare);

    // This must run before the next line, since it is what sets g_LanguageScreen. The list is then
    // hidden separately, so that turning the screen on shows the settings card alone.
    LanguageList(screen, settings);
    settings.g_LanguageScreen->SetActive(false);
    return settings;
}
