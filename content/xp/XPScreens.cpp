/*
 * Builds the scene objects of the experience screen under a canvas that also carries the
 * XPManager, then passes pointers to them to that manager. Data flows one way here: the builders
 * create a part, style it and store it in a manager field, while presses come back through the
 * callbacks made by Call. The progress and level-up pages share one card and both start inactive,
 * as does the screen around them. The manager must exist before the pages are built, since their
 * buttons and fields refer to it. The cupboard and the optional home panel are tied to the same
 * manager last.
 */
#include "content/xp/XPScreens.h"

#include "content/hud/HudWidgets.h"
#include "content/xp/CupboardScreen.h"
#include "content/xp/XPIcons.h"
#include "content/xp/XPItemPictures.h"
#include "content/xp/XPWidgets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/effects/AnimateMe.h"
#include "game/effects/ContinueRotation.h"
#include "game/effects/PumpMe.h"
#include "game/ads/BannerCover.h"

namespace xp {
namespace {

constexpr int kSortOrder = 15;  // over the home panel and the HUD, under the failure screens and adverts
constexpr glm::vec2 kCardSize{900, 1240};
constexpr glm::vec4 kDim{0.06f, 0.04f, 0.12f, 0.72f};
constexpr glm::vec4 kFrame{0.95f, 0.89f, 0.8f, 1.0f};
constexpr glm::vec4 kCover{0.3f, 0.3f, 0.36f, 0.95f};
constexpr glm::vec4 kPill{0.32f, 0.22f, 0.48f, 1.0f};
constexpr glm::vec4 kWhite{1, 1, 1, 1};

// Wraps a manager method as a button callback. The callback keeps an eng::Ref and looks the
// manager up at each press, so a press that comes after the manager is gone does nothing instead
// of calling through a dangling pointer.
std::function<void()> Call(XPManager& xp, void (XPManager::*action)()) {
    const eng::Ref<XPManager> ref(&xp);
    return [ref, action] {
        if (XPManager* m = ref.Get()) (m->*action)();
    };
}

// The item grows in from nothing, with a little overshoot, each time its page shows.
void GrowIn(eng::SceneObject& item) {
    auto& grow = item.AddComponent<AnimateMe>();
    grow.animationType = AnimationType::Scale;
    grow.IsOverrideEaseType = true;
    grow.EaseType = eng::Ease::OutBack;
}

// A page fills the whole card and starts inactive, so the pages can lie on top of each other as
// long as one at a time is activated.
eng::SceneObject& Page(eng::SceneObject& card, const char* name) {
    eng::SceneObject& page = card.scene().CreateObject(name, &card.transform());
    page.AddComponent<eng::RectTransform>().StretchToParent();
    page.SetActive(false);
    return page;
}

// The item with its grey cover, how far along the level is, the bonus and the way out.
void BuildProgressPage(eng::SceneObject& card, XPManager& xp) {
    eng::SceneObject& page = Page(card, "Progress");
    eng::SceneObject& frame = hud::Element("ItemFrame", page, {0.5f, 0.5f}, {0, 190}, {600, 600});
    hud::Panel(frame, kFrame).raycastTarget = false;
    eng::Image& item = hud::Picture("Item", frame, {0.5f, 0.5f}, {0, 0}, {540, 540});
    GrowIn(item.sceneObject());
    // The cover is a child of the item, so it stretches over the same rectangle and grows with it
    // during GrowIn. As a sibling it would stand at full size while the item was still small.
    eng::SceneObject& coverObject = card.scene().CreateObject("Cover", &item.transform());
    coverObject.AddComponent<eng::RectTransform>().StretchToParent();
    auto& cover = coverObject.AddComponent<eng::Image>();
    // The cover is filled from the right: a fill amount of 0.75 greys the right three quarters and
    // leaves the left quarter of the item in colour. A smaller amount therefore shows more of the
    // item.
    cover.type = eng::Image::Type::Filled;
    cover.fillMethod = eng::FillMethod::Horizontal;
    cover.fillOrigin = eng::FillOrigin::Right;
    cover.preserveAspect = true;
    cover.color = kCover;
    cover.raycastTarget = false;

    eng::SceneObject& pill = hud::Element("ProgressPill", page, {0.5f, 0.5f}, {0, -160}, {300, 110});
    hud::Panel(pill, kPill).raycastTarget = false;
    // Created without text, like the badge and the decline button below; the words have to be set
    // through the manager's fields.
    eng::Text& progress = MakeText(pill, "Text", {0.5f, 0.5f}, {0, 0}, {260, 90}, 68.0f, kWhite);

    eng::SceneObject& bonus = MakeButton(page, "AddMore", {0.5f, 0.5f}, {0, -340}, {640, 170}, "xp_bonus",
                                         {.video = true}, Call(xp, &XPManager::AddMoreXP));
    hud::Shine(bonus);
    eng::SceneObject& badge = hud::Element("Badge", bonus, {1.0f, 1.0f}, {40, 44}, {200, 90});
    hud::Panel(badge, kRed).raycastTarget = false;
    eng::Text& more = MakeText(badge, "Text", {0.5f, 0.5f}, {0, 0}, {180, 76}, 54.0f, kWhite);

    eng::SceneObject& decline = MakeDecline(page, "NoThanks", {0, -520}, Call(xp, &XPManager::CloseXPScreen));

    // The locals are references to objects the scene holds, so they stay valid after this function
    // returns. Names ending in 1 belong to this page, while the level-up page fills
    // i_coloredXPIcon and g_NoThanks without the digit; mixing them up would update the page that
    // is hidden.
    xp.g_XPScreen1 = &page;
    xp.i_coloredXPIcon1 = &item;
    xp.i_XPProgressBar1 = &cover;
    xp.i_XPProgressText1 = &progress;
    xp.i_MoreXPPercentage = &more;
    xp.g_AddMoreBtn = &bonus;
    xp.g_NoThanks1 = &decline;
}

// The new item in a burst of light, what it is, and the claim.
void BuildLevelUpPage(eng::SceneObject& card, XPManager& xp) {
    eng::SceneObject& page = Page(card, "LevelUp");
    eng::Image& rays = hud::Picture("Rays", page, {0.5f, 0.5f}, {0, 90}, {860, 860});
    rays.sprite = LightRays();
    rays.color = {1.0f, 0.72f, 0.2f, 1.0f};
    rays.sceneObject().AddComponent<ContinueRotation>().speed = {0, 0, 20};
    eng::Image& item = hud::Picture("Item", page, {0.5f, 0.5f}, {0, 90}, {470, 470});
    GrowIn(item.sceneObject());
    eng::Text& title = MakeText(page, "Title", {0.5f, 1.0f}, {0, -92}, {820, 170}, 68.0f, kInkText);
    eng::SceneObject& claim = MakeButton(page, "Claim", {0.5f, 0.5f}, {0, -340}, {640, 170}, "claim",
                                         {.video = true}, Call(xp, &XPManager::ClaimItem));
    hud::Shine(claim);
    claim.AddComponent<PumpMe>();
    // Declining here runs the same CloseXPScreen as declining on the progress page, so that method
    // has to cope with either page being open.
    eng::SceneObject& decline = MakeDecline(page, "NoThanks", {0, -520}, Call(xp, &XPManager::CloseXPScreen));

    xp.g_XPScreenFinish = &page;
    xp.t_XPScreenTitle = &title;
    xp.i_coloredXPIcon = &item;
    xp.g_ClaimBtn = &claim;
    xp.g_NoThanks = &decline;
}

// Copies the home bar's parts into the manager and adds to the cupboard button's click handlers,
// keeping those already there. Binding the same panel twice would make one press run OpenCupboard
// twice.
void BindHomePanel(HomePanel& panel, XPManager& xp) {
    xp.g_XPBar = panel.g_XPBar;
    xp.t_XPBarLevel = panel.t_XPBarLevel;
    xp.i_XPBarFill = panel.i_XPBarFill;
    xp.i_XPBarItem = panel.i_XPBarItem;
    xp.g_CupboardDot = panel.g_CupboardDot;
    if (eng::Button* cupboard = panel.CupboardBtn.Get()) cupboard->onClick += Call(xp, &XPManager::OpenCupboard);
}

}  // namespace

// Each call makes a new canvas and a new manager and passes that manager to SetInstance. With a
// null homePanel the bar fields are left as the manager's constructor set them.
XPManager& BuildXPScreens(eng::World& world, HomePanel* homePanel) {
    eng::Scene& scene = world.scene;
    eng::BuildScope build(scene);  // the manager wakes with every part in place
    eng::SceneObject& canvas = scene.CreateObject("XPCanvas");
    canvas.AddComponent<eng::Canvas>().sortOrder = kSortOrder;
    canvas.AddComponent<eng::RectTransform>().StretchToParent();
    XPManager& xp = canvas.AddComponent<XPManager>();
    XPManager::SetInstance(&xp);
    // Both lists follow XPObjectsOrder, so index 3 in either one is the picture for the fourth
    // task. A task without an upgradable item still adds its empty sprite, which keeps the later
    // indexes in step.
    for (CHORES_TASK task : xp.XPObjectsOrder) {
        xp.ColoredXPItems.push_back(NewItemPicture(task));
        xp.OldItems.push_back(OldItemPicture(task));
    }
    xp.AllUnlockedPicture = CupboardIcon();

    eng::SceneObject& screen = scene.CreateObject("XPScreen", &canvas.transform());
    screen.AddComponent<eng::RectTransform>().StretchToParent();
    hud::Panel(screen, kDim, {}).raycastTarget = true;  // nothing behind can be touched
    eng::SceneObject& card = hud::Element("Card", screen, {0.5f, 0.5f}, {0, 20}, kCardSize);
    hud::Panel(card, kCard).raycastTarget = true;
    card.AddComponent<PopIn>();
    MakeRibbon(card, "xp_title");
    BuildProgressPage(card, xp);
    BuildLevelUpPage(card, xp);
    // Showing the experience screen takes two activations, this object and one of its pages; with
    // the screen alone active the card shows only its ribbon.
    screen.SetActive(false);
    screen.AddComponent<BannerCover>();
    xp.g_XPScreen = &screen;

    BuildCupboardScreen(world, canvas, xp);
    if (homePanel) BindHomePanel(*homePanel, xp);
    return xp;
}

}  // namespace xp
