// Where elements end up: anchors and pivots, the canvas scale, and layout groups.
#include <gtest/gtest.h>

#include <array>

#include "UiTestWorld.h"
#include "engine/ui/LayoutGroup.h"

namespace {

using glm::vec2;

// The rectangle an element covers on the canvas, from its corners.
eng::UiRect CanvasRect(const eng::RectTransform& rt) {
    // Corner 0 is the bottom left and corner 2 the top right. Two opposite corners describe the
    // rectangle only while it is upright or turned by quarter turns; at other angles this would
    // give the wrong box.
    std::array<vec2, 4> c;
    rt.GetWorldCorners(c);
    return eng::UiRect::FromMinMax(glm::min(c[0], c[2]), glm::max(c[0], c[2]));
}

// Failures are reported at the lines in here, so the trace text is what tells which case or
// element was wrong.
void ExpectRect(const eng::UiRect& r, eng::UiRect want, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(r.x, want.x, 1e-3f);
    EXPECT_NEAR(r.y, want.y, 1e-3f);
    EXPECT_NEAR(r.width, want.width, 1e-3f);
    EXPECT_NEAR(r.height, want.height, 1e-3f);
}

}  // namespace

TEST(UiRectTransform, AnchorsPivotAndSizePlaceTheRectangle) {
    struct Case {
        const char* what;
        vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        eng::UiRect want;  // on the 1080 x 1920 canvas
    };
    // The size is the anchors' span plus sizeDelta, and the pivot sits at the same fraction of
    // that span, moved by the position. In the last case the width is 1080 - 80 = 1000, the
    // pivot's x is 0.25 * 1080 + 40 = 310, and the left edge is 310 - 0.25 * 1000 = 60. With the
    // pivot at the top of a 300 tall element on the bottom edge, y is -300.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
        {"top right, inset", {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {100, 50}, {960, 1840, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}, {50, 100, 980, 1720}},
        {"horizontal band", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 100}, {0, 80}, {0, 1060, 1080, 80}},
        {"pivot at a corner", {0.25f, 0.75f}, {0.25f, 0.75f}, {0, 0}, {10, 10}, {100, 100}, {280, 1450, 100, 100}},
        {"pivot off centre on a stretch", {0, 0}, {1, 0}, {0.25f, 1}, {40, 0}, {-80, 300}, {60, -300, 1000, 300}},
    };
    UiTestWorld t;
    for (const Case& c : cases) {
        auto& rt = t.Make(c.what, t.root()).AddComponent<eng::RectTransform>();
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.position;
        rt.sizeDelta = c.sizeDelta;
        // Read straight after the fields are set, with no frame in between, so the corners must
        // follow the current values.
        ExpectRect(CanvasRect(rt), c.want, c.what);
        EXPECT_EQ(rt.size(), vec2(c.want.width, c.want.height)) << c.what;
    }
}

TEST(UiRectTransform, ScaleAndTurnAboutThePivotReachTheChildren) {
    UiTestWorld t;
    auto& parent = t.Make("parent", t.root()).AddComponent<eng::RectTransform>();
    parent.sizeDelta = {200, 100};  // centred on (540, 960)
    // Doubled about the centre, 200 x 100 becomes 400 x 200, with its left edge at 540 - 200 = 340
    // and its bottom at 960 - 100 = 860.
    parent.transform().SetLocalScale({2, 2, 1});
    ExpectRect(CanvasRect(parent), {340, 860, 400, 200}, "scaled about its centre");

    // A child pinned inside the parent's top-right corner scales with it.
    auto& child = t.Make("child", &parent.transform()).AddComponent<eng::RectTransform>();
    // The child's own top-right corner sits on the parent's, which is at (740, 1060) after
    // scaling. Its 20 units count double, so it starts at (700, 1020).
    child.AnchorAt({1, 1}, {20, 20});
    ExpectRect(CanvasRect(child), {700, 1020, 40, 40}, "child in the top-right corner");

    // Back to normal size first, so that the corners below show the turn alone.
    parent.transform().SetLocalScale({1, 1, 1});
    parent.transform().SetLocalEulerAngles({0, 0, 90});
    std::array<vec2, 4> c;
    parent.GetWorldCorners(c);
    // The bottom-left corner (-100, -50) from the pivot, turned a quarter counter-clockwise.
    EXPECT_NEAR(c[0].x, 590, 1e-3f);
    EXPECT_NEAR(c[0].y, 860, 1e-3f);
    // The opposite corner (100, 50) turns into (-50, 100) from the pivot, hence 540 - 50 and 960 +
    // 100.
    EXPECT_NEAR(c[2].x, 490, 1e-3f);
    EXPECT_NEAR(c[2].y, 1060, 1e-3f);
}

TEST(UiCanvas, ScalesToFitAndKeepsTheReferenceAreaVisible) {
    // The reference shape exactly and at half size, then two windows limited by their height and
    // one limited by its width. At 1080 x 1080 the scale is 1080 / 1920 = 0.5625, so the reference
    // area is 607.5 x 1080 pixels; at 720 x 1600 it is 720 / 1080, giving 720 x 1280.
    const glm::ivec2 windows[] = {{1080, 1920}, {540, 960}, {1080, 1080}, {1920, 1080}, {720, 1600}};
    for (const glm::ivec2 w : windows) {
        SCOPED_TRACE(testing::Message() << w.x << "x" << w.y);
        UiTestWorld t(w.x, w.y);
        auto& reference = t.Make("reference", t.root()).AddComponent<eng::RectTransform>();
        reference.sizeDelta = {1080, 1920};  // centred
        auto& full = t.Make("full", t.root()).AddComponent<eng::RectTransform>();
        // Follows the canvas rather than the reference size. In the square window the canvas is
        // 1920 units wide, so this element is wider than the reference one.
        full.StretchToParent();

        std::array<vec2, 4> c;
        reference.GetScreenCorners(c);
        const vec2 lo = c[0], hi = c[2];
        EXPECT_GE(lo.x, -1e-3f);
        EXPECT_GE(lo.y, -1e-3f);
        EXPECT_LE(hi.x, w.x + 1e-3f);
        EXPECT_LE(hi.y, w.y + 1e-3f);
        // As large as fits: it touches the window on one axis at least.
        EXPECT_TRUE(std::abs(hi.x - lo.x - w.x) < 1e-2f || std::abs(hi.y - lo.y - w.y) < 1e-2f);
        EXPECT_NEAR((hi.x - lo.x) / (hi.y - lo.y), 1080.0f / 1920.0f, 1e-4f);  // not stretched

        full.GetScreenCorners(c);  // a stretched element still fills the whole window
        EXPECT_NEAR(c[0].x, 0, 1e-2f);
        EXPECT_NEAR(c[0].y, 0, 1e-2f);
        EXPECT_NEAR(c[2].x, w.x, 1e-2f);
        EXPECT_NEAR(c[2].y, w.y, 1e-2f);
        // Going to the screen and back must return the starting point, whatever the window's
        // scale.
        EXPECT_NEAR(t.canvas->ScreenToCanvas(t.canvas->CanvasToScreen({123, 456})).x, 123, 1e-3f);
    }
}

namespace {

// A group at (100, 100) on the canvas with three children of different sizes; rectangles are
// read back relative to the group's bottom-left corner.
struct LayoutFixture {
    // Owns the world; the pointers below refer to components inside it and are good only as long
    // as it lives.
    UiTestWorld t;
    eng::RectTransform* group = nullptr;
    std::vector<eng::RectTransform*> kids;

    // Adds the group before its children and leaves the layout to the next frame, so a test can
    // still change the group's settings after this returns. Children are appended to kids, so call
    // it once per fixture.
    template <class Group>
    Group& Make(vec2 size, std::initializer_list<vec2> childSizes) {
        group = &t.Rect("group", {100, 100}, size);
        Group& g = group->sceneObject().AddComponent<Group>();
        for (vec2 s : childSizes) kids.push_back(&t.Rect("kid", {0, 0}, s, &group->transform()));
        return g;
    }
    // Subtracts the group's present corner, so the result stays relative even after the group has
    // resized itself. y counts up from the bottom.
    eng::UiRect Kid(size_t i) const {
        eng::UiRect r = CanvasRect(*kids[i]);
        const eng::UiRect g = CanvasRect(*group);
        return {r.x - g.x, r.y - g.y, r.width, r.height};
    }
};

}  // namespace

TEST(UiLayoutGroup, ColumnHonoursPaddingSpacingAndAlignment) {
    struct Case {
        eng::UiAlign align;
        eng::UiRect first, third;
    };
    // Group 400 x 500; padding left 10, right 20, top 30, bottom 40; spacing 5.
    const Case cases[] = {
        {eng::UiAlign::TopLeft, {10, 420, 100, 50}, {10, 310, 150, 40}},
        {eng::UiAlign::Center, {145, 285, 100, 50}, {120, 175, 150, 40}},
        {eng::UiAlign::BottomRight, {280, 150, 100, 50}, {230, 40, 150, 40}},
    };
    // Inside the padding lie x 10 to 380 and y 40 to 470, and the column is 50 + 60 + 40 + 2 * 5 =
    // 160 tall. From the top the first child starts at 470 - 50 = 420. Centred, the column spans
    // 175 to 335, so the first starts at 285. From the bottom the third rests on 40 and the first
    // at 40 + 40 + 5 + 60 + 5 = 150.
    for (const Case& c : cases) {
        LayoutFixture f;
        auto& g = f.Make<eng::VerticalLayoutGroup>({400, 500}, {{100, 50}, {200, 60}, {150, 40}});
        g.padding = {10, 20, 30, 40};
        g.spacing = 5;
        g.childAlignment = c.align;
        f.t.Frame();
        ExpectRect(f.Kid(0), c.first, "first");
        ExpectRect(f.Kid(2), c.third, "third");
    }
}

TEST(UiLayoutGroup, RowSharesSpaceWhenItControlsSizesAndSkipsHiddenChildren) {
    LayoutFixture f;
    auto& g = f.Make<eng::HorizontalLayoutGroup>({320, 100}, {{10, 10}, {20, 20}, {30, 30}, {40, 40}});
    g.spacing = 10;
    g.controlChildWidth = g.controlChildHeight = true;
    // The hidden child takes neither a share nor a gap: the three left get (320 - 2 * 10) / 3 =
    // 100 each, whatever their sizes were.
    f.kids[1]->sceneObject().SetActive(false);
    f.t.Frame();
    ExpectRect(f.Kid(0), {0, 0, 100, 100}, "first");
    ExpectRect(f.Kid(2), {110, 0, 100, 100}, "second shown");
    ExpectRect(f.Kid(3), {220, 0, 100, 100}, "third shown");
}

TEST(UiLayoutGroup, GridWrapsRowsToTheWidth) {
    LayoutFixture f;
    auto& g = f.Make<eng::GridLayoutGroup>({350, 400}, {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    // Cells replace the children's own sizes. Three need 3 * 100 + 2 * 10 = 320 of the 350, and a
    // fourth would need 430, so it wraps. The rows start at 400 - 100 = 300 and 300 - 10 - 100 =
    // 190.
    g.cellSize = {100, 100};
    g.spacing = {10, 10};
    f.t.Frame();
    ExpectRect(f.Kid(2), {220, 300, 100, 100}, "end of the first row");
    ExpectRect(f.Kid(3), {0, 190, 100, 100}, "start of the second row");
}

TEST(UiLayoutGroup, FitToChildrenGrowsDownFromAFixedTopAndNestedGroupsSettleInOneFrame) {
    LayoutFixture f;
    auto& column = f.Make<eng::VerticalLayoutGroup>({300, 10}, {{300, 50}, {300, 50}});
    column.fitToChildren = true;
    column.spacing = 10;
    column.padding.top = column.padding.bottom = 5;
    column.controlChildWidth = true;
    // Taken before any layout has run, while the group is still 10 tall with its top at 110.
    // Growing to 120 must push the bottom edge down and leave this value as it is.
    const float top = CanvasRect(*f.group).max().y;
    // The second child is a row of two that share its width.
    auto& row = f.kids[1]->sceneObject().AddComponent<eng::HorizontalLayoutGroup>();
    row.controlChildWidth = true;
    auto& a = f.t.Rect("a", {0, 0}, {5, 50}, &f.kids[1]->transform());
    auto& b = f.t.Rect("b", {0, 0}, {5, 50}, &f.kids[1]->transform());
    // Just one frame: the column's height, the row's place in it and the row's own children must
    // all be settled by its end.
    f.t.Frame();

    const eng::UiRect g = CanvasRect(*f.group);
    EXPECT_NEAR(g.height, 5 + 50 + 10 + 50 + 5, 1e-3f);
    EXPECT_NEAR(g.max().y, top, 1e-3f);
    ExpectRect(f.Kid(1), {0, 5, 300, 50}, "second child");
    // The column gives the row its full 300, which the row splits evenly between its two children,
    // so the second starts at 150.
    EXPECT_NEAR(CanvasRect(a).width, 150, 1e-3f);
    EXPECT_NEAR(CanvasRect(b).x - g.x, 150, 1e-3f);
}
