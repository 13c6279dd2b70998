/*
 * Builds the cupboard's widgets in code and hands the parts that change later to the components
 * that drive them. BuildRow makes one row and is registered as a template, while
 * BuildCupboardScreen makes the dimmed backdrop, the panel and an empty scrolling column for the
 * rows. Taps go back through Ref handles to XPCupboardItem and XPManager, which hold the
 * behaviour; the code here is only layout and wiring.
 */
#include "content/xp/CupboardScreen.h"

#include "content/hud/HudWidgets.h"
#include "content/xp/XPIcons.h"
#include "content/xp/XPWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprites.h"
#include "game/localisation/LocalizationUIText.h"
#include "game/progression/XPCupboardItem.h"

namespace xp {
namespace {

constexpr glm::vec2 kRowSize{900, 370};
constexpr glm::vec2 kFrameSize{210, 210};
constexpr glm::vec4 kRow{1, 1, 1, 1};
constexpr glm::vec4 kFrame{0.95f, 0.89f, 0.8f, 1.0f};
constexpr glm::vec4 kWell{0.9f, 0.83f, 0.72f, 1.0f};
constexpr glm::vec4 kDim{0.06f, 0.04f, 0.12f, 0.72f};


// One of a row's two pictures: a frame to tap, the picture, its caption and the mark that
// says the chore uses it.
struct Choice {
    eng::Image* picture;
    eng::SceneObject* mark;
};

// Knows nothing of old or new: the caller supplies the tap handler and stores the two returned
// pointers in the row. The caption hangs from the row, not the frame. The frame ends at -22 - 105
// = -127 and the 44 high caption centred on -155 starts at -133, which leaves a gap of 6.
Choice MakeChoice(eng::SceneObject& row, const char* name, float x, const char* caption, std::function<void()> onTap) {
    eng::SceneObject& frame = hud::Element(name, row, {0.5f, 0.5f}, {x, -22}, kFrameSize);
    hud::Panel(frame, kFrame).raycastTarget = true;
    frame.AddComponent<eng::Button>().onClick += std::move(onTap);
    eng::Image& picture = hud::Picture("Item", frame, {0.5f, 0.5f}, {0, 0}, kFrameSize - 24.0f);
    Localize(MakeText(row, "Caption", {0.5f, 0.5f}, {x, -155}, {kFrameSize.x, 44}, 36.0f, kInkText), caption);
    eng::SceneObject& mark = hud::Element("Selected", frame, {1.0f, 1.0f}, {12, 8}, {66, 66});
    hud::Panel(mark, kGreen, eng::Sprites::Circle()).type = eng::Image::Type::Simple;
    auto& tick = hud::Element("Tick", mark, {0.5f, 0.5f}, {0, 0}, {46, 46}).AddComponent<eng::Image>();
    tick.sprite = eng::Sprites::Check();
    tick.raycastTarget = false;
    return {&picture, &mark};
}

void BuildRow(eng::SceneObject& root) {
    root.AddComponent<eng::RectTransform>().AnchorAt({0.5f, 1.0f}, kRowSize);
    hud::Panel(root, kRow).raycastTarget = true;
    auto& row = root.AddComponent<XPCupboardItem>();
    const eng::Ref<XPCupboardItem> self(&row);
    // Makes a tap handler with the choice bound in: false picks the old item, true the new one.
    // The row is looked up at the moment of the tap, and a null result makes the tap do nothing.
    const auto select = [self](bool isNew) {
        return [self, isNew] {
            if (XPCupboardItem* r = self.Get()) r->SelectItem(isNew);
        };
    };
    row.t_ItemTitle = &MakeText(root, "Title", {0.0f, 1.0f}, {36, -14}, {820, 70}, 52.0f, kInkText, eng::UiAlign::Left);
    const Choice old = MakeChoice(root, "Old", -300, "cupboard_old", select(false));
    auto& arrow = hud::Element("Arrow", root, {0.5f, 0.5f}, {-150, -22}, {70, 70}).AddComponent<eng::Image>();
    arrow.sprite = eng::Sprites::Arrow();
    arrow.color = kOrange;
    arrow.raycastTarget = false;
    const Choice fresh = MakeChoice(root, "New", 0, "cupboard_new", select(true));
    row.i_OldItem = old.picture;
    row.i_NewItem = fresh.picture;
    row.g_SelectOld = old.mark;
    row.g_SelectNew = fresh.mark;
    row.g_ClaimButton = &MakeButton(root, "Claim", {0.5f, 0.5f}, {286, -22}, {250, 130}, "claim",
                                    {.fontSize = 52.0f, .video = true}, [self] {
                                        if (XPCupboardItem* r = self.Get()) r->ClaimItem();
                                    });
}

}  // namespace

void BuildCupboardScreen(eng::World& world, eng::SceneObject& canvas, XPManager& xp) {
    world.resources.Register(xp.CupboardRowTemplate, BuildRow);
    eng::Scene& scene = world.scene;
    eng::SceneObject& screen = scene.CreateObject("CupboardScreen", &canvas.transform());
    screen.AddComponent<eng::RectTransform>().StretchToParent();
    // Stretched over the whole parent and a raycast target, so touches beside the panel land here
    // and not on what lies behind.
    hud::Panel(screen, kDim, {}).raycastTarget = true;
    eng::SceneObject& panel = hud::Element("Panel", screen, {0.5f, 0.5f}, {0, -30}, {1000, 1700});
    hud::Panel(panel, kCard).raycastTarget = true;
    panel.AddComponent<PopIn>().seconds = 0.3f;
    MakeRibbon(panel, "cupboard");

    eng::SceneObject& view = hud::Element("ScrollView", panel, {0.5f, 0.5f}, {0, 20}, {940, 1380});
    hud::Panel(view, kWell).raycastTarget = true;  // the finger drags the list from anywhere on it
    auto& scroll = view.AddComponent<eng::ScrollRect>();
    auto& content = scene.CreateObject("Rows", &view.transform()).AddComponent<eng::RectTransform>();
    // The height starts at 0 and comes from fitToChildren below; the top anchor makes the column
    // grow downwards. The side padding leaves 940 - 20 - 20 = 900, exactly the width of a row.
    // Three rows need 20 + 3 * 370 + 2 * 20 + 20 = 1190 and fit the 1380 high view; four need 1580
    // and scroll.
    content.AnchorAt({0.5f, 1.0f}, {940, 0});
    auto& column = content.sceneObject().AddComponent<eng::VerticalLayoutGroup>();
    column.fitToChildren = true;
    column.spacing = 20.0f;
    column.padding = {20, 20, 20, 20};
    column.childAlignment = eng::UiAlign::Top;
    scroll.content = &content;

    const eng::Ref<XPManager> ref(&xp);
    MakeButton(panel, "Close", {0.5f, 0.0f}, {0, 50}, {460, 140}, "close", {.colour = kOrange}, [ref] {
        if (XPManager* m = ref.Get()) m->CloseCupboard();
    });
    screen.SetActive(false);

    // The manager gets these pointers once the tree is complete and already inactive.
    xp.g_CupboardScreen = &screen;
    xp.sV_scrollViewCupboard = &scroll;
    xp.g_cupboardItemsParent = &content.sceneObject();
}

}  // namespace xp
