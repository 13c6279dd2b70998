// Generated sprites: made once, soft-edged, and shaped for how they are drawn.
#include <gtest/gtest.h>

#include "engine/ui/Sprites.h"

namespace {

struct AlphaCount {
    int clear = 0, partial = 0, solid = 0;
};

AlphaCount CountAlpha(const eng::Texture& t) {
    AlphaCount n;
    for (size_t i = 3; i < t.pixels.size(); i += 4) {
        const uint8_t a = t.pixels[i];
        (a == 0 ? n.clear : a == 255 ? n.solid : n.partial)++;
    }
    return n;
}

}  // namespace

TEST(UiSprites, EachIsDrawnOnceWithSoftEdgesAndRoomAroundIt) {
    struct Case {
        const char* name;
        eng::Sprite (*make)();
    };
    const Case cases[] = {
        {"panel", eng::Sprites::RoundedPanel}, {"circle", eng::Sprites::Circle}, {"ring", eng::Sprites::Ring},
        {"coin", eng::Sprites::Coin},          {"key", eng::Sprites::Key},       {"hand", eng::Sprites::Hand},
        {"star", eng::Sprites::Star},          {"check", eng::Sprites::Check},   {"cross", eng::Sprites::Cross},
        {"arrow", eng::Sprites::Arrow},        {"heart", eng::Sprites::Heart},   {"gear", eng::Sprites::Gear},
        {"sound on", eng::Sprites::SoundOn},   {"sound off", eng::Sprites::SoundOff},
        {"vibration", eng::Sprites::Vibration},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const eng::Sprite s = c.make();
        ASSERT_TRUE(s.texture);
        EXPECT_EQ(c.make().texture, s.texture);  // shared, not drawn again
        EXPECT_EQ(s.size, glm::vec2(s.texture->width, s.texture->height));
        const AlphaCount n = CountAlpha(*s.texture);
        EXPECT_GT(n.solid, 0);
        EXPECT_GT(n.clear, 0);
        // Anti-aliased: the edge is a band of in-between alpha, not a staircase.
        EXPECT_GT(n.partial, s.texture->width) << n.partial;
        EXPECT_EQ(s.texture->GetPixel(0, 0).a, 0.0f);  // corners are clear, so nothing is cut off
    }
}

TEST(UiSprites, PanelBorderHoldsTheWholeCornerAndTheCoinIsGold) {
    const eng::Sprite panel = eng::Sprites::RoundedPanel();
    const eng::Texture& t = *panel.texture;
    const int b = static_cast<int>(panel.border.x);
    // Past the border the edge is straight, so stretching the middle cannot bend the corner.
    for (int x = b; x < t.width - b; ++x) EXPECT_EQ(t.GetPixel(x, 1), t.GetPixel(b, 1)) << x;
    for (int y = b; y < t.height - b; ++y) EXPECT_EQ(t.GetPixel(1, y), t.GetPixel(1, b)) << y;
    EXPECT_LT(t.GetPixel(b / 2, 1).a, t.GetPixel(b, 1).a);  // while within it the corner curves away

    const glm::vec4 middle = eng::Sprites::Coin().texture->GetPixel(64, 70);
    EXPECT_GT(middle.r, middle.g);
    EXPECT_GT(middle.g, middle.b + 0.3f);
}
