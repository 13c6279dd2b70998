/*
 * Paints two pictures out of signed distance shapes, back to front, so that later fills cover
 * earlier ones. Each public function keeps its sprite in a function-local static: the first call
 * makes the picture and later calls return the same one. Most of the solid parts go through one
 * helper that lays a dark, slightly larger copy under the coloured shape.
 */
#include "content/gifts/GiftPictures.h"

#include "content/common/PaintedLater.h"
#include "engine/ui/ShapePainter.h"

namespace gifts {
namespace {

using eng::sdf::Box;
using eng::sdf::Circle;
using eng::sdf::Union;
using glm::vec2;
using glm::vec4;

constexpr vec4 kInk{0.20f, 0.12f, 0.16f, 1};
constexpr vec4 kGold{1.0f, 0.80f, 0.22f, 1};
constexpr vec4 kShine{1.0f, 0.95f, 0.65f, 1};

// Fills `shape` in `colour` inside a dark outline of `outline`.
void Outlined(eng::ShapePainter& painter, const eng::Shape& shape, vec4 colour, float outline = 0.05f) {
    // Subtracting `outline` from the distance grows the shape by that much all round: a coin of
    // radius 0.2 with an outline of 0.04 gets an ink disc of radius 0.24, and the colour filled
    // over it leaves a rim 0.04 wide.
    painter.Fill([&shape, outline](vec2 p) { return shape(p) - outline; }, kInk);
    painter.Fill(shape, colour);
}

}  // namespace

eng::Sprite Present() {
    static const eng::Sprite picture = PaintedLater("sprite present", 192, [](eng::ShapePainter& painter) {
        constexpr vec4 kWrap{0.90f, 0.25f, 0.32f, 1};
        constexpr vec4 kLid{0.97f, 0.36f, 0.42f, 1};
        // The bow: two loops and a knot above the lid.
        Outlined(painter, [](vec2 p) { return Union(Circle(p, {-0.22f, 0.62f}, 0.2f), Circle(p, {0.22f, 0.62f}, 0.2f)); },
                 kGold);
        Outlined(painter, [](vec2 p) { return Box(p, {0, -0.28f}, {0.7f, 0.56f}, 0.06f); }, kWrap);
        Outlined(painter, [](vec2 p) { return Box(p, {0, 0.34f}, {0.82f, 0.16f}, 0.06f); }, kLid);
        // The ribbon shares centre and height with the wrapped box, and the next one with the lid,
        // so each has to change together with its box.
        painter.Fill([](vec2 p) { return Box(p, {0, -0.28f}, {0.12f, 0.56f}); }, kGold);
        painter.Fill([](vec2 p) { return Box(p, {0, 0.34f}, {0.12f, 0.16f}); }, kGold);
        Outlined(painter, [](vec2 p) { return Circle(p, {0, 0.58f}, 0.1f); }, kShine, 0.04f);
    });
    return picture;
}

eng::Sprite TreasureChest() {
    static const eng::Sprite picture = PaintedLater("sprite chest", 192, [](eng::ShapePainter& painter) {
        constexpr vec4 kWood{0.62f, 0.36f, 0.18f, 1};
        constexpr vec4 kDarkWood{0.46f, 0.26f, 0.12f, 1};
        // Coins heaped over the rim, behind the front.
        for (const vec2 c : {vec2{-0.45f, 0.2f}, vec2{-0.15f, 0.32f}, vec2{0.18f, 0.3f}, vec2{0.46f, 0.18f}, vec2{0.0f, 0.48f}})
            Outlined(painter, [c](vec2 p) { return Circle(p, c, 0.2f); }, kGold, 0.04f);
        // Painted after the coins so that it hides their lower parts and they seem to lie inside.
        Outlined(painter, [](vec2 p) { return Box(p, {0, -0.38f}, {0.82f, 0.46f}, 0.08f); }, kWood);
        painter.Fill([](vec2 p) { return Box(p, {0, 0.02f}, {0.82f, 0.06f}); }, kDarkWood);
        for (const float x : {-0.55f, 0.55f}) painter.Fill([x](vec2 p) { return Box(p, {x, -0.38f}, {0.08f, 0.46f}); }, kGold);
        Outlined(painter, [](vec2 p) { return Box(p, {0, -0.14f}, {0.12f, 0.14f}, 0.04f); }, kGold, 0.04f);
        painter.Fill([](vec2 p) { return Circle(p, {0, -0.14f}, 0.04f); }, kInk);
    });
    return picture;
}

}  // namespace gifts
