/*
 * Paints three sprites from distance functions, where a negative value is inside the shape and
 * subtracting a number grows it. Each function keeps its sprite in a static, so the first call
 * creates it and later calls return the same one. The painting itself sits in a callback given to
 * PaintedLater, and fills are laid from back to front.
 */
#include "content/xp/XPIcons.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "content/common/PaintedLater.h"
#include "engine/ui/ShapePainter.h"

namespace xp {
namespace {

using eng::sdf::Box;
using eng::sdf::Circle;
using eng::sdf::Polygon;
using eng::sdf::Subtract;
using eng::sdf::Union;
using glm::vec2;
using glm::vec4;

constexpr vec4 kInk{0.20f, 0.15f, 0.22f, 1};

}  // namespace

eng::Sprite VideoIcon() {
    static const eng::Sprite icon = PaintedLater("sprite video", 96, [](eng::ShapePainter& painter) {
        painter.Fill([](vec2 p) {
            const float screen = Box(p, {0, 0}, {0.9f, 0.66f}, 0.2f);
            // Subtracting 0.04 swells the triangle and rounds its corners. It is then cut out of
            // the screen, so the arrow is a hole that shows the button behind.
            const float play = Polygon(p, {{-0.24f, 0.36f}, {0.42f, 0.0f}, {-0.24f, -0.36f}}) - 0.04f;
            return Subtract(screen, play);
        }, {1, 1, 1, 1});
    });
    return icon;
}

eng::Sprite CupboardIcon() {
    static const eng::Sprite icon = PaintedLater("sprite cupboard", 128, [](eng::ShapePainter& painter) {
        const auto body = [](vec2 p) { return Box(p, {0, -0.02f}, {0.66f, 0.78f}, 0.1f); };
        const auto cornice = [](vec2 p) { return Box(p, {0, 0.8f}, {0.78f, 0.1f}, 0.06f); };
        for (const float x : {-0.48f, 0.48f}) {
            painter.Fill([x](vec2 p) { return Box(p, {x, -0.86f}, {0.08f, 0.08f}, 0.03f) - 0.05f; }, kInk);
            painter.Fill([x](vec2 p) { return Box(p, {x, -0.86f}, {0.08f, 0.08f}, 0.03f); }, {0.5f, 0.28f, 0.14f, 1});
        }
        // The ink is the same shape grown by 0.05 and goes down first, leaving a rim once the
        // colour covers its middle. The feet are already painted, so the body hides their tops.
        painter.Fill([&body](vec2 p) { return body(p) - 0.05f; }, kInk);
        painter.Fill(body, {0.78f, 0.48f, 0.24f, 1});
        painter.Fill([&cornice](vec2 p) { return cornice(p) - 0.05f; }, kInk);
        painter.Fill(cornice, {0.62f, 0.36f, 0.18f, 1});
        for (const float x : {-0.31f, 0.31f}) {
            painter.Fill([x](vec2 p) { return Box(p, {x, -0.04f}, {0.25f, 0.64f}, 0.06f); }, {0.95f, 0.68f, 0.36f, 1});
            painter.Fill([x](vec2 p) { return Box(p, {x, 0.2f}, {0.15f, 0.28f}, 0.04f); }, {0.86f, 0.56f, 0.28f, 1});
            painter.Fill([x](vec2 p) { return Box(p, {x, -0.38f}, {0.15f, 0.18f}, 0.04f); }, {0.86f, 0.56f, 0.28f, 1});
            // Scaling x by 0.22 puts the knobs at about -0.068 and 0.068, next to the middle seam,
            // which is drawn last and parts them.
            painter.Fill([x](vec2 p) { return Circle(p, {x * 0.22f, -0.04f}, 0.07f); }, {1.0f, 0.84f, 0.25f, 1});
        }
        painter.Fill([](vec2 p) { return Box(p, {0, -0.04f}, {0.02f, 0.68f}); }, kInk);
    });
    return icon;
}

eng::Sprite LightRays() {
    static const eng::Sprite rays = PaintedLater("sprite light rays", 256, [](eng::ShapePainter& painter) {
        painter.Fill([](vec2 p) {
            // Twelve wedges from the centre, cut to a disc.
            const float angle = std::atan2(p.y, p.x);
            // Adding a full turn keeps fmod's input positive, since atan2 also returns negative
            // angles. The result is the offset from the nearest ray's middle: -170 degrees becomes
            // 190, then 10, then -5.
            const float wedge = std::fmod(angle + glm::radians(360.0f), glm::radians(30.0f)) - glm::radians(15.0f);
            // An offset of 0.12 radians, about 7 degrees, is the ray's edge. Multiplying by the
            // length turns the angle into an approximate distance, so edges stay equally sharp
            // from centre to rim.
            const float side = std::abs(wedge) * glm::length(p) - 0.12f * glm::length(p);
            return Union(std::max(side, Circle(p, {0, 0}, 0.98f)), Circle(p, {0, 0}, 0.2f));
        }, {1, 1, 1, 0.4f});
        painter.Fill([](vec2 p) { return Circle(p, {0, 0}, 0.52f); }, {1, 1, 1, 0.35f});
        painter.Fill([](vec2 p) { return Circle(p, {0, 0}, 0.34f); }, {1, 1, 1, 0.4f});
    });
    return rays;
}

}  // namespace xp
