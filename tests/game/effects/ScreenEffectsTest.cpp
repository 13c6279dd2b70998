// The ticker, the screen fade and the elf's colour change.
#include <gtest/gtest.h>

#include "EffectsTestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/effects/ChangeElfParticlesColors.h"
#include "game/effects/FadeScreen.h"
#include "game/effects/UITextAsDisplayAsBanner.h"

namespace {

// A 1000-wide ticker whose 200-wide text runs from 510 to -710.
struct Ticker {
    EffectsTestWorld t;
    eng::RectTransform& strip = t.Element("ticker");
    eng::RectTransform& text = t.Element("text");
    UITextAsDisplayAsBanner& banner = strip.sceneObject().AddComponent<UITextAsDisplayAsBanner>();

    // The banner gets its target before Recalculate, which works out the range from both widths.
    // 510 is 10 beyond half the strip's 1000, and -710 is that plus the text's 200, negated.
    Ticker() {
        strip.sizeDelta = {1000, 80};
        text.sizeDelta = {200, 80};
        // The ticker moves along x only; this odd height is checked again after a pass to show
        // that y is left alone.
        text.anchoredPosition.y = 7;
        banner.targetTextRT = &text;
        banner.Recalculate("");
    }
};

}  // namespace

TEST(UITextAsDisplayAsBanner, FitsItsEndsToTheTextAndTheStrip) {
    Ticker k;
    EXPECT_EQ(k.banner.range, glm::vec2(510, -710));
    // Until now the text object had no Text component, so its width came from sizeDelta. With one
    // present, Recalculate also sets the label's words, and the end of the range follows their
    // preferred width instead of 200.
    eng::Text& label = k.text.sceneObject().AddComponent<eng::Text>();
    k.banner.Recalculate("Three new chores today");
    EXPECT_EQ(label.text, "Three new chores today");
    EXPECT_GT(label.preferredWidth(), 0.0f);
    EXPECT_FLOAT_EQ(k.banner.range.y, -(510 + label.preferredWidth()));
}

TEST(UITextAsDisplayAsBanner, WithAListenerTheNextPassStartsAtOnce) {
    Ticker k;
    int passes = 0;
    k.banner.onTextAnimationCompleted += [&] { ++passes; };
    float x = 0.0f;
    // The cap of 200 frames ends the test if the callback does not come. x is read before each
    // frame, so after the loop it holds the position one frame before the pass completed.
    for (int frame = 0; frame < 200 && passes == 0; ++frame) {
        x = k.text.anchoredPosition.x;
        k.t.Frame();
    }
    ASSERT_EQ(passes, 1);
    EXPECT_NEAR(k.t.world.time.time, 1.0, 0.02);
    // A pass covers 1220 units in a second, about 20.3 a frame, so one frame before the end the
    // text is near -690.
    EXPECT_LT(x, -680.0f);                                // the pass had reached the end
    EXPECT_FLOAT_EQ(k.text.anchoredPosition.x, -710.0f);  // shown at the end this frame...
    k.t.Frame();
    EXPECT_NEAR(k.text.anchoredPosition.x, 510.0f - 1220.0f / 60.0f, 0.5f);  // ...and from the start next
    EXPECT_EQ(k.text.anchoredPosition.y, 7.0f);
}

// The 70 frames hold one pass of 60, a rest of about 6 and some 4 frames of the next pass. By then
// the text is near 510 - 4 × 20.3 = 429, which is why anything above 400 counts as round again.
TEST(UITextAsDisplayAsBanner, WithoutAListenerItRestsATenthAtTheEnd) {
    Ticker k;
    int atEnd = 0;
    for (int frame = 0; frame < 70; ++frame) {
        k.t.Frame();
        if (k.text.anchoredPosition.x == -710.0f) ++atEnd;
    }
    EXPECT_NEAR(atEnd, 6, 1);  // 0.1 s
    EXPECT_GT(k.text.anchoredPosition.x, 400.0f);  // round again
}

TEST(FadeScreen, FadesTheColourInAndOutThenCallsBack) {
    EffectsTestWorld t;
    eng::SceneObject& o = t.Make("fade");
    eng::Image& image = o.AddComponent<eng::Image>();
    FadeScreen& fade = o.AddComponent<FadeScreen>();
    fade.image = &image;
    fade.color = {0.2f, 0.4f, 0.6f};

    int done = 0;
    fade.DisplayFade(1.0f, [&] { ++done; });
    t.Run(0.5f);
    // Alpha climbs a tenth faster than the time: 0.5 × 1.1 = 0.55. At 0.95 s it would be 1.045 and
    // is held at 1, yet the callback still waits for the full second.
    EXPECT_NEAR(image.color.a, 0.55f, 0.02f);
    EXPECT_EQ(glm::vec3(image.color), fade.color);
    t.Run(0.45f);
    EXPECT_EQ(image.color.a, 1.0f);  // past opaque, shown as opaque
    EXPECT_EQ(done, 0);
    t.Run(0.1f);
    EXPECT_EQ(done, 1);

    fade.HideFade(0.5f, [&] { ++done; });
    t.Run(0.6f);
    // The 0.6 s run goes past the 0.5 s fade, so alpha must be held at exactly 0, and the same
    // counter shows that this fade's callback ran once.
    EXPECT_EQ(image.color.a, 0.0f);
    EXPECT_EQ(done, 2);

    fade.SetActiveFadeObject(false);
    EXPECT_FALSE(o.activeSelf());

    // With no image the callback must come inside the DisplayFade call itself: no frame is run
    // before done is checked. A caller that waits for the fade would otherwise be stuck.
    fade.image = nullptr;  // nothing to fade: the caller still hears the end
    fade.DisplayFade(1.0f, [&] { ++done; });
    EXPECT_EQ(done, 3);
}

TEST(ChangeElfParticlesColors, TakesANewOpaqueColourOnStartAndEverySecond) {
    EffectsTestWorld t;
    eng::SceneObject& o = t.Make("elf sparkle");
    eng::Image& image = o.AddComponent<eng::Image>();
    o.AddComponent<ChangeElfParticlesColors>();
    t.Frame();
    const glm::vec4 first = image.color;
    EXPECT_NE(first, glm::vec4(1.0f));
    EXPECT_EQ(first.a, 1.0f);
    // One frame and 0.9 s stay short of the first full second, so the colour must hold; the next
    // 0.2 s crosses it. Comparing with the first colour shows a change without relying on which
    // colour was picked.
    t.Run(0.9f);
    EXPECT_EQ(image.color, first);
    t.Run(0.2f);
    EXPECT_NE(image.color, first);
    EXPECT_EQ(image.color.a, 1.0f);
}
