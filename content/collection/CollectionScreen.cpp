/*
 * Assembles the payout screen from HUD widgets and stores the pieces in a UI_CollectionScreen
 * component, which holds everything needed to run the payout afterwards. The root starts inactive,
 * and the board, the stars and the decline button are switched off separately, so each has to be
 * activated in its own turn. The order in which children are created matters, because later ones
 * draw over earlier ones. Presses come back through the component's Collect2x and NoThanks.
 */
#include "content/collection/CollectionScreen.h"

#include <tuple>

#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "content/common/PiggyBank.h"
#include "content/hud/HudWidgets.h"
#include "content/xp/XPIcons.h"
#include "engine/ui/Button.h"
#include "game/effects/ContinueRotation.h"
#include "game/effects/PumpMe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "game/economy/CoinAnim.h"
#include "game/localisation/LocalizationUIText.h"
#include "game/ui/UI_CollectionScreen.h"

namespace {

using hud::Element;
using hud::Panel;
using hud::Tinted;
using hud::Words;

constexpr glm::vec4 kDim{0.05f, 0.04f, 0.12f, 0.55f};
constexpr glm::vec4 kBoard{0.20f, 0.45f, 0.88f, 1.0f};
constexpr glm::vec4 kBubble{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kInk{0.22f, 0.16f, 0.30f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.80f, 0.20f, 1.0f};
constexpr glm::vec4 kPink{1.0f, 0.62f, 0.72f, 1.0f};
constexpr glm::vec4 kGreen{0.36f, 0.78f, 0.36f, 1.0f};

}  // namespace

UI_CollectionScreen& BuildCollectionScreen(eng::SceneObject& canvas, eng::Resources& resources) {
    eng::SceneObject& root = canvas.scene().CreateObject("CollectionScreen", &canvas.transform());
    root.AddComponent<eng::RectTransform>().StretchToParent();
    // Activating the root later does not reveal the board, the stars or the decline button, which
    // carry their own inactive flags.
    root.SetActive(false);
    auto& dim = root.AddComponent<eng::Image>();  // holds presses off the room behind
    dim.color = kDim;
    auto& screen = root.AddComponent<UI_CollectionScreen>();
    // Registered under the name the component itself holds, so both sides agree on the key;
    // building a second screen with that name registers nothing new.
    RegisterFlyingCoin(resources, screen.coinTemplate);

    // The board with the set's amount, and its stars.
    eng::SceneObject& board = Element("BlueBoard", root, {0.5f, 0.5f}, {0, 560}, {820, 380});
    Panel(board, kBoard);
    Words(board, "Title", {0, 110}, {700, 110}, 70, {1, 1, 1, 1}, "you_earned");
    screen.coinImg = &Tinted(board, "Coin", {-230, -50}, {180, 180}, eng::Sprites::Coin(), {1, 1, 1, 1});
    // A single frame, the same sprite the image starts with.
    screen.frames = {eng::Sprites::Coin()};
    screen.finalReward = &Words(board, "Amount", {80, -50}, {440, 170}, 140, {1, 1, 1, 1});
    // Keeps the first digit beside the coin however long the amount is: the text box starts at 80
    // - 440/2 = -140, exactly where the coin ends, at -230 + 180/2 = -140.
    screen.finalReward->alignment = eng::UiAlign::Left;
    board.SetActive(false);
    screen.BlueBoard = &board;
    // Centred on the same point as the board but a sibling of it, so either can be shown without
    // the other.
    eng::SceneObject& stars = Element("Stars", root, {0.5f, 0.5f}, {0, 560}, {1000, 460});
    // Each star turns slowly, none in step with another.
    for (const auto& [name, at, size] : {std::tuple{"Left", glm::vec2(-440, 170), 130.0f}, std::tuple{"Right", glm::vec2(440, 170), 130.0f},
                                         std::tuple{"Small", glm::vec2(400, -190), 80.0f}}) {
        // The spin sits on the star's own object and turns about z alone, which keeps the star
        // flat to the screen.
        auto& spin = Tinted(stars, name, at, glm::vec2(size), eng::Sprites::Star(), kGold).sceneObject().AddComponent<ContinueRotation>();
        spin.speed = {0, 0, 25};
        spin.randomInStart = true;
    }
    stars.SetActive(false);
    screen.g1 = &stars;

    // The mother's bubble: what the video would make of the amount.
    eng::SceneObject& bubble = Element("MomSpeak", root, {0.5f, 0.5f}, {60, 230}, {560, 230});
    // The outer object only marks the place; what is drawn hangs from Content, which can be moved
    // or scaled without disturbing that place.
    eng::SceneObject& content = Element("Content", bubble, {0.5f, 0.5f}, {0, 0}, {560, 230});
    Panel(content, kBubble);
    Tinted(content, "Tail", {250, -110}, {90, 90}, eng::Sprites::Arrow(), kBubble).sceneObject().transform().SetLocalRotation(
        glm::angleAxis(glm::radians(-45.0f), glm::vec3(0, 0, 1)));
    Tinted(content, "Coin", {-170, 0}, {130, 130}, eng::Sprites::Coin(), {1, 1, 1, 1});
    screen.doubleText = &Words(content, "Amount", {60, 0}, {330, 150}, 110, kInk);
    screen.momSpeak = &bubble;

    const PiggyBank piggy = BuildPiggyBank(root, {0, -170});
    // The slot is a child of the pig, so the target moves along with the jiggle.
    screen.tr_PiggyCollect = piggy.slot;
    screen.a_Piggy = piggy.piggy;
    screen.a_Rays = piggy.rays;

    // The multiply button: "please" heart, the offer, the multiplier and a video mark.
    eng::SceneObject& multiply = hud::PanelButton(root, "Collect2X", {0.5f, 0.0f}, {0, 470}, {760, 220}, kGreen, screen,
                                              &UI_CollectionScreen::Collect2x);
    screen.g_PlMom = &Tinted(multiply, "PleaseMom", {-300, 0}, {120, 120}, eng::Sprites::Heart(), kPink).sceneObject();
    Words(multiply, "Label", {-20, 0}, {400, 120}, 66, {1, 1, 1, 1}, "please_mom");
    screen.t_Get3x = &Words(multiply, "Multiplier", {260, 20}, {170, 120}, 90, kGold);
    Tinted(multiply, "Video", {300, -62}, {80, 80}, xp::VideoIcon(), {1, 1, 1, 1});
    hud::Shine(multiply);
    multiply.AddComponent<PumpMe>();
    screen.collect2X = &multiply;

    // The zero alpha leaves this button without a visible back, so only its words show.
    eng::SceneObject& decline = hud::PanelButton(root, "NoThanks", {0.5f, 0.0f}, {0, 260}, {460, 120}, {0, 0, 0, 0}, screen,
                                             &UI_CollectionScreen::NoThanks);
    Words(decline, "Label", {0, 0}, {460, 110}, 58, {1, 1, 1, 0.9f}, "no_thanks");
    decline.SetActive(false);
    screen.nothanks = &decline;

    // Last, so the coins fly over everything else.
    eng::SceneObject& coins = Element("CoinAnimParent", root, {0.5f, 0.5f}, {0, -200}, {10, 10});
    screen.tr_CoinAnimParent = &coins;
    return screen;
}
