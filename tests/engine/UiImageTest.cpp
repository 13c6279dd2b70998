// What images put in the draw list: fills by area, slices, aspect; draw order, groups and masks.
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Sprites.h"

namespace {

using eng::FillMethod;
using eng::FillOrigin;
using glm::vec2;

const eng::UiDrawCommand& OnlyCommand(const eng::UiDrawList& list) {
    EXPECT_EQ(list.commands.size(), 1u);
    return list.commands.front();
}

}  // namespace

TEST(UiImage, FilledCoversExactlyTheFillAmountFromItsOrigin) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        bool clockwise;
        float amount;
        vec2 side;  // where the covered part's centre lies from the rectangle's: -1, 1, or 0 for either
    };
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, true, 0.5f, {-1, 0}},
        {FillMethod::Horizontal, FillOrigin::Right, true, 0.3f, {1, 0}},
        {FillMethod::Vertical, FillOrigin::Bottom, true, 0.5f, {0, -1}},
        {FillMethod::Vertical, FillOrigin::Top, true, 0.7f, {0, 1}},
        {FillMethod::Radial360, FillOrigin::Bottom, true, 0.5f, {-1, 0}},
        {FillMethod::Radial360, FillOrigin::Bottom, false, 0.5f, {1, 0}},
        {FillMethod::Radial360, FillOrigin::Top, false, 0.37f, {-1, 1}},
        {FillMethod::Radial360, FillOrigin::Right, true, 0.1f, {1, -1}},  // stops short of the first corner
        {FillMethod::Radial360, FillOrigin::Left, true, 0.9f, {0, 0}},
        {FillMethod::Radial180, FillOrigin::Left, true, 0.5f, {0, 1}},
        {FillMethod::Radial90, FillOrigin::TopRight, true, 0.25f, {1, -1}},
        {FillMethod::Radial90, FillOrigin::BottomLeft, false, 0.6f, {0, 0}},
        {FillMethod::Radial360, FillOrigin::Bottom, true, 1.0f, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << int(c.method) << " origin " << int(c.origin)
                                        << (c.clockwise ? " cw " : " ccw ") << c.amount);
        UiTestWorld t;
        // Not square, so a fill that went by angle rather than by area would be caught.
        eng::Image& image = t.Box("fill", {100, 200}, {400, 200});
        image.type = eng::Image::Type::Filled;
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.fillAmount = c.amount;
        const Coverage cover = Cover(t.list, OnlyCommand(t.Draw()));
        EXPECT_NEAR(cover.area, c.amount * 400 * 200, 1e-2);
        EXPECT_GE(cover.min.x, 100 - 1e-3f);
        EXPECT_GE(cover.min.y, 200 - 1e-3f);
        EXPECT_LE(cover.max.x, 500 + 1e-3f);
        EXPECT_LE(cover.max.y, 400 + 1e-3f);
        const glm::dvec2 off = cover.centroid - glm::dvec2(300, 300);
        for (int axis = 0; axis < 2; ++axis)
            if (c.side[axis] != 0) {
                EXPECT_GT(off[axis] * c.side[axis], 1.0) << "axis " << axis;
            }
    }
}

TEST(UiImage, EmptyFillDrawsNothing) {
    UiTestWorld t;
    eng::Image& image = t.Box("fill", {0, 0}, {100, 100});
    image.type = eng::Image::Type::Filled;
    image.fillAmount = 0;
    EXPECT_TRUE(t.Draw().indices.empty());
}

TEST(UiImage, SlicedKeepsItsBorderUnstretchedAndSqueezesItWhenTooSmall) {
    const eng::Sprite panel = eng::Sprites::RoundedPanel();
    ASSERT_GT(panel.border.x, 0);
    const float b = panel.border.x;
    struct Case {
        vec2 size;
        float innerLeft;  // where the left border ends, from the image's left edge
    };
    // The second is narrower than its two borders; its height leaves them alone.
    const Case cases[] = {{{300, 100}, b}, {{b, 200}, b / 2}};
    for (const Case& c : cases) {
        UiTestWorld t;
        eng::Image& image = t.Box("panel", {0, 0}, c.size);
        image.sprite = panel;
        image.type = eng::Image::Type::Sliced;
        const eng::UiDrawList& list = t.Draw();
        const Coverage cover = Cover(list, OnlyCommand(list));
        EXPECT_NEAR(cover.area, c.size.x * c.size.y, 1e-2);
        EXPECT_EQ(cover.triangles, 18);
        // A vertex at the inner corner of the bottom-left slice samples the border's edge in the
        // texture (rows run down, so the bottom border sits near v = 1).
        bool found = false;
        for (const eng::UiVertex& v : list.vertices)
            found = found || (glm::distance(v.position, vec2(c.innerLeft, b)) < 1e-3f &&
                              glm::distance(v.uv, vec2(b / panel.size.x, 1 - b / panel.size.y)) < 1e-5f);
        EXPECT_TRUE(found) << "size " << c.size.x << "x" << c.size.y;
    }
}

TEST(UiImage, NativeSizeAndPreservedAspect) {
    UiTestWorld t;
    eng::Image& image = t.Box("star", {0, 0}, {10, 10});
    image.sprite = eng::Sprites::Star();
    image.SetNativeSize();
    EXPECT_EQ(image.GetComponent<eng::RectTransform>()->size(), image.sprite.size);

    image.GetComponent<eng::RectTransform>()->sizeDelta = {400, 100};
    image.preserveAspect = true;
    const Coverage cover = Cover(t.list, OnlyCommand(t.Draw()));
    EXPECT_NEAR(cover.min.x, 150, 1e-3f);  // a square sprite: 100 x 100 in the middle
    EXPECT_NEAR(cover.max.x, 250, 1e-3f);
    EXPECT_NEAR(cover.max.y - cover.min.y, 100, 1e-3f);
}

TEST(UiDrawList, HierarchyOrderCanvasOrderGroupsAndMasks) {
    UiTestWorld t(540, 960);  // canvas units are two pixels each
    t.Box("back", {0, 0}, {200, 200});
    eng::Image& front = t.Box("front", {100, 100}, {200, 200});
    front.color = {1, 0, 0, 1};
    auto& overlay = t.Make("Overlay").AddComponent<eng::Canvas>();
    overlay.sortOrder = 5;
    t.canvas->sortOrder = 10;  // now the first canvas draws last
    auto& top = t.Make("top", &overlay.transform()).AddComponent<eng::RectTransform>();
    top.sceneObject().AddComponent<eng::Image>().color = {0, 0, 1, 1};

    // A faded group with a mask, holding one child inside and one wholly outside.
    auto& panel = t.Rect("panel", {500, 500}, {100, 100});
    panel.sceneObject().AddComponent<eng::CanvasGroup>().alpha = 0.5f;
    panel.sceneObject().AddComponent<eng::RectMask>();
    eng::Image& inside = t.Box("inside", {50, 50}, {100, 100}, &panel.transform());
    inside.color.a = 0.5f;
    t.Box("outside", {300, 0}, {50, 50}, &panel.transform());
    t.Box("hidden", {0, 0}, {50, 50}).sceneObject().SetActive(false);

    const eng::UiDrawList& list = t.Draw();
    // Plain colour all the way until the mask: top (overlay canvas), back, front; then inside.
    ASSERT_EQ(list.commands.size(), 2u);
    const eng::UiDrawCommand& plain = list.commands[0];
    EXPECT_EQ(plain.indexCount, 18u);
    EXPECT_FALSE(plain.clipped);
    EXPECT_EQ(list.vertices[list.indices[plain.firstIndex]].color, glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(list.vertices[list.indices[plain.firstIndex + 12]].color, front.color);  // front after back

    const eng::UiDrawCommand& masked = list.commands[1];
    EXPECT_TRUE(masked.clipped);
    EXPECT_FLOAT_EQ(masked.clip.x, 250);
    EXPECT_FLOAT_EQ(masked.clip.y, 250);
    EXPECT_FLOAT_EQ(masked.clip.width, 50);
    EXPECT_FLOAT_EQ(masked.clip.height, 50);
    EXPECT_EQ(masked.indexCount, 6u);  // "outside" was culled, "hidden" never drawn
    EXPECT_FLOAT_EQ(list.vertices[list.indices[masked.firstIndex]].color.a, 0.25f);
    const Coverage c = Cover(list, masked);
    EXPECT_EQ(c.min, vec2(275, 275));  // window pixels
}

TEST(UiDrawList, RebuildingReusesItsBuffers) {
    UiTestWorld t;
    for (int i = 0; i < 20; ++i) t.Box("box", {i * 10.0f, 0}, {10, 10});
    t.Draw();
    const eng::UiVertex* vertices = t.list.vertices.data();
    const uint32_t* indices = t.list.indices.data();
    for (int frame = 0; frame < 3; ++frame) {
        t.Frame();
        t.Draw();
    }
    EXPECT_EQ(t.list.vertices.data(), vertices);
    EXPECT_EQ(t.list.indices.data(), indices);
    EXPECT_EQ(t.list.vertices.size(), 80u);
}
