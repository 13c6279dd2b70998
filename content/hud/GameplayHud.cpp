/*
 * Builds the main canvas from back to front: the dialogue layer, the gameplay HUD, the collection
 * screen and the white fade. Each part is stored in UIHandler, and the HUD's widgets are stored in
 * its UI_Gameplay component, so other code reaches them through those two. Presses travel the
 * other way, from a button to a UI_Gameplay method. The order of creation matters, since later
 * children of the canvas cover earlier ones.
 */
#include "content/hud/GameplayHud.h"

#include "content/collection/CollectionScreen.h"
#include "content/hud/HudWidgets.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/effects/ChangeElfParticlesColors.h"
#include "game/localisation/LocalizationUIText.h"
#include "game/ui/UIHandler.h"

namespace {

using hud::Element;
using hud::kBar;
using hud::kButton;
using hud::kPanel;
using hud::Label;
using hud::Panel;

// A button with a label in its child "Text" that calls `onClick` on the HUD. Without a key
// the label is the HUD's to set.
eng::SceneObject& HudButton(eng::Scene& scene, const char* name, eng::SceneObject& parent, glm::vec2 anchor, glm::vec2 at,
                            glm::vec2 size, const char* labelKey, UI_Gameplay& hud, void (UI_Gameplay::*onClick)()) {
    eng::SceneObject& o = Element(name, parent, anchor, at, size);
    Panel(o, kButton);
    eng::Text& label = hud::OneLineLabel(scene, o, 60.0f);
    if (labelKey) Localize(label, labelKey);
    // The handler keeps a Ref and not a plain reference, so a press that comes after the HUD
    // component is gone finds null and does nothing.
    const eng::Ref<UI_Gameplay> ref(&hud);
    o.AddComponent<eng::Button>().onClick += [ref, onClick] {
        if (UI_Gameplay* h = ref.Get()) (h->*onClick)();
    };
    return o;
}

}  // namespace

UIHandler& BuildGameplayHud(eng::Scene& scene) {
    eng::SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<eng::Canvas>();
    canvas.AddComponent<eng::RectTransform>().StretchToParent();
    auto& ui = canvas.AddComponent<UIHandler>();
    // The handler can be found from here on, but its panels are filled in one by one below. Code
    // that runs during the build must not count on mGameUI, collection or mPanel yet.
    UIHandler::_instance = &ui;

    // The first child of the canvas, so the HUD, the collection screen and the fade lie over it.
    eng::SceneObject& dialogues = scene.CreateObject("HomeDialogue", &canvas.transform());
    dialogues.AddComponent<eng::RectTransform>().StretchToParent();
    ui.mDialogues = &dialogues.AddComponent<UI_Dislouges>();

    // The HUD, hidden until gameplay; its fields are set before it is first shown.
    eng::SceneObject& hudObject = scene.CreateObject("GameplayHUD", &canvas.transform());
    hudObject.SetActive(false);
    hudObject.AddComponent<eng::RectTransform>().StretchToParent();
    // From here `hud` alone is this component, while `hud::` still means the widget namespace: C++
    // ignores variables when it looks up a name before `::`.
    auto& hud = hudObject.AddComponent<UI_Gameplay>();
    ui.mGameUI = &hud;
    // Both sprites must be set before the set markers are made below, because each marker starts
    // with a copy of `empty`.
    hud.done = eng::Sprites::Check();
    hud.empty = eng::Sprites::Circle();

    eng::SceneObject& top = Element("ProgressPanel", hudObject, {0.5f, 1.0f}, {0, -170}, {960, 200});
    Panel(top, kPanel);
    eng::SceneObject& bar = Element("ProgressBar", top, {0.5f, 0.5f}, {0, -20}, {820, 60});
    // The empty braces replace Panel's default rounded sprite with none. Panel also makes the
    // image Sliced, so the type is changed to Filled after the call.
    eng::Image& fill = Panel(bar, kBar, {});
    fill.type = eng::Image::Type::Filled;
    fill.fillMethod = eng::FillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    hud.ProgressBar = &fill;
    for (int i = 0; i < 2; ++i) {
        // Places the coins at 80% and 95% of the bar, measured from its middle: 0.8 * 820 - 410 =
        // 246 and 0.95 * 820 - 410 = 369. The 820 is the bar's width and 410 half of it, so a
        // change to the bar's size has to be made here too. The fractions are written only here in
        // this builder; if the coins are awarded at set percentages elsewhere, the two must agree.
        const float x = i == 0 ? 0.8f * 820.0f - 410.0f : 0.95f * 820.0f - 410.0f;
        eng::SceneObject& coin = Element(i == 0 ? "Coin1" : "Coin2", top, {0.5f, 0.5f}, {x, -20}, {90, 90});
        // Both coins start faint, at 0.3 opacity; the images are kept in g_Coin1 and g_Coin2
        // beside the objects, so the tint can be changed without a search.
        eng::Image& icon = Panel(coin, {1, 1, 1, 0.3f}, eng::Sprites::Coin());
        icon.type = eng::Image::Type::Simple;
        (i == 0 ? hud.coin1 : hud.coin2) = &coin;
        (i == 0 ? hud.g_Coin1 : hud.g_Coin2) = &icon;
        eng::SceneObject& price = Element(i == 0 ? "LowPrice" : "HighPrice", coin, {0.5f, 1.0f}, {0, 30}, {200, 50});
        (i == 0 ? hud.Low_Price : hud.High_price) = &Label(scene, price, "Text", 36.0f);
    }
    hud.percDisp = &Label(scene, Element("Percent", top, {0.5f, 1.0f}, {0, -40}, {300, 60}), "Text", 48.0f);

    eng::SceneObject& markers = Element("SetMarkers", hudObject, {0.5f, 1.0f}, {0, -330}, {600, 90});
    eng::SceneObject& setBar = Element("SetBar", markers, {0.5f, 0.5f}, {0, 0}, {500, 16});
    eng::Image& setFill = Panel(setBar, kBar, {});
    setFill.type = eng::Image::Type::Filled;
    setFill.fillMethod = eng::FillMethod::Horizontal;
    setFill.fillAmount = 0.0f;
    hud.i_TaskProgress = &setFill;
    for (int i = 0; i < 3; ++i) {
        // The markers stand at x -250, 0 and 250, that is at the two ends and the middle of the
        // 500 wide bar. They are added from left to right, so index 0 in choreStatus is the
        // leftmost.
        eng::SceneObject& m = Element("Marker", markers, {0.5f, 0.5f}, {(i - 1) * 250.0f, 0}, {80, 80});
        eng::Image& marker = Panel(m, {1, 1, 1, 1}, hud.empty);
        marker.type = eng::Image::Type::Simple;
        hud.choreStatus.push_back(&marker);
    }

    eng::SceneObject& doneBg = Element("DoneBanner", hudObject, {0.5f, 0.5f}, {0, 300}, {1080, 200});
    // The strip starts out of view to the left: its middle is at -1200 and it is 700 wide, so its
    // right edge is at -850, beyond the banner's own edge at -540.
    Panel(Element("Slide", doneBg, {0.5f, 0.5f}, {-1200, 60}, {700, 160}), kBar);
    // Finds the strip as the banner's first child, so nothing may be added to the banner before
    // it.
    Localize(Label(scene, doneBg.transform().children().front()->sceneObject(), "Text", 80.0f), "done");
    doneBg.SetActive(false);
    hud.doneBg = &doneBg;

    // The sock chore's banner for a pair matched, under the progress panel.
    eng::SceneObject& matched = Element("SockMatched", hudObject, {0.5f, 1.0f}, {0, -470}, {600, 130});
    Panel(matched, kBar);
    Localize(hud::OneLineLabel(scene, matched, 80.0f), "matched");
    matched.SetActive(false);
    hud.g_SockGameMatched = &matched;

    eng::SceneObject& word = Element("Appreciation", hudObject, {0.5f, 0.5f}, {0, 700}, {900, 150});
    hud.appEffectText = &hud::OneLineLabel(scene, word, 110.0f);

    // "next", or "finish" on the last chore of a set.
    hud.NextChore = &HudButton(scene, "NextChore", hudObject, {0.5f, 0.0f}, {0, 420}, {520, 170}, nullptr, hud,
                               &UI_Gameplay::SetNextChore);
    // Shares the place and size of NextChore, so the two would overlap if both were shown; both
    // begin hidden.
    hud.JumpToNext = &HudButton(scene, "JumpToNext", hudObject, {0.5f, 0.0f}, {0, 420}, {520, 170}, "next", hud,
                                &UI_Gameplay::OnJumpToNext);
    hud.NextChore->SetActive(false);
    hud.JumpToNext->SetActive(false);

    eng::SceneObject& row = Element("ButtonRow", hudObject, {0.5f, 0.0f}, {0, 160}, {1000, 170});
    hud.btnsb4finish = &row;
    // Three buttons 300 wide, 340 apart, leave gaps of 40 and span -490 to 490, which just fits
    // the row's 1000.
    HudButton(scene, "Exit", row, {0.5f, 0.5f}, {-340, 0}, {300, 150}, "exit", hud, &UI_Gameplay::exitGP);
    HudButton(scene, "Skip", row, {0.5f, 0.5f}, {0, 0}, {300, 150}, "skip", hud, &UI_Gameplay::skipChore);
    HudButton(scene, "Elf", row, {0.5f, 0.5f}, {340, 0}, {300, 150}, "elf", hud, &UI_Gameplay::ElfComplete);

    eng::SceneObject& elfScreen = Element("ElfScreen", hudObject, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    elfScreen.SetActive(false);
    hud.g_ElfScreen = &elfScreen;
    // Makes one elf for each side's list, both at the middle of the screen; their positions there
    // are only a starting point. The first goes to g_ElfLeft, the second to g_ElfRight.
    for (int i = 0; i < 2; ++i) {
        eng::SceneObject& elf = Element("Elf", elfScreen, {0.5f, 0.5f}, {0, 0}, {160, 160});
        Panel(elf, {0.3f, 0.8f, 0.3f, 1.0f}, eng::Sprites::Star()).type = eng::Image::Type::Simple;
        // The elf's magic: a sparkle at its tip that changes colour every second.
        hud::Picture("Sparkle", elf, {0.5f, 0.5f}, {58, 58}, {70, 70}, eng::Sprites::Star()).sceneObject().AddComponent<ChangeElfParticlesColors>();
        (i == 0 ? hud.g_ElfLeft : hud.g_ElfRight).push_back(&elf);
    }

    // Called after the HUD and before the fade, so what it adds to the canvas comes between them.
    ui.collection = &BuildCollectionScreen(canvas, scene.world().resources);

    // Last, so the flash covers everything; it lets touches through until it flashes.
    eng::SceneObject& fade = scene.CreateObject("FadePanel", &canvas.transform());
    fade.AddComponent<eng::RectTransform>().StretchToParent();
    eng::Image& white = fade.AddComponent<eng::Image>();
    white.color = {1, 1, 1, 0};
    white.raycastTarget = false;
    auto& panelEffect = fade.AddComponent<UI_panelEffect>();
    panelEffect.FadePanel = &white;
    ui.mPanel = &panelEffect;
    return ui;
}
