// Sprites: each stock picture as a few layered shapes, made once on first use.
#include "engine/ui/Sprites.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/ui/ShapePainter.h"

namespace eng {
namespace {

using sdf::Box;
using sdf::Capsule;
using sdf::Intersect;
using sdf::Subtract;
using sdf::Union;
using glm::vec2;

// Draws the stock pictures from distance shapes in the square [-1, 1], so one unit is 64 pixels in
// an icon. Plain icons go through Icon as a single white layer; the coin, key and hand stack
// several coloured Fill calls, where the order decides what stays visible. Each picture is held in
// a function-local static, which C++ initialises once on the first call, even with several
// threads. Callers get a copy of the Sprite that shares the one texture.
constexpr int kIconSize = 128;
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kOutline{0.16f, 0.13f, 0.18f, 1};
constexpr glm::vec4 kGoldDark{0.80f, 0.52f, 0.09f, 1};
constexpr glm::vec4 kGold{0.99f, 0.78f, 0.22f, 1};
constexpr glm::vec4 kGoldLight{1.0f, 0.90f, 0.50f, 0.9f};

Sprite Icon(const char* name, const Shape& shape) {
    ShapePainter painter(kIconSize);
    painter.Fill(shape, kWhite);
    return Sprite::Whole(painter.Finish(name));
}

// Ten corners 36 degrees apart, starting straight up and alternating between the outer and inner
// radius. The whole star sits 0.04 low, so its top point is at outer - 0.04.
float StarShape(vec2 p, float outer, float inner) {
    std::vector<vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float angle = glm::radians(90.0f + 36.0f * static_cast<float>(i));
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back({std::cos(angle) * r, std::sin(angle) * r - 0.04f});
    }
    return sdf::Polygon(p, points);
}

float Speaker(vec2 p) {
    const float body = Box(p, {-0.52f, 0.0f}, {0.16f, 0.22f}, 0.04f);
    const float cone = sdf::Polygon(p, {{-0.40f, 0.22f}, {-0.02f, 0.56f}, {-0.02f, -0.56f}, {-0.40f, -0.22f}});
    // Subtracting from a distance grows the shape: the outline moves out by 0.02 and the corners
    // of the cone become round.
    return Union(body, cone) - 0.02f;
}

}  // namespace

Sprite Sprites::RoundedPanel() {
    // Small on purpose: the middle stretches. The border covers the corner and its soft edge.
    static const Sprite panel = [] {
        constexpr int size = 64;
        ShapePainter painter(size);
        // At 32 pixels per unit the corner takes 0.72 * 32 = 23 pixels and the margin 0.02 * 32 =
        // 0.6, so the border of 26 contains the curve. Change the radius or the size and the
        // border must follow.
        painter.Fill([](vec2 p) { return Box(p, {0, 0}, {0.98f, 0.98f}, 0.72f); }, kWhite);
        return Sprite::Whole(painter.Finish("sprite rounded panel"), glm::vec4(26.0f));
    }();
    return panel;
}

Sprite Sprites::Circle() {
    // The radius stops 0.03 short of the edge, about 2 pixels, which leaves room for the soft
    // edge.
    static const Sprite s = Icon("sprite circle", [](vec2 p) { return sdf::Circle(p, {0, 0}, 0.97f); });
    return s;
}

Sprite Sprites::Ring() {
    // The outer edge is at 0.84 + 0.13 = 0.97, the same as the circle's.
    static const Sprite s = Icon("sprite ring", [](vec2 p) { return sdf::Ring(p, {0, 0}, 0.84f, 0.13f); });
    return s;
}

Sprite Sprites::Coin() {
    static const Sprite s = [] {
        ShapePainter painter(kIconSize);
        painter.Fill([](vec2 p) { return sdf::Circle(p, {0, 0}, 0.96f); }, kGoldDark);   // rim
        painter.Fill([](vec2 p) { return sdf::Circle(p, {0, 0}, 0.80f); }, kGold);       // face
        painter.Fill([](vec2 p) { return sdf::Ring(p, {0, 0}, 0.62f, 0.035f); }, kGoldDark);
        // Scaling p up shrinks the star, to an outer radius of 0.95 / 2.6 = 0.37. The result must
        // be divided by the same factor, or it would change 2.6 times as fast as the point moves,
        // beyond kMaxSlope, and blocks could be skipped wrongly.
        painter.Fill([](vec2 p) { return StarShape(p * 2.6f, 0.95f, 0.42f) / 2.6f; }, kGoldDark);
        // Shine: a soft crescent on the upper left of the face.
        painter.Fill([](vec2 p) {
            const float band = Subtract(sdf::Circle(p, {0, 0}, 0.72f), sdf::Circle(p, {0.1f, -0.1f}, 0.7f));
            // Negative where x + y > 0, so this keeps the part of the crescent above the falling
            // diagonal. Its slope is the square root of 2, within kMaxSlope.
            return Intersect(band, -p.x - p.y);
        }, kGoldLight);
        painter.Fill([](vec2 p) { return sdf::Circle(p, {-0.42f, 0.42f}, 0.08f); }, glm::vec4(1, 1, 1, 0.85f));
        return Sprite::Whole(painter.Finish("sprite coin"));
    }();
    return s;
}

Sprite Sprites::Key() {
    static const Sprite s = [] {
        const auto key = [](vec2 p) {
            // The key is laid out along the x axis; turning the point by -40 degrees turns the
            // picture by +40, with the bow at the lower left. The hole needs the same turn to stay
            // in the bow.
            p = sdf::Rotate(p, -40.0f);
            const float bow = sdf::Circle(p, {-0.50f, 0.0f}, 0.34f);
            const float shaft = Box(p, {0.22f, 0.0f}, {0.50f, 0.085f});
            const float teeth = Union(Box(p, {0.52f, -0.17f}, {0.06f, 0.12f}), Box(p, {0.68f, -0.14f}, {0.05f, 0.09f}));
            return Union(Union(bow, shaft), teeth);
        };
        const auto hole = [](vec2 p) { return sdf::Circle(sdf::Rotate(p, -40.0f), {-0.56f, 0.0f}, 0.12f); };
        ShapePainter painter(kIconSize);
        // The dark layer has the key grown by 0.04 and the hole shrunk by 0.04; the gold one on
        // top has the key shrunk by 0.03 and the hole widened by 0.03. That leaves a dark rim 0.07
        // wide along both outlines.
        painter.Fill([&](vec2 p) { return Subtract(key(p) - 0.04f, hole(p) + 0.04f); }, kGoldDark);
        painter.Fill([&](vec2 p) { return Subtract(key(p) + 0.03f, hole(p) - 0.03f); }, kGold);
        return Sprite::Whole(painter.Finish("sprite key"));
    }();
    return s;
}

Sprite Sprites::Hand() {
    static const Sprite s = [] {
        const auto hand = [](vec2 p) {
            const float palm = Box(p, {0.08f, -0.42f}, {0.40f, 0.34f}, 0.18f);
            const float index = Capsule(p, {-0.20f, -0.20f}, {-0.20f, 0.76f}, 0.13f);
            // Larger than any distance in the picture, so the first Union replaces it.
            float knuckles = 1e9f;
            for (int i = 0; i < 3; ++i) {
                const float x = 0.06f + 0.17f * static_cast<float>(i);
                // The fingers are 0.17 apart but 0.22 thick, so they merge and the outline runs
                // round the group, not between them.
                knuckles = Union(knuckles, Capsule(p, {x, -0.28f}, {x, -0.02f}, 0.11f));
            }
            const float thumb = Capsule(p, {-0.28f, -0.52f}, {-0.56f, -0.16f}, 0.11f);
            return Union(Union(palm, index), Union(knuckles, thumb));
        };
        ShapePainter painter(kIconSize);
        // The grown hand goes down first; the white one then leaves a rim of 0.06, nearly 4
        // pixels.
        painter.Fill([&](vec2 p) { return hand(p) - 0.06f; }, kOutline);
        painter.Fill(hand, kWhite);
        return Sprite::Whole(painter.Finish("sprite hand"));
    }();
    return s;
}

Sprite Sprites::Star() {
    static const Sprite s = Icon("sprite star", [](vec2 p) { return StarShape(p, 0.92f, 0.40f) - 0.04f; });
    return s;
}

Sprite Sprites::Check() {
    static const Sprite s = Icon("sprite check", [](vec2 p) {
        // Both strokes share the point (-0.20, -0.42), where their round ends form the joint.
        return Union(Capsule(p, {-0.62f, 0.02f}, {-0.20f, -0.42f}, 0.13f), Capsule(p, {-0.20f, -0.42f}, {0.66f, 0.50f}, 0.13f));
    });
    return s;
}

Sprite Sprites::Cross() {
    static const Sprite s = Icon("sprite cross", [](vec2 p) {
        return Union(Capsule(p, {-0.58f, -0.58f}, {0.58f, 0.58f}, 0.13f), Capsule(p, {-0.58f, 0.58f}, {0.58f, -0.58f}, 0.13f));
    });
    return s;
}

Sprite Sprites::Arrow() {
    static const Sprite s = Icon("sprite arrow", [](vec2 p) {
        const float shaft = Capsule(p, {-0.72f, 0.0f}, {0.20f, 0.0f}, 0.13f);
        const float head = sdf::Polygon(p, {{0.84f, 0.0f}, {0.14f, 0.58f}, {0.14f, -0.58f}}) - 0.05f;
        return Union(shaft, head);
    });
    return s;
}

Sprite Sprites::Heart() {
    static const Sprite s = Icon("sprite heart", [](vec2 p) {
        // Two round lobes and a point below, meeting where the lobes' sides turn downwards.
        const float lobes = Union(sdf::Circle(p, {-0.40f, 0.30f}, 0.44f), sdf::Circle(p, {0.40f, 0.30f}, 0.44f));
        // The corner at (0, 0.4) lies inside the overlap of the lobes, which spans about 0.12 to
        // 0.48 at x = 0, so no gap opens between them.
        const float point = sdf::Polygon(p, {{-0.80f, 0.12f}, {0.0f, -0.86f}, {0.80f, 0.12f}, {0.0f, 0.4f}}) - 0.02f;
        return Union(lobes, point);
    });
    return s;
}

Sprite Sprites::Gear() {
    static const Sprite s = Icon("sprite gear", [](vec2 p) {
        float gear = sdf::Circle(p, {0, 0}, 0.62f);
        for (int i = 0; i < 8; ++i) {
            // Turning the point back by 45 degrees per step lets one upright box serve as all
            // eight teeth. It starts at 0.54, inside the disc of 0.62, so the teeth join the body.
            const vec2 q = sdf::Rotate(p, -45.0f * static_cast<float>(i));
            gear = Union(gear, Box(q, {0.0f, 0.74f}, {0.14f, 0.20f}, 0.05f));
        }
        return Subtract(gear, sdf::Circle(p, {0, 0}, 0.26f));
    });
    return s;
}

Sprite Sprites::SoundOn() {
    static const Sprite s = Icon("sprite sound on", [](vec2 p) {
        // Two arcs of sound, cut to a wedge opening to the right.
        const vec2 from{0.02f, 0.0f};
        // Keeps points where |y| is under 0.75 times the distance right of `from`, and x is above
        // 0.1. The factors 0.6 and 0.8 form a unit vector, so the slanted sides still measure true
        // distance.
        const float wedge = Intersect(-(p.x - from.x) * 0.6f + std::abs(p.y) * 0.8f, -(p.x - 0.1f));
        const float waves = Union(sdf::Ring(p, from, 0.34f, 0.065f), sdf::Ring(p, from, 0.64f, 0.065f));
        return Union(Speaker(p), Intersect(waves, wedge));
    });
    return s;
}

Sprite Sprites::SoundOff() {
    static const Sprite s = Icon("sprite sound off", [](vec2 p) {
        // The cross reaches left to 0.48 - 0.22 - 0.075 = 0.185, clear of the speaker, which ends
        // at x = 0.
        const vec2 c{0.48f, 0.0f};
        const float cross = Union(Capsule(p, c + vec2(-0.22f, -0.22f), c + vec2(0.22f, 0.22f), 0.075f),
                                  Capsule(p, c + vec2(-0.22f, 0.22f), c + vec2(0.22f, -0.22f), 0.075f));
        return Union(Speaker(p), cross);
    });
    return s;
}

Sprite Sprites::Vibration() {
    static const Sprite s = Icon("sprite vibration", [](vec2 p) {
        const float phone = Subtract(Box(p, {0, 0}, {0.30f, 0.56f}, 0.10f), Box(p, {0, 0.02f}, {0.20f, 0.42f}, 0.03f));
        // A zigzag either side: the buzz.
        float buzz = 1e9f;
        for (const float side : {-1.0f, 1.0f})
            for (int i = 0; i < 3; ++i) {
                const float y = -0.36f + 0.24f * static_cast<float>(i);
                // Each c is the next step's a, so three steps of 0.24 join into one line from
                // -0.36 to 0.36; `side` mirrors it to the other side of the phone.
                const vec2 a{side * 0.52f, y}, b{side * 0.66f, y + 0.12f}, c{side * 0.52f, y + 0.24f};
                buzz = Union(buzz, Union(Capsule(p, a, b, 0.045f), Capsule(p, b, c, 0.045f)));
            }
        return Union(phone, buzz);
    });
    return s;
}

}  // namespace eng
