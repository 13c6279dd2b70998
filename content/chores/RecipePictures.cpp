/*
 * Paints the ingredient pictures from signed distance shapes, functions that are negative inside
 * the shape and grow with distance from its edge. Two tables, ordered like the Fruit and Filling
 * enums, hold one painting function per ingredient, and two more hold the names. FruitPicture and
 * FillingPicture pick the function and the name by enum value, pass them to PaintedLater on first
 * use and keep the sprite in a static array, so later calls give the same picture. Within a
 * painting the order of fills matters, since each one covers those before it.
 */
#include "content/chores/RecipePictures.h"

#include <array>
#include <cmath>

#include <glm/vec3.hpp>

#include "content/common/PaintedLater.h"
#include "engine/ui/ShapePainter.h"

namespace content {
namespace {

using eng::sdf::Box;
using eng::sdf::Capsule;
using eng::sdf::Circle;
using eng::sdf::Ring;
using eng::sdf::Subtract;
using eng::sdf::Union;
using glm::vec2;
using glm::vec4;

constexpr int kSize = 128;
constexpr vec4 kInk{0.2f, 0.14f, 0.12f, 1};
constexpr vec4 kLeaf{0.3f, 0.65f, 0.2f, 1};
constexpr vec4 kStem{0.45f, 0.3f, 0.15f, 1};

using Painting = void (*)(eng::ShapePainter&);

// A shape with a dark outline under it, as every picture of the row is drawn.
template <class Shape>
void Outlined(eng::ShapePainter& p, Shape shape, vec4 colour) {
    // Subtracting 0.06 from the distance moves the edge outwards by that much, so a circle of
    // radius 0.72 gets ink out to 0.78. The ink goes first and the colour covers its middle,
    // leaving the border.
    p.Fill([shape](vec2 q) { return shape(q) - 0.06f; }, kInk);
    p.Fill(shape, colour);
}

void Leaf(eng::ShapePainter& p, vec2 from, vec2 to) {
    Outlined(p, [=](vec2 q) { return Capsule(q, from, to, 0.1f); }, kLeaf);
}

// In the order of Fruit. An entry must not capture anything, as only such lambdas convert to the
// plain function pointer that Painting is. An enum value without an entry would leave a null
// pointer at the end of the table.
constexpr std::array<Painting, static_cast<size_t>(Fruit::Count)> kFruits = {
    [](eng::ShapePainter& p) {  // orange
        Outlined(p, [](vec2 q) { return Circle(q, {0, -0.1f}, 0.72f); }, {1.0f, 0.58f, 0.1f, 1});
        p.Fill([](vec2 q) { return Circle(q, {-0.25f, 0.15f}, 0.16f); }, {1.0f, 0.75f, 0.4f, 1});
        Leaf(p, {0.05f, 0.62f}, {0.4f, 0.8f});
    },
    [](eng::ShapePainter& p) {  // apple
        // Two circles side by side leave a dip between them: their tops are at y 0.43, but they
        // meet at about 0.34, where the stem begins.
        Outlined(p, [](vec2 q) { return Union(Circle(q, {-0.3f, -0.12f}, 0.55f), Circle(q, {0.3f, -0.12f}, 0.55f)); },
                 {0.86f, 0.12f, 0.12f, 1});
        p.Fill([](vec2 q) { return Circle(q, {-0.35f, 0.05f}, 0.14f); }, {1.0f, 0.5f, 0.45f, 1});
        Outlined(p, [](vec2 q) { return Capsule(q, {0, 0.35f}, {0.06f, 0.78f}, 0.06f); }, kStem);
        Leaf(p, {0.12f, 0.62f}, {0.45f, 0.72f});
    },
    [](eng::ShapePainter& p) {  // banana: a thick crescent
        // The second circle is cut out of the first. It sits higher, so what remains is the lower
        // curve.
        const auto crescent = [](vec2 q) { return Subtract(Circle(q, {-0.2f, 0.35f}, 0.85f), Circle(q, {-0.35f, 0.7f}, 0.8f)); };
        Outlined(p, crescent, {1.0f, 0.87f, 0.2f, 1});
        Outlined(p, [](vec2 q) { return Circle(q, {0.62f, 0.02f}, 0.07f); }, kStem);
    },
    [](eng::ShapePainter& p) {  // grapes
        constexpr std::array<vec2, 6> kBerries = {vec2{-0.3f, 0.25f}, vec2{0.0f, 0.3f}, vec2{0.3f, 0.25f},
                                                  vec2{-0.15f, -0.1f}, vec2{0.15f, -0.1f}, vec2{0.0f, -0.45f}};
        // Each berry is outlined by itself, so where neighbours overlap the later one's ink
        // separates them. The order from top to bottom puts the lowest berry in front.
        for (const vec2 c : kBerries) Outlined(p, [c](vec2 q) { return Circle(q, c, 0.24f); }, {0.52f, 0.22f, 0.62f, 1});
        Outlined(p, [](vec2 q) { return Capsule(q, {0, 0.5f}, {0.05f, 0.85f}, 0.05f); }, kStem);
        Leaf(p, {0.08f, 0.7f}, {0.45f, 0.78f});
    },
};

constexpr std::array<Painting, static_cast<size_t>(Filling::Count)> kFillings = {
    [](eng::ShapePainter& p) {  // cheese: a square slice with holes
        Outlined(p, [](vec2 q) {
            float slice = Box(q, {0, 0}, {0.72f, 0.72f}, 0.08f);
            // x and y are the hole's centre and z its radius. Cutting the holes before Outlined
            // gives them an inked edge too: the ink shrinks a hole of 0.15 to 0.09, and the
            // background shows through the rest.
            for (const glm::vec3 hole : {glm::vec3{-0.3f, 0.3f, 0.15f}, glm::vec3{0.35f, -0.1f, 0.12f},
                                         glm::vec3{-0.1f, -0.4f, 0.1f}})
                slice = Subtract(slice, Circle(q, {hole.x, hole.y}, hole.z));
            return slice;
        }, {1.0f, 0.82f, 0.25f, 1});
    },
    [](eng::ShapePainter& p) {  // tomato slice
        Outlined(p, [](vec2 q) { return Circle(q, {0, 0}, 0.78f); }, {0.9f, 0.15f, 0.12f, 1});
        for (int i = 0; i < 4; ++i) {
            // 0.785 is 45 degrees in radians and 1.5708 is 90, so the four patches sit on the
            // diagonals, the first at about (0.27, 0.27).
            const float a = 0.785f + 1.5708f * static_cast<float>(i);
            const vec2 c{0.38f * std::cos(a), 0.38f * std::sin(a)};
            p.Fill([c](vec2 q) { return Circle(q, c, 0.2f); }, {1.0f, 0.45f, 0.35f, 1});
        }
    },
    [](eng::ShapePainter& p) {  // lettuce leaf: a ruffled blob
        Outlined(p, [](vec2 q) {
            const float r = std::sqrt(q.x * q.x + q.y * q.y);
            const float a = std::atan2(q.y, q.x);
            // The edge swings between 0.58 and 0.74 in seven ruffles; a whole number of them makes
            // the curve meet itself where the angle jumps from pi to -pi. The ripple means this is
            // not a true distance, and the factor 0.7 tones down its steepness. It also widens the
            // ink, to about 0.06 / 0.7 = 0.086.
            return (r - 0.66f - 0.08f * std::sin(7.0f * a)) * 0.7f;
        }, {0.45f, 0.8f, 0.3f, 1});
        p.Fill([](vec2 q) { return Capsule(q, {-0.45f, -0.4f}, {0.4f, 0.35f}, 0.04f); }, {0.75f, 0.95f, 0.55f, 1});
    },
    [](eng::ShapePainter& p) {  // ham: a pink round with a pale rim
        Outlined(p, [](vec2 q) { return Circle(q, {0, 0}, 0.78f); }, {0.98f, 0.75f, 0.75f, 1});
        p.Fill([](vec2 q) { return Circle(q, {0, 0}, 0.62f); }, {0.93f, 0.5f, 0.55f, 1});
    },
    [](eng::ShapePainter& p) {  // cucumber slice
        Outlined(p, [](vec2 q) { return Circle(q, {0, 0}, 0.75f); }, {0.2f, 0.5f, 0.2f, 1});
        p.Fill([](vec2 q) { return Circle(q, {0, 0}, 0.62f); }, {0.82f, 0.95f, 0.65f, 1});
        p.Fill([](vec2 q) { return Ring(q, {0, 0}, 0.25f, 0.07f); }, {0.95f, 1.0f, 0.85f, 1});
    },
};

constexpr std::array<const char*, static_cast<size_t>(Fruit::Count)> kFruitNames = {"Orange", "Apple", "Banana",
                                                                                     "Grapes"};
constexpr std::array<const char*, static_cast<size_t>(Filling::Count)> kFillingNames = {"Cheese", "Tomato", "Lettuce",
                                                                                         "Ham", "Cucumber"};

}  // namespace

// The value is used as an index without a check, so Count must not be passed; the same goes for
// the three functions below.
const char* FruitName(Fruit fruit) { return kFruitNames[static_cast<size_t>(fruit)]; }
const char* FillingName(Filling filling) { return kFillingNames[static_cast<size_t>(filling)]; }

eng::Sprite FruitPicture(Fruit fruit) {
    static std::array<eng::Sprite, kFruits.size()> made;
    eng::Sprite& s = made[static_cast<size_t>(fruit)];
    // An empty texture marks a picture not yet asked for, as the static array starts with default
    // sprites.
    if (!s.texture) s = PaintedLater(FruitName(fruit), kSize, kFruits[static_cast<size_t>(fruit)]);
    return s;
}

eng::Sprite FillingPicture(Filling filling) {
    static std::array<eng::Sprite, kFillings.size()> made;
    eng::Sprite& s = made[static_cast<size_t>(filling)];
    if (!s.texture) s = PaintedLater(FillingName(filling), kSize, kFillings[static_cast<size_t>(filling)]);
    return s;
}

}  // namespace content
