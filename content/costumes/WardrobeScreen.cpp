/*
 * Builds the wardrobe's canvas, its two outfit grids, the purchase question and the button that
 * opens it, and connects them all to the one CostumeManager. The catalogue's outfits become tiles,
 * each with a Costume component that holds the outfit's data and the hidden parts it shows on the
 * child. Presses on a tile go to its Costume, the other buttons to the manager. Everything that
 * opens is built inactive. The manager, the dialogues and the scene references must exist before
 * BuildWardrobe runs, as it copies from them once.
 */
#include "content/costumes/WardrobeScreen.h"

#include "content/common/DialogCard.h"
#include "content/costumes/CostumeCatalogue.h"
#include "content/costumes/CostumePictures.h"
#include "content/home/Figure.h"
#include "content/home/HomePanelView.h"
#include "content/hud/HudWidgets.h"
#include "content/xp/XPIcons.h"
#include "content/xp/XPWidgets.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "game/costumes/Costume.h"
#include "game/costumes/CostumeManager.h"
#include "game/effects/MoveAndDestroyParticle.h"
#include "game/home/HomePanel.h"
#include "game/home/HomeSceneRefs.h"
#include "game/localisation/LocalizationUIText.h"
#include "game/ui/UI_Dislouges.h"

namespace costumes {
namespace {

constexpr int kSortOrder = 13;  // over the home panel, under the experience screens and pop-ups
constexpr glm::vec2 kCardSize{1040, 600};
constexpr glm::vec2 kCardAt{0, 10};  // from the bottom edge: the child stands just above it
constexpr glm::vec2 kCell{235, 195};
constexpr glm::vec2 kPopupSize{1000, 470};
constexpr glm::vec4 kTitle{0.55f, 0.36f, 0.78f, 1};
constexpr glm::vec4 kTile{0.85f, 0.81f, 0.92f, 1};
constexpr glm::vec4 kPriceBack{0.24f, 0.2f, 0.34f, 0.9f};
constexpr glm::vec4 kButtonBack{0.20f, 0.16f, 0.30f, 0.55f};
constexpr glm::vec4 kNotEnough{0.93f, 0.25f, 0.3f, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};

// Makes a button callback out of a member function. It keeps a Ref in place of a bare pointer and
// looks it up at every press, so a press after the target is gone does nothing.
template <class T, void (T::*action)()>
std::function<void()> Call(T& target) {
    const eng::Ref<T> ref(&target);
    return [ref] {
        if (T* t = ref.Get()) (t->*action)();
    };
}

// The "not enough keys" that rises off a refused outfit and goes.
void BuildNotEnoughLabel(eng::SceneObject& root) {
    // Runs for each label made from the template, on a fresh root, so it has to add everything the
    // label needs.
    root.AddComponent<eng::RectTransform>().SetSize({460, 90});
    hud::FittedLabel(root, 48, kNotEnough);
    root.AddComponent<MoveAndDestroyParticle>();
}

// An outfit's button: its shirt in its colour, its name, the price tag (keys and price, or
// the video mark) and the worn mark.
Costume& OutfitButton(eng::SceneObject& grid, const Outfit& outfit, int index, bool boy, glm::vec4 shirt) {
    // The zero position is only a placeholder, as the grid's layout places the tiles.
    eng::SceneObject& tile = hud::Element(outfit.name, grid, {0, 1}, {0, 0}, kCell);
    hud::Panel(tile, kTile);
    auto& button = tile.AddComponent<eng::Button>();
    hud::Picture("Shirt", tile, {0.5f, 1}, {0, -10}, {88, 88}, ShirtIcon()).color = shirt;
    eng::SceneObject& name = hud::Element("Name", tile, {0.5f, 1}, {0, -98}, {kCell.x - 16, 40});
    Localize(hud::FittedLabel(name, 34, xp::kInkText), outfit.nameKey);

    // The tag takes its name from Costume's own constant, so keep using that constant if the tag
    // is rebuilt.
    eng::SceneObject& tag = hud::Element(Costume::kPriceTag, tile, {0.5f, 0}, {0, 8}, {170, 50});
    // The tag lies over the tile, and presses on it should count as presses on the tile.
    hud::Panel(tag, kPriceBack).raycastTarget = false;
    auto& costume = tile.AddComponent<Costume>();
    // A video outfit shows no number, so t_Cost is assigned only for outfits priced in keys.
    if (outfit.video) {
        hud::Picture("Video", tag, {0.5f, 0.5f}, {0, 0}, {64, 48}, xp::VideoIcon());
    } else {
        hud::Picture("Key", tag, {0, 0.5f}, {12, 0}, {52, 52}, eng::Sprites::Key());
        eng::SceneObject& price = hud::Element("Price", tag, {1, 0.5f}, {-14, 0}, {92, 48});
        costume.t_Cost = &hud::FittedLabel(price, 42, kWhite);
    }
    eng::SceneObject& mark = hud::Element("Selected", tile, {1, 1}, {-30, -30}, {56, 56});
    hud::Panel(mark, xp::kGreen, eng::Sprites::Circle()).raycastTarget = false;
    hud::Picture("Tick", mark, {0.5f, 0.5f}, {0, 0}, {40, 40}, eng::Sprites::Check());
    mark.SetActive(false);

    costume.IsBoyCostume = boy;
    costume.CostumeName = outfit.name;
    costume.CostumeNameKey = outfit.nameKey;
    costume.Index = index;
    costume.IsWatchOne = outfit.video;
    // Rests on the catalogue's rule that the default outfit comes first.
    costume.IsDefault = index == 0;
    // Copied for the video outfit too, although its tile shows no price.
    costume.Cost = outfit.cost;
    costume.IsHairOn = outfit.hairOn;
    costume.g_Selected = &mark;
    costume.myBtn = &button;
    button.onClick += Call<Costume, &Costume::UnlockSelectCostume>(costume);
    return costume;
}

// The colour of the child's own shirt: the default outfit's picture.
glm::vec4 OwnShirt(const std::vector<eng::Ref<eng::SceneObject>>& own) {
    // Takes the first of the child's own clothes for the shirt. An empty list, a destroyed object
    // or a missing renderer or material all end in white, which leaves the icon untinted.
    const eng::SceneObject* shirt = own.empty() ? nullptr : own.front().Get();
    const auto* renderer = shirt ? shirt->GetComponent<eng::MeshRenderer>() : nullptr;
    return renderer && renderer->material() ? renderer->material()->color : kWhite;
}

// One child's grid of outfits, each put on the child's figure when there is one.
eng::SceneObject& OutfitGrid(eng::SceneObject& card, const char* name, std::span<const Outfit> outfits, bool boy,
                             eng::SceneObject* figure, std::vector<eng::Ref<Costume>>& list,
                             std::vector<eng::Ref<eng::SceneObject>>& own) {
    // Room for four columns and two rows with their gaps: 4 x 235 + 3 x 16 = 988 wide, within the
    // card's 1040, and 2 x 195 + 14 = 404 high. The eight outfits fill it, so a ninth would need a
    // third row and a taller card.
    eng::SceneObject& grid = hud::Element(name, card, {0.5f, 1}, {0, -148}, {4 * kCell.x + 3 * 16, 2 * kCell.y + 14});
    auto& layout = grid.AddComponent<eng::GridLayoutGroup>();
    layout.cellSize = kCell;
    layout.spacing = {16, 14};
    layout.columns = 4;
    if (figure)
        for (eng::SceneObject* part : home::OwnClothes(*figure)) own.emplace_back(part);
    // The child's own clothes have to be gathered before this loop, because the first tile takes
    // both its colour and its objects from them. Without a figure the tiles are still built, only
    // with no objects to show.
    for (size_t i = 0; i < outfits.size(); ++i) {
        Costume& costume = OutfitButton(grid, outfits[i], static_cast<int>(i), boy, i == 0 ? OwnShirt(own) : outfits[i].top);
        if (i == 0)
            costume.g_CostumeObjects = own;  // the default outfit is the child's own clothes
        else if (figure)
            for (eng::SceneObject* part : PutOn(*figure, outfits[i])) costume.g_CostumeObjects.emplace_back(part);
        // Added in catalogue order, so a costume's place in a list filled only here equals its
        // Index.
        list.emplace_back(&costume);
    }
    grid.SetActive(false);
    return grid;
}

// The question, low on the screen like the grid it replaces: "Buy ... costume?", the price in
// keys, OK (pressable only when the keys cover it) and no.
void PurchasePopup(eng::SceneObject& canvas, CostumeManager& m) {
    eng::SceneObject& layer = hud::Element("CostumePurchase", canvas, {0.5f, 0.5f}, {0, 0}, {0, 0});
    layer.GetComponent<eng::RectTransform>()->StretchToParent();
    layer.AddComponent<eng::Image>().color = glm::vec4(0);  // keeps presses off the room behind
    eng::SceneObject& card = hud::Element("Card", layer, {0.5f, 0.5f}, CostumeManager::kPopupLow, kPopupSize);
    // With the pivot at the bottom, the position names the card's lower edge and the card extends
    // upwards from it.
    card.GetComponent<eng::RectTransform>()->pivot = {0.5f, 0};
    hud::Panel(card, xp::kCard);
    eng::SceneObject& words = hud::Element("Text", card, {0.5f, 1}, {0, -30}, {900, 120});
    m.t_PopupText = &hud::FittedLabel(words, 60, xp::kInkText);
    hud::Picture("Key", card, {0.5f, 1}, {-70, -170}, {90, 90}, eng::Sprites::Key());
    eng::SceneObject& amount = hud::Element("Amount", card, {0.5f, 1}, {50, -170}, {160, 90});
    m.t_PopupCoinsText = &hud::FittedLabel(amount, 72, xp::kInkText);
    eng::SceneObject& ok = xp::MakeButton(card, "Ok", {0.5f, 0.5f}, {230, -130}, {420, 120}, "ok", {}, Call<CostumeManager, &CostumeManager::PopupOk>(m));
    eng::SceneObject& no = xp::MakeDecline(card, "No", {-230, -130}, Call<CostumeManager, &CostumeManager::PopupNo>(m));
    // Changes the decline button's wording after it is built; this relies on MakeDecline putting a
    // Text somewhere under the button.
    Localize(*no.GetComponentInChildren<eng::Text>(), "no_thanks");
    // Hidden last, once the whole card is in place.
    layer.SetActive(false);
    m.g_PopupPurchase = &layer;
    m.rt_popUpBG = card.GetComponent<eng::RectTransform>();
    m.okBtn = ok.GetComponent<eng::Button>();
}

// Beside the left edge, below the hygiene widget: a shirt, with the dot at its corner.
void WardrobeButton(HomePanel& panel, UI_Dislouges& dialogues, CostumeManager& m) {
    eng::SceneObject& o = hud::Element("WardRobeButton", panel.sceneObject(), {0, 1}, {50, -760}, {170, 170});
    hud::Panel(o, kButtonBack);
    auto& button = o.AddComponent<eng::Button>();
    hud::Picture("Icon", o, {0.5f, 0.5f}, {0, 0}, {120, 120}, ShirtIcon());
    button.onClick += Call<CostumeManager, &CostumeManager::OpenCostumeScreen>(m);
    m.g_WardRobeDot = &home::CornerDot(o.transform());
    // The dialogues get the same button, so they can reach it as well as the manager.
    dialogues.WardRobeButton = &button;
    // Starts hidden, even while the home panel is showing.
    o.SetActive(false);
}

}  // namespace

CostumeManager& BuildWardrobe(eng::World& world, const HomeSceneRefs& refs, UI_Dislouges& dialogues, CoinsAndKeys& wallet) {
    // The same constant is given to the manager below; the two must match for it to find the
    // template.
    world.resources.Register(kNotEnoughTemplate, BuildNotEnoughLabel);
    // Dereferenced at once, so the manager has to be in the scene already.
    CostumeManager& m = *CostumeManager::Instance();
    m.wallet = &wallet;
    m.confetti = refs.confetti;
    m.ShinesTemplate = refs.ShinesTemplate;
    m.NotEnoughTemplate = kNotEnoughTemplate;
    // Read once, here: a hygiene button assigned to the dialogues later would not reach the
    // manager.
    m.hygieneButton = dialogues.HygieneBtn ? &dialogues.HygieneBtn->sceneObject() : nullptr;
    m.roomTutorial = dialogues.roomTut;

    eng::SceneObject& canvas = world.scene.CreateObject("WardrobeCanvas");
    canvas.AddComponent<eng::Canvas>().sortOrder = kSortOrder;
    canvas.AddComponent<eng::RectTransform>().StretchToParent();

    const DialogCard frame = BuildDialogCard(canvas, "CostumeScreen", kCardSize, kTitle);
    // Only the colour goes; the image stays over the whole screen and still stops presses on the
    // room.
    frame.layer->GetComponent<eng::Image>()->color = glm::vec4(0);  // the child stays in full view
    auto& cardRect = *frame.card->GetComponent<eng::RectTransform>();
    // Moves the card from the middle to the bottom edge. Anchors and pivot change together, so
    // that the position below is measured from edge to edge.
    cardRect.anchorMin = cardRect.anchorMax = cardRect.pivot = {0.5f, 0};
    cardRect.anchoredPosition = kCardAt;
    Localize(*frame.title, "wardrobe");
    // A slimmer title than the pop-ups' leaves the grid room under the child's feet.
    if (auto* strip = frame.title->transform().parent()->sceneObject().GetComponent<eng::RectTransform>()) {
        // The strip was reached as the title's parent, since DialogCard does not return it.
        strip->anchoredPosition = {0, -24};
        strip->SetSize({kCardSize.x - 60, 110});
    }
    // The shared frame leaves its cross without a button, so each screen adds one with its own
    // action.
    frame.close->AddComponent<eng::Button>().onClick += Call<CostumeManager, &CostumeManager::CloseCostumeScreen>(m);
    frame.layer->SetActive(false);
    m.g_CostumeScreen = frame.layer;
    m.g_CostumeScreenMain = frame.card;
    // The last two arguments are filled by the call: the boy's costumes, and his own clothes. A
    // missing figure arrives as null and is allowed for.
    m.g_BoyCostumeScreen = &OutfitGrid(*frame.card, "BoyCostumes", BoyOutfits(), true, refs.g_Boy.Get(), m.BoyCostumes, m.g_DisablesBoy);
    m.g_GirlCostumeScreen = &OutfitGrid(*frame.card, "GirlCostumes", GirlOutfits(), false, refs.g_Girl.Get(), m.GirlCostumes, m.g_DisablesGirl);
    PurchasePopup(canvas, m);

    // Without a home panel there is neither a wardrobe button nor its dot, and readyButton is left
    // as it was.
    if (HomePanel* panel = refs.homePanel.Get()) {
        m.readyButton = panel->ReadyBtn ? &panel->ReadyBtn->sceneObject() : nullptr;
        WardrobeButton(*panel, dialogues, m);
    }
    // Comes last, when the costume lists, the pop-up and the dot have been handed over.
    m.CheckForUnlocks();
    return m;
}

}  // namespace costumes
