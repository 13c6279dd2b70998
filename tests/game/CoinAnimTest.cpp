/*
 * Plays a coin's flight on a test canvas and checks when it shows, where it lands, that the
 * target's callback runs once and that the coin removes itself. The coin finds its target through
 * a shared hook, which each test sets before adding the coin and clears at the end.
 */
#include <gtest/gtest.h>

#include <array>

#include "TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/CoinAnim.h"

namespace {

// The midpoint of two opposite corners, in world space, so rectangles with different anchors can
// be compared.
glm::vec2 Centre(const eng::RectTransform& rt) {
    std::array<glm::vec2, 4> c{};
    rt.GetWorldCorners(c);
    return (c[0] + c[2]) * 0.5f;
}

}  // namespace

// A coin pops up, flies into the piggy bank, makes it jiggle once and is gone within 1.45 s.
TEST(CoinAnim, FliesIntoThePiggyBankThenRemovesItself) {
    TestWorld t;
    auto& canvas = t.Make("Canvas");
    canvas.AddComponent<eng::Canvas>();
    canvas.AddComponent<eng::RectTransform>().StretchToParent();
    auto& piggy = t.Make("Piggy", &canvas.transform()).AddComponent<eng::RectTransform>();
    piggy.AnchorAt({0.5f, 1.0f}, {100, 100});
    piggy.anchoredPosition = {0, -200};
    int jiggles = 0;
    CoinTarget target{&piggy.sceneObject(), [&] { ++jiggles; }};
    CoinAnim::FindTarget = [&] { return &target; };

    auto& coinObj = t.Make("Coin", &canvas.transform());
    auto& coin = coinObj.AddComponent<eng::RectTransform>();
    coin.AnchorAt({0.5f, 0.5f}, {60, 60});
    coinObj.AddComponent<CoinAnim>();
    const eng::Ref<eng::SceneObject> alive(&coinObj);
    t.Seconds(0.05f);
    EXPECT_EQ(coinObj.transform().localScale(), glm::vec3(0.0f));
    EXPECT_GE(coin.anchoredPosition.x, -200.0f);
    EXPECT_LE(coin.anchoredPosition.y, 460.0f);

    t.Seconds(1.45f);  // the longest a coin lives
    EXPECT_EQ(jiggles, 1);
    EXPECT_FALSE(alive);
    // The hook refers to a local target, so it must be replaced before that target goes out of
    // scope.
    CoinAnim::FindTarget = [] { return nullptr; };
}

TEST(CoinAnim, LandsOnTheTargetsCentre) {
    TestWorld t;
    auto& canvas = t.Make("Canvas");
    canvas.AddComponent<eng::Canvas>();
    canvas.AddComponent<eng::RectTransform>().StretchToParent();
    auto& piggy = t.Make("Piggy", &canvas.transform()).AddComponent<eng::RectTransform>();
    piggy.AnchorAt({1.0f, 0.0f}, {100, 100});
    piggy.anchoredPosition = {-150, 150};
    CoinTarget target{&piggy.sceneObject(), [] {}};
    CoinAnim::FindTarget = [&] { return &target; };
    auto& coin = t.Make("Coin", &canvas.transform()).AddComponent<eng::RectTransform>();
    coin.AnchorAt({0.5f, 0.5f}, {60, 60});
    coin.sceneObject().AddComponent<CoinAnim>();
    bool landed = false;
    // Up to 90 frames, or 1.5 s at 60 a second. The loop stops at the first hit, because the coin
    // removes itself soon after and the reference to it would no longer be valid.
    for (int frame = 0; frame < 90 && !landed; ++frame) {
        t.Frame();
        landed = glm::distance(Centre(coin), Centre(piggy)) < 1.0f;
    }
    EXPECT_TRUE(landed);
    CoinAnim::FindTarget = [] { return nullptr; };
}
