#include "content/gifts/GiftScreens.h"

#include "content/common/PiggyBank.h"
#include "content/gifts/GiftPictures.h"
#include "content/hud/HudWidgets.h"
#include "content/xp/XPIcons.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "game/gifts/GiftRaysAnimation.h"
#include "game/gifts/GiftRewardManager.h"
#include "game/ads/BannerCover.h"

namespace {

using hud::Element;
using hud::OnPress;
using hud::Panel;
using hud::Tinted;
using hud::Words;

constexpr glm::vec4 kDim{0.05f, 0.04f, 0.12f, 0.7f};
constexpr glm::vec4 kRays{1.0f, 0.86f, 0.35f, 0.85f};
constexpr glm::vec4 kGold{1.0f, 0.82f, 0.25f, 1.0f};
constexpr glm::vec4 kVideo{0.36f, 0.78f, 0.36f, 1.0f};
constexpr glm::vec4 kClose{0.90f, 0.36f, 0.36f, 1.0f};
constexpr glm::vec4 kWhite{1, 1, 1, 1};

// A full-screen layer that keeps presses off the chore behind, in `colour`.
eng::SceneObject& Layer(eng::SceneObject& parent, const char* name, glm::vec4 colour) {
    eng::SceneObject& layer = parent.scene().CreateObject(name, &parent.transform());
    layer.AddComponent<eng::RectTransform>().StretchToParent();
    layer.AddComponent<eng::Image>().color = colour;
    layer.SetActive(false);
    return layer;
}

// One look of the reveal: the picture in its light, the amount under it, the video claim
// button and the close cross; all of it goes once the video has paid.
void RevealScreen(eng::SceneObject& parent, const char* name, eng::Sprite picture, GiftRewardManager& gifts) {
    eng::SceneObject& screen = Element(name, parent, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    Tinted(screen, "Rays", {0, 220}, {820, 820}, xp::LightRays(), kRays).sceneObject().AddComponent<GiftRaysAnimation>();
    Tinted(screen, "Picture", {0, 220}, {520, 520}, std::move(picture), kWhite);
    gifts.RewardScreens.push_back(&screen);
    gifts.t_RewardText.push_back(&Words(screen, "Amount", {0, -160}, {900, 150}, 100, kGold));

    eng::SceneObject& claim =
        OnPress(Element("Claim", screen, {0.5f, 0.5f}, {0, -420}, {620, 190}), gifts, &GiftRewardManager::ClaimReward);
    Panel(claim, kVideo);
    Words(claim, "Label", {-40, 0}, {420, 130}, 80, kWhite, "claim");
    Tinted(claim, "Video", {230, 0}, {100, 100}, xp::VideoIcon(), kWhite);
    eng::SceneObject& close =
        OnPress(Element("Close", screen, {1.0f, 1.0f}, {-110, -360}, {130, 130}), gifts, &GiftRewardManager::CloseScreen);
    Panel(close, kClose, eng::Sprites::Circle());
    Tinted(close, "Cross", {0, 0}, {70, 70}, eng::Sprites::Cross(), kWhite);
    screen.SetActive(false);
}

}  // namespace

GiftRewardManager& BuildGiftScreens(eng::SceneObject& canvas, eng::SceneObject& hud, eng::Resources& resources) {
    eng::SceneObject& reveal = Layer(canvas, "GiftReveal", kDim);
    auto& gifts = reveal.AddComponent<GiftRewardManager>();
    reveal.AddComponent<BannerCover>();
    gifts.g_RewardScreenParent = &reveal;

    // The button on the HUD, clear of the progress panel above and the button row below.
    eng::SceneObject& button = Element("GiftButton", hud, {0.0f, 0.5f}, {140, 260}, {220, 220});
    Tinted(button, "Glow", {0, 0}, {300, 300}, xp::LightRays(), kRays).sceneObject().AddComponent<GiftRaysAnimation>();
    button.AddComponent<eng::Image>().color = {0, 0, 0, 0};  // the whole square takes the press
    Tinted(button, "Present", {0, 0}, {200, 200}, gifts::Present(), kWhite);
    OnPress(button, gifts, &GiftRewardManager::ShowRandomReward);
    button.SetActive(false);
    gifts.g_RandomRewardGameplayButton = &button;

    RevealScreen(reveal, "Present", gifts::Present(), gifts);
    RevealScreen(reveal, "Chest", gifts::TreasureChest(), gifts);

    // The coins paid, over the reveal's dimmed layer: what was won, and the piggy bank they
    // fly into.
    eng::SceneObject& collect = Layer(canvas, "GiftCoins", {0, 0, 0, 0});
    gifts.g_CoinsCollectScreen = &collect;
    gifts.t_YouGot = &Words(collect, "YouGot", {0, 420}, {940, 150}, 90, kGold);
    const PiggyBank piggy = BuildPiggyBank(collect, {0, -170});
    gifts.tr_PiggyCollect = piggy.slot;
    gifts.a_Piggy = piggy.piggy;
    gifts.a_Rays = piggy.rays;
    RegisterFlyingCoin(resources, gifts.coinTemplate);
    gifts.tr_CoinAnimParent = &Element("CoinAnimParent", collect, {0.5f, 0.5f}, {0, -200}, {10, 10});
    return gifts;
}
