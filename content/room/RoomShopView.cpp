/*
 * Builds the room shop in code: its screens under the home screen and its pieces in the room.
 * BuildRoomShop creates the RoomPurchaseManager first, because the functions after it store
 * pointers to their objects in that component. For each variant UpgradeScreen makes a button with
 * a Purchasable, which refers either to a hidden piece in the room or to a wall finish. No press
 * handlers are attached here; the manager is only given the objects. Most parts start hidden, and
 * so does the layer that holds them.
 */
#include "content/room/RoomShopView.h"

#include "content/hud/HudWidgets.h"
#include "content/home/Parts.h"
#include "content/room/DecorationModels.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/effects/MoveAndDestroyParticle.h"
#include "game/effects/PumpMe.h"
#include "game/localisation/LocalizationUIText.h"
#include "game/room/AnimateMeWorld.h"
#include "game/room/Purchasable.h"
#include "game/room/RoomPurchaseManager.h"
#include "game/room/UI_Upgrade.h"

namespace room {
namespace {

using hud::Element;

constexpr glm::vec4 kSheet{0.16f, 0.22f, 0.35f, 0.92f};
constexpr glm::vec4 kCard{0.98f, 0.98f, 1.0f, 1.0f};
constexpr glm::vec4 kInk{0.16f, 0.18f, 0.28f, 1.0f};
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kTag{0.20f, 0.16f, 0.30f, 0.85f};
constexpr glm::vec4 kTick{0.30f, 0.72f, 0.30f, 1};
constexpr glm::vec4 kClose{0.90f, 0.36f, 0.36f, 1.0f};
constexpr glm::vec4 kBarBack{0.20f, 0.16f, 0.30f, 0.55f};
constexpr glm::vec4 kBarFill{1.0f, 0.45f, 0.55f, 1.0f};
constexpr glm::vec4 kNotEnough{0.93f, 0.25f, 0.25f, 1.0f};
constexpr glm::vec2 kVariantSize{220, 220};
// VariantButton steps by 230 across and 235 down, which leaves gaps of 10 and 15 between buttons
// of this size; change them together.
constexpr int kPerRow = 4;

// The panel gives the object its image, which UpgradeScreen later fetches from each tab to hand to
// the manager.
eng::Button& ButtonOn(eng::SceneObject& o, glm::vec4 colour, eng::Sprite sprite = eng::Sprites::RoundedPanel()) {
    hud::Panel(o, colour, std::move(sprite));
    return o.AddComponent<eng::Button>();
}

void BuildNotEnough(eng::SceneObject& root) {
    root.AddComponent<eng::RectTransform>().SetSize({420, 90});
    eng::Text& words = hud::FittedLabel(Element("Words", root, {0.5f, 0.5f}, {0, 60}, {420, 90}), 48, kNotEnough);
    words.wrap = false;
    root.AddComponent<MoveAndDestroyParticle>();
}

// The piece of one variant, hidden, at its slot; it enters as the catalogue says.
eng::SceneObject& Piece(eng::Transform& decorations, const DecorationItem& item, const DecorationSlot& slot) {
    // The slot's name and the variant's number together are unique, since the catalogue refuses a
    // number given twice in a slot.
    const std::string name = item.Name + std::to_string(item.Index);
    // A slot's height counts from the floor, so the floor's own height is added: a piece at height
    // 0 stands on it.
    eng::SceneObject& piece = home::Pivot(decorations, name.c_str(), slot.at + glm::vec3(0, home::kFloorY, 0), {0, slot.turn, 0});
    // The result is used without a null test. This relies on a catalogue accepted by
    // ParseDecorationCatalogue, which refuses unknown models and wrong colour counts.
    FindDecorationModel(item.Model)->build(piece.transform(), item.Colors);
    piece.AddComponent<AnimateMeWorld>().animationType = item.animation;
    piece.SetActive(false);
    return piece;
}

// A variant's button: its colours as a swatch ("Icon"), the price tag, and the tick of the
// one selected in its slot.
Purchasable& VariantButton(eng::SceneObject& panel, const DecorationItem& item, int place) {
    // Places run left to right, then down. Place 5 is column 1 of row 1: x = -345 + 230 = -115 and
    // y = 115 - 235 = -120. The category panel is 480 high, which is room for two rows, or eight
    // variants.
    const glm::vec2 at{-345.0f + 230.0f * static_cast<float>(place % kPerRow), 115.0f - 235.0f * static_cast<float>(place / kPerRow)};
    eng::SceneObject& o = Element(("Variant_" + item.Name + std::to_string(item.Index)).c_str(), panel, {0.5f, 0.5f}, at, kVariantSize);
    eng::Button& button = ButtonOn(o, kCard);
    eng::SceneObject& icon = Element("Icon", o, {0.5f, 0.5f}, {0, 30}, {110, 110});
    // A surface finish has an empty Colors list, so its swatch shows the back wall's colour with
    // the other walls' as the ring.
    const glm::vec4 main = item.Colors.empty() ? item.Wall : item.Colors[0];
    const glm::vec4 accent = item.Colors.size() > 1 ? item.Colors[1] : item.OtherWalls;
    hud::Picture("Ring", icon, {0.5f, 0.5f}, {0, 0}, {110, 110}, eng::Sprites::Circle()).color = accent;
    hud::Picture("Swatch", icon, {0.5f, 0.5f}, {0, 0}, {80, 80}, eng::Sprites::Circle()).color = main;
    eng::SceneObject& tag = Element("CostBG", o, {0.5f, 0.0f}, {0, 36}, {200, 62});
    hud::Panel(tag, kTag);
    auto& p = o.AddComponent<Purchasable>();
    // A video variant shows a symbol in place of a price, and its t_Cost is left unset, so code
    // that uses t_Cost must allow for that.
    if (item.IsWatchOne) {
        hud::Picture("Video", tag, {0.5f, 0.5f}, {0, 0}, {48, 48}, eng::Sprites::Arrow());
    } else {
        hud::Picture("Coin", tag, {0, 0.5f}, {34, 0}, {46, 46}, eng::Sprites::Coin());
        eng::Text& price = hud::FittedLabel(Element("Price", tag, {0.5f, 0.5f}, {22, 0}, {130, 56}), 40, kWhite);
        price.wrap = false;
        p.t_Cost = &price;
    }
    // The tick is created with alpha 0, so it exists on every button but stays unseen until its
    // colour is changed.
    hud::Picture("Tick", o, {1, 1}, {-36, -36}, {56, 56}, eng::Sprites::Check()).color = glm::vec4(glm::vec3(kTick), 0.0f);
    p.Name = item.Name;
    p.Name_Key = item.Name_Key;
    p.Cost = static_cast<float>(item.Cost);
    p.YAngleForCamera = item.YAngleForCamera;
    p.Index = item.Index;
    p.IsWatchOne = item.IsWatchOne;
    p.g_CostBG = &tag;
    p.myBtn = &button;
    return p;
}

void ProgressBar(eng::SceneObject& layer, RoomPurchaseManager& shop) {
    eng::SceneObject& bar = Element("RoomProgress", layer, {0.5f, 1.0f}, {0, -440}, {560, 80});
    hud::Panel(bar, kBarBack);
    eng::SceneObject& fillArea = Element("Fill", bar, {0.5f, 0.5f}, {0, 0}, {530, 54});
    eng::Image& fill = hud::Panel(fillArea, kBarFill);
    // The bar grows from the left by fillAmount, not by resizing, and starts empty. The manager
    // gets this image and the percentage text below.
    fill.type = eng::Image::Type::Filled;
    fill.fillMethod = eng::FillMethod::Horizontal;
    fill.fillOrigin = eng::FillOrigin::Left;
    fill.fillAmount = 0.0f;
    eng::Text& percent = hud::FittedLabel(Element("Percent", bar, {0.5f, 0.5f}, {0, 0}, {300, 70}), 46, kWhite);
    eng::SceneObject& icon = Element("WhiteIconBG", bar, {0, 0.5f}, {50, 0}, {120, 120});
    hud::Panel(icon, kWhite, eng::Sprites::Circle());
    hud::Picture("Heart", icon, {0.5f, 0.5f}, {0, 0}, {80, 80}, eng::Sprites::Heart()).color = kBarFill;
    shop.i_ProgressBar = &fill;
    shop.t_PercentageText = &percent;
    shop.g_WhiteIconBG = &icon;
}

void DecorateButton(eng::SceneObject& layer, RoomPurchaseManager& shop) {
    eng::SceneObject& open = Element("DecorateRoom", layer, {0.5f, 0.0f}, {0, 230}, {560, 170});
    ButtonOn(open, hud::kButton);
    hud::Picture("Star", open, {0, 0.5f}, {85, 0}, {110, 110}, eng::Sprites::Star()).color = kWhite;
    eng::Text& label = hud::FittedLabel(Element("Label", open, {0.5f, 0.5f}, {50, 0}, {380, 130}), 64, kWhite);
    Localize(label, "decorate").IsUpper = true;
    eng::SceneObject& hand = Element("HandUpgrade", open, {0.5f, 1.0f}, {120, 40}, {150, 150});
    // The half turn is on the inner picture, while PumpMe and the hiding belong to the outer
    // HandUpgrade object, which is the one the manager receives.
    hud::Picture("Hand", hand, {0.5f, 0.5f}, {0, 0}, {150, 150}, eng::Sprites::Hand()).transform().SetLocalEulerAngles({0, 0, 180});
    hand.AddComponent<PumpMe>();
    hand.SetActive(false);
    shop.g_DecorateRoomButton = &open;
    shop.g_HandUpgrade = &hand;
}

// The decorate screen: a sheet at the foot of the screen with the tabs along its top.
void UpgradeScreen(eng::SceneObject& layer, RoomPurchaseManager& shop, const DecorationCatalogue& catalogue,
                   const home::RoomWalls& walls, eng::Transform& decorations) {
    eng::SceneObject& sheet = Element("UpgradeScreen", layer, {0.5f, 0.0f}, {0, 380}, {1040, 620});
    hud::Panel(sheet, kSheet);
    // Three categories give tabs 290 wide, centred at -355, -65 and 225, so the row ends at 370 on
    // a sheet that reaches to 520. The parser refuses an empty category list, so the divisor is
    // not 0 for a catalogue it accepted.
    const float tabWidth = 870.0f / static_cast<float>(catalogue.Categories.size());  // the close button ends the row
    for (size_t c = 0; c < catalogue.Categories.size(); ++c) {
        const DecorationCategory& category = catalogue.Categories[c];
        const float x = -500.0f + tabWidth * (static_cast<float>(c) + 0.5f);
        eng::SceneObject& tab = Element(("Tab" + std::to_string(c)).c_str(), sheet, {0.5f, 1.0f}, {x, -25}, {tabWidth - 16, 100});
        eng::Button& press = ButtonOn(tab, kWhite);  // tinted by the manager: opaque when chosen
        eng::Text& name = hud::FittedLabel(Element("Label", tab, {0.5f, 0.5f}, {0, 0}, {tabWidth - 40, 90}), 44, kInk);
        name.wrap = false;
        Localize(name, category.Tab);
        // Categories, CategoryButtons and CategoryOptions are filled once per pass, so the same
        // index means the same category in all three. Skipping one for a category would shift
        // those after it.
        shop.Categories.emplace_back(tab.GetComponent<eng::Image>());
        shop.CategoryButtons.emplace_back(&press);

        eng::SceneObject& panel = Element(("Category" + std::to_string(c)).c_str(), sheet, {0.5f, 0.5f}, {0, -75}, {1000, 480});
        for (size_t i = 0; i < category.Items.size(); ++i) {
            const DecorationItem& item = category.Items[i];
            Purchasable& p = VariantButton(panel, item, static_cast<int>(i));
            // at throws if the slot is missing; the parser has already checked that each variant
            // names a known one.
            const DecorationSlot& slot = catalogue.Slots.at(item.Name);
            if (slot.surface) {
                // A surface variant has no object in the room. It carries a material for the back
                // wall and a plain colour for the other walls.
                p.IsMaterialPurchase = true;
                p.wallRenderer = walls.backWall;
                p.MaterialToReplace = 0;
                p.UpgradableMaterial = eng::Material::Make(item.Wall);
                p.UpgradableColor = item.OtherWalls;
            } else {
                // The piece goes under the room's decorations, not under the button, so hiding the
                // shop's screens does not hide it.
                p.roomObject = &Piece(decorations, item, slot);
            }
        }
        // Only the first category's options are visible at the start; the panels share one place,
        // so two active ones would overlap.
        panel.SetActive(c == 0);
        shop.CategoryOptions.emplace_back(&panel);
    }
    sheet.SetActive(false);
    shop.g_UpgradeScreen = &sheet;

    // This button is a child of the layer, not of the sheet, so hiding the sheet does not hide it.
    // It therefore has its own pointer and its own hidden start.
    eng::SceneObject& close = Element("CloseDecorateRoom", layer, {1.0f, 0.0f}, {-90, 925}, {100, 100});
    ButtonOn(close, kClose, eng::Sprites::Circle());
    hud::Picture("Cross", close, {0.5f, 0.5f}, {0, 0}, {56, 56}, eng::Sprites::Cross()).color = kWhite;
    close.SetActive(false);
    shop.g_CloseDecorateRoomButton = &close;
}

// The question, over a clear layer that keeps taps off the room while it asks.
void PurchasePopup(eng::SceneObject& layer, RoomPurchaseManager& shop) {
    eng::SceneObject& popup = Element("PopupPurchase", layer, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The zero size given above is only a placeholder, as the popup is stretched over the whole
    // layer here.
    popup.GetComponent<eng::RectTransform>()->StretchToParent();
    popup.AddComponent<eng::Image>().color = {0, 0, 0, 0.01f};
    // Placed by its foot, so that low on the screen it stays whole under the previewed piece.
    eng::SceneObject& card = Element("Card", popup, {0.5f, 0.5f}, RoomPurchaseManager::kPopupLow, {900, 420});
    card.GetComponent<eng::RectTransform>()->pivot = {0.5f, 0.0f};
    hud::Panel(card, kCard);
    eng::Text& question = hud::FittedLabel(Element("Question", card, {0.5f, 1.0f}, {0, -70}, {700, 100}), 60, kInk);
    question.wrap = false;
    hud::Picture("Coin", card, {0.5f, 0.5f}, {-90, 28}, {80, 80}, eng::Sprites::Coin());
    eng::Text& price = hud::FittedLabel(Element("Price", card, {0.5f, 0.5f}, {40, 28}, {200, 80}), 60, kInk);
    price.wrap = false;
    eng::SceneObject& ok = Element("Okay", card, {0.5f, 0.0f}, {0, 85}, {480, 120});
    eng::Button& okButton = ButtonOn(ok, hud::kButton);
    eng::Text& okLabel = hud::OneLineLabel(ok.scene(), ok, 60);
    okLabel.color = kWhite;
    Localize(okLabel, "ok");
    eng::SceneObject& no = Element("No", card, {1.0f, 1.0f}, {-20, -20}, {110, 110});
    eng::Button& noButton = ButtonOn(no, kClose, eng::Sprites::Circle());
    hud::Picture("Cross", no, {0.5f, 0.5f}, {0, 0}, {60, 60}, eng::Sprites::Cross()).color = kWhite;
    popup.SetActive(false);
    shop.g_PopupPurchase = &popup;
    shop.t_PopupText = &question;
    shop.t_PopupCoinsText = &price;
    // The manager gets the card's rectangle apart from the popup, so the card can be moved while
    // the layer that takes the taps keeps covering the screen.
    shop.rt_popUpBG = card.GetComponent<eng::RectTransform>();
    shop.okBtn = &okButton;
    shop.noBtn = &noButton;
}

}  // namespace

// The name has to equal the one BuildRoomShop puts in NotEnoughTemplate, so both use the same
// constant.
void RegisterRoomShopTemplates(eng::Resources& resources) { resources.Register(kNotEnoughTemplate, BuildNotEnough); }

RoomShop BuildRoomShop(eng::Transform& room, const home::RoomWalls& walls, const DecorationCatalogue& catalogue,
                       eng::SceneObject& homeScreen) {
    // The manager gets its own object in the scene instead of a place under the layer, so the
    // layer being inactive does not make the manager inactive too.
    auto& shop = homeScreen.scene().CreateObject("RoomPurchaseManager").AddComponent<RoomPurchaseManager>();
    shop.DefaultWallColor = catalogue.DefaultWallColor;
    shop.OtherWallMat = walls.otherWalls;
    shop.NotEnoughTemplate = kNotEnoughTemplate;

    eng::SceneObject& layer = Element("RoomView", homeScreen, {0.5f, 0.5f}, {0, 0}, {0, 0});
    layer.GetComponent<eng::RectTransform>()->StretchToParent();
    // One parent collects the pieces of all slots, and their slot positions are relative to it and
    // so to the room.
    eng::Transform& decorations = home::Pivot(room, "Decorations", {}).transform();
    ProgressBar(layer, shop);
    DecorateButton(layer, shop);
    UpgradeScreen(layer, shop, catalogue, walls, decorations);
    PurchasePopup(layer, shop);
    layer.AddComponent<UI_Upgrade>();
    // The layer is hidden only after everything is built. The caller gets it along with the
    // manager and decides when to show it; both are plain pointers to objects that the scene
    // holds.
    layer.SetActive(false);
    return {&shop, &layer};
}

}  // namespace room
