// Scroll views: clamping at the ends, gliding, short content, and buttons inside the content.
#include <gtest/gtest.h>

#include <array>

#include "UiTestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace {

using glm::vec2;

// A 400 x 400 viewport at (100, 100) scrolling a column of `items` rows, 100 tall each,
// with a button in the first row.
struct ScrollFixture : UiTestWorld {
    eng::ScrollRect* scroll = nullptr;
    eng::RectTransform* content = nullptr;
    eng::Button* button = nullptr;
    int clicks = 0;

    explicit ScrollFixture(int items) {
        eng::Image& view = Box("scroll", {100, 100}, {400, 400});
        scroll = &view.sceneObject().AddComponent<eng::ScrollRect>();
        content = &Make("content", &view.transform()).AddComponent<eng::RectTransform>();
        content->AnchorAt({0, 1}, {400, 0});
        auto& column = content->sceneObject().AddComponent<eng::VerticalLayoutGroup>();
        column.fitToChildren = true;
        for (int i = 0; i < items; ++i) Box("row", {0, 0}, {400, 100}, &content->transform());
        button = &content->transform().GetChild(0)->sceneObject().AddComponent<eng::Button>();
        button->onClick += [this] { ++clicks; };
        scroll->content = content;
        Frame();
    }
    // The content's top and bottom edges on the canvas.
    float Top() const { return Corners()[1].y; }
    float Bottom() const { return Corners()[0].y; }
    std::array<vec2, 4> Corners() const {
        std::array<vec2, 4> c;
        content->GetWorldCorners(c);
        return c;
    }
};

}  // namespace

TEST(UiScroll, DragMovesTheContentButNotPastEitherEnd) {
    ScrollFixture t(10);  // 1000 tall in a 400 viewport
    t.scroll->inertia = false;  // so that it stops where the finger does
    EXPECT_FLOAT_EQ(t.Top(), 500);
    t.Drag({300, 300}, {300, 400}, 5);
    EXPECT_FLOAT_EQ(t.Top(), 600);
    EXPECT_NEAR(t.scroll->normalizedPosition().y, 1 - 100.0f / 600, 1e-4f);

    t.Drag({300, 150}, {300, 1900}, 5);  // far past the end
    EXPECT_FLOAT_EQ(t.Bottom(), 100);
    EXPECT_FLOAT_EQ(t.scroll->normalizedPosition().y, 0);
    EXPECT_FLOAT_EQ(t.Top(), 1100);
    t.Drag({300, 490}, {300, 0}, 5);  // and back past the start
    t.Drag({300, 490}, {300, 0}, 5);
    EXPECT_FLOAT_EQ(t.Top(), 500);
    EXPECT_FLOAT_EQ(t.scroll->normalizedPosition().y, 1);
}

TEST(UiScroll, AFlingGlidesOnSlowsAndStopsAtTheEnd) {
    ScrollFixture t(30);  // 3000 tall
    t.Drag({300, 200}, {300, 350}, 3);  // quick: 50 units a frame
    const float released = t.Top();
    ASSERT_GT(t.scroll->velocity().y, 1000);
    t.Frame(5);
    const float glidedEarly = t.Top() - released;
    EXPECT_GT(glidedEarly, 10);
    const float speedEarly = t.scroll->velocity().y;
    t.Frame(30);
    EXPECT_LT(t.scroll->velocity().y, speedEarly);
    t.Seconds(10);
    EXPECT_EQ(t.scroll->velocity(), vec2(0));

    t.scroll->decelerationRate = 0.9f;  // barely slows: it must stop at the end, not beyond
    t.Drag({300, 100}, {300, 490}, 2);
    t.Seconds(5);
    EXPECT_FLOAT_EQ(t.Bottom(), 100);
    EXPECT_EQ(t.scroll->velocity(), vec2(0));
}

TEST(UiScroll, ShortContentRestsAtTheTop) {
    ScrollFixture t(2);  // 200 tall in a 400 viewport
    t.Drag({300, 300}, {300, 450}, 5);
    t.Seconds(1);
    EXPECT_FLOAT_EQ(t.Top(), 500);
    t.Drag({300, 300}, {300, 150}, 5);
    t.Seconds(1);
    EXPECT_FLOAT_EQ(t.Top(), 500);
}

TEST(UiScroll, ATapOnARowClicksButADragFromItScrolls) {
    ScrollFixture t(10);
    t.Tap({300, 450});  // the first row, with the button
    EXPECT_EQ(t.clicks, 1);
    t.Drag({300, 450}, {300, 550}, 5);
    EXPECT_EQ(t.clicks, 1);
    EXPECT_FALSE(t.button->isPressed());
    EXPECT_GT(t.Top(), 580);  // all but the threshold of the drag scrolled the list
    t.Seconds(2);

    // The row is now above the viewport: clipped, so a tap where it is does not reach it.
    t.Drag({300, 150}, {300, 400}, 5);
    t.Seconds(2);
    t.Tap({300, t.Top() - 50});
    EXPECT_GT(t.Top() - 50, 500);
    EXPECT_EQ(t.clicks, 1);
    for (const eng::UiDrawCommand& c : t.Draw().commands)
        if (c.firstIndex > 0) {
            EXPECT_TRUE(c.clipped);  // everything after the viewport's own image
        }
}
