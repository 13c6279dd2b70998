/*
 * Builds the countdown, mistake and wrong-zone displays and the fail screen on a canvas of their
 * own, then hands the objects to FailManager, which must already exist. Control passes both ways
 * through that manager: a view component on the canvas copies its readings into the texts and
 * gauges, and the screen's two buttons call its methods. The builder sets the references and hides
 * the pieces; it holds no rule about when one appears.
 */
#include "content/hud/FailScreens.h"

#include "content/hud/HudWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/fail/FailManager.h"
#include "game/localisation/LocalizationUIText.h"
#include "game/ads/BannerCover.h"

namespace {

constexpr int kFailSortOrder = 20;  // over the HUD, under adverts
constexpr int kMistakeIcons = 5;    // as many as any chore allows
constexpr glm::vec4 kDanger{0.9f, 0.3f, 0.3f, 1.0f};

// Keeps the displays' texts and fills on what the watch reports.
class FailDisplaysView : public eng::Component {
public:
    eng::Ref<eng::Text> timerText;
    eng::Ref<eng::Image> timerFill;
    eng::Ref<eng::Image> wrongZoneFill;

    // Polls the manager instead of being told of changes, so the displays need no events. Each
    // reference is tested first because it may not point at anything. The timer's fill is
    // inverted: a TimerFill() of 0.25 draws the bar at 0.75, while the wrong-zone fill is used as
    // it comes.
    void LateUpdate() override {
        const FailManager& fail = *FailManager::Instance();
        if (timerText) timerText->text = fail.TimerText();
        if (timerFill) timerFill->fillAmount = 1.0f - fail.TimerFill();
        if (wrongZoneFill) wrongZoneFill->fillAmount = fail.WrongZoneFill();
    }
};

// Panel leaves the image Sliced, so the type is switched to Filled afterwards; fillAmount is what
// the view then drives.
eng::Image& Gauge(eng::SceneObject& o, glm::vec4 colour) {
    eng::Image& fill = hud::Panel(o, colour, eng::Sprites::RoundedPanel());
    fill.type = eng::Image::Type::Filled;
    fill.fillMethod = eng::FillMethod::Horizontal;
    return fill;
}

// The manager is looked up at the moment of the press and not captured, so the button acts on
// whichever instance is current then.
eng::SceneObject& Choice(eng::Scene& scene, eng::SceneObject& parent, const char* name, glm::vec2 at, const char* textKey,
                         void (FailManager::*action)()) {
    eng::SceneObject& o = hud::Element(name, parent, {0.5f, 0.5f}, at, {620, 150});
    hud::Panel(o, hud::kButton).raycastTarget = true;
    Localize(hud::OneLineLabel(scene, o, 58.0f), textKey);
    o.AddComponent<eng::Button>().onClick += [action] { (FailManager::Instance()->*action)(); };
    return o;
}

}  // namespace

void BuildFailScreens(eng::Scene& scene) {
    FailManager& fail = *FailManager::Instance();
    eng::SceneObject& canvas = scene.CreateObject("FailCanvas");
    canvas.AddComponent<eng::Canvas>().sortOrder = kFailSortOrder;
    canvas.AddComponent<eng::RectTransform>().StretchToParent();
    auto& view = canvas.AddComponent<FailDisplaysView>();

    eng::SceneObject& timer = hud::Element("TimerCheck", canvas, {0.5f, 1.0f}, {0, -300}, {420, 90});
    hud::Panel(timer, hud::kPanel);
    view.timerFill = &Gauge(hud::Element("Fill", timer, {0.5f, 0.5f}, {0, 0}, {400, 70}), hud::kBar);
    view.timerText = &hud::Label(scene, timer, "Text", 56.0f);
    fail.g_TimerCheck = &timer;

    eng::SceneObject& mistakes = hud::Element("MistakeCheck", canvas, {0.5f, 1.0f}, {0, -300}, {520, 100});
    hud::Panel(mistakes, hud::kPanel);
    // Emptied before the loop so that building again does not leave icons of an earlier canvas in
    // the list.
    fail.g_MistakeIcons.clear();
    for (int i = 0; i < kMistakeIcons; ++i) {
        // The icons run from left to right in list order: i = 0 sits at x 60, i = 4 at 460, along
        // a panel 520 wide. Each starts inactive, so the panel shows no cross at first.
        eng::SceneObject& icon = hud::Element("Mistake", mistakes, {0.0f, 0.5f}, {60.0f + 100.0f * i, 0}, {80, 80});
        hud::Panel(icon, kDanger, eng::Sprites::Cross()).type = eng::Image::Type::Simple;
        icon.SetActive(false);
        fail.g_MistakeIcons.push_back(&icon);
    }
    fail.g_MistakeCheck = &mistakes;

    eng::SceneObject& zone = hud::Element("WrongZoneCheck", canvas, {0.5f, 1.0f}, {0, -300}, {520, 70});
    hud::Panel(zone, hud::kPanel);
    view.wrongZoneFill = &Gauge(hud::Element("Fill", zone, {0.5f, 0.5f}, {0, 0}, {500, 50}), kDanger);
    fail.g_WrongZoneCheck = &zone;

    eng::SceneObject& screen = scene.CreateObject("FailScreen", &canvas.transform());
    screen.AddComponent<eng::RectTransform>().StretchToParent();
    hud::Panel(screen, {0.05f, 0.06f, 0.1f, 0.8f}).raycastTarget = true;  // the chore below cannot be touched
    eng::SceneObject& title = hud::Element("Title", screen, {0.5f, 0.5f}, {0, 330}, {900, 160});
    Localize(hud::Label(scene, title, "Text", 90.0f), "oh_no");
    Choice(scene, screen, "Continue", {0, 60}, "try_again_video", &FailManager::WatchVideoToContinue);
    Choice(scene, screen, "NoThanks", {0, -150}, "give_up", &FailManager::NoThanks);
    screen.AddComponent<BannerCover>();
    fail.g_FailScreen = &screen;

    // The canvas itself stays active, so its view component is not switched off along with the
    // pieces, and each piece can be shown separately.
    for (eng::SceneObject* hidden : {&timer, &mistakes, &zone, &screen}) hidden->SetActive(false);
}
