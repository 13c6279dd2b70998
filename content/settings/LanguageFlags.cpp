/*
 * Draws one flag sprite per language from signed distance shapes, where a negative value means
 * inside. LanguageFlags builds the list once, and Flag gives each entry a deferred texture whose
 * callback paints a rim, runs the painting function for that language id and writes the result
 * out. The painting functions lay shapes over one another, so the order of their Fill calls
 * decides what stays visible. Band, Stripe and OnFlag cut shapes to the rounded outline given by
 * Field.
 */
#include "content/settings/LanguageFlags.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include <glm/trigonometric.hpp>

#include "engine/ui/ShapePainter.h"
#include "game/localisation/Languages.h"

namespace settings {
namespace {

using eng::sdf::Box;
using eng::sdf::Capsule;
using eng::sdf::Circle;
using eng::sdf::Intersect;
using eng::sdf::Polygon;
using eng::sdf::Union;
using glm::vec2;
using glm::vec4;

constexpr int kSize = 128;
// Half the width plus the rim's 0.04 comes to 1.0, so the flag size and the rim width in Flag
// belong together.
constexpr vec2 kHalf{0.96f, 0.64f};  // the flag's half size: 3:2
constexpr vec4 kRim{0.15f, 0.15f, 0.2f, 1};
constexpr vec4 kWhite{1, 1, 1, 1};
constexpr vec4 kRed{0.85f, 0.12f, 0.16f, 1};
constexpr vec4 kBlue{0.0f, 0.22f, 0.58f, 1};
constexpr vec4 kGold{1.0f, 0.80f, 0.0f, 1};

float Field(vec2 p) { return Box(p, {0, 0}, kHalf, 0.08f); }
// Only the part of `shape` on the flag.
float OnFlag(vec2 p, float shape) { return Intersect(Field(p), shape); }

// A horizontal band from `bottom` to `top` (in flag heights, 0 at the foot, 1 at the head).
float Band(vec2 p, float bottom, float top) {
    // Heights from 0 to 1 become coordinates from -0.64 to 0.64. A band from 0.25 to 0.75 gives y0
    // = -0.32 and y1 = 0.32, so a box centred on 0 with half height 0.32.
    const float y0 = -kHalf.y + 2 * kHalf.y * bottom, y1 = -kHalf.y + 2 * kHalf.y * top;
    // The box sticks out 0.1 past both sides, which leaves the ends of the band to be shaped by
    // the flag's own edge and rounded corners.
    return OnFlag(p, Box(p, {0, (y0 + y1) / 2}, {kHalf.x + 0.1f, (y1 - y0) / 2}));
}
// A vertical band from `left` to `right` (in flag widths).
float Stripe(vec2 p, float left, float right) {
    // For the left third, 0 to 1/3, x0 is -0.96 and x1 is -0.32: a box centred on -0.64 with half
    // width 0.32.
    const float x0 = -kHalf.x + 2 * kHalf.x * left, x1 = -kHalf.x + 2 * kHalf.x * right;
    return OnFlag(p, Box(p, {(x0 + x1) / 2, 0}, {(x1 - x0) / 2, kHalf.y + 0.1f}));
}

float Star(vec2 p, vec2 centre, float radius) {
    std::vector<vec2> points;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, starting straight up, alternate between tips and notches.
        // A radius of 0.22 puts the notches at 0.088.
        const float angle = glm::radians(90.0f + 36.0f * static_cast<float>(i));
        const float r = i % 2 == 0 ? radius : radius * 0.4f;
        points.push_back(centre + r * vec2(std::cos(angle), std::sin(angle)));
    }
    return Polygon(p, points);
}

using Paint = std::function<void(eng::ShapePainter&)>;

void English(eng::ShapePainter& f) {
    f.Fill(Field, kBlue);
    const vec2 a{-kHalf.x, -kHalf.y}, b{kHalf.x, kHalf.y}, c{-kHalf.x, kHalf.y}, d{kHalf.x, -kHalf.y};
    // Each red line goes over a wider white one: 0.05 on 0.13 leaves 0.08 of white on either side.
    // The upright cross is filled after the diagonals so that it covers them where they meet.
    f.Fill([=](vec2 p) { return OnFlag(p, Union(Capsule(p, a, b, 0.13f), Capsule(p, c, d, 0.13f))); }, kWhite);
    f.Fill([=](vec2 p) { return OnFlag(p, Union(Capsule(p, a, b, 0.05f), Capsule(p, c, d, 0.05f))); }, kRed);
    f.Fill([](vec2 p) { return OnFlag(p, Union(Box(p, {0, 0}, {1, 0.2f}), Box(p, {0, 0}, {0.2f, 1}))); }, kWhite);
    f.Fill([](vec2 p) { return OnFlag(p, Union(Box(p, {0, 0}, {1, 0.11f}), Box(p, {0, 0}, {0.11f, 1}))); }, kRed);
}

void Chinese(eng::ShapePainter& f) {
    f.Fill(Field, kRed);
    f.Fill([](vec2 p) { return Star(p, {-0.6f, 0.3f}, 0.22f); }, kGold);
    for (const vec2 at : {vec2{-0.26f, 0.52f}, vec2{-0.14f, 0.38f}, vec2{-0.14f, 0.18f}, vec2{-0.26f, 0.04f}})
        f.Fill([at](vec2 p) { return Star(p, at, 0.08f); }, kGold);
}

// The first colour goes to the left with vertical parts but to the foot with horizontal ones, so
// horizontal flags list their colours from the bottom up.
void Thirds(eng::ShapePainter& f, bool vertical, vec4 first, vec4 second, vec4 third) {
    const auto part = [vertical](float from, float to) {
        return [=](vec2 p) { return vertical ? Stripe(p, from, to) : Band(p, from, to); };
    };
    f.Fill(part(0, 1.0f / 3), first);
    f.Fill(part(1.0f / 3, 2.0f / 3), second);
    f.Fill(part(2.0f / 3, 1), third);
}

void Japanese(eng::ShapePainter& f) {
    f.Fill(Field, kWhite);
    // The disc needs no clipping, since its radius of 0.38 is well within the half height of 0.64.
    f.Fill([](vec2 p) { return Circle(p, {0, 0}, 0.38f); }, {0.74f, 0.0f, 0.18f, 1});
}

void Spanish(eng::ShapePainter& f) {
    f.Fill(Field, {0.78f, 0.06f, 0.1f, 1});
    f.Fill([](vec2 p) { return Band(p, 0.25f, 0.75f); }, {1.0f, 0.77f, 0.0f, 1});
}

const Paint& PaintOf(int id) {
    // The entries must stand in the order of kLanguages, because the id is used directly as the
    // index. A language added there without a painter here leaves an empty function, which throws
    // when called.
    static const std::array<Paint, kLanguages.size()> paints{
        English,
        Chinese,
        [](eng::ShapePainter& f) { Thirds(f, true, kBlue, kWhite, kRed); },                               // French
        [](eng::ShapePainter& f) { Thirds(f, false, kGold, kRed, {0.05f, 0.05f, 0.05f, 1}); },            // German
        Japanese,
        [](eng::ShapePainter& f) { Thirds(f, false, kRed, {0.0f, 0.22f, 0.65f, 1}, kWhite); },           // Russian
        Spanish,
    };
    return paints[static_cast<size_t>(id)];
}

eng::Sprite Flag(int id) {
    const std::string name = "sprite flag " + std::string(kLanguages[static_cast<size_t>(id)].code);
    // The id is captured by value because the drawing may run after Flag has returned.
    return eng::Sprite::Whole(eng::Texture::Deferred(name, kSize, kSize, [id](eng::Texture& texture) {
        eng::ShapePainter painter(kSize);
        // The outline grown by 0.04 is filled first; the flag then covers its middle and leaves a
        // dark ring.
        painter.Fill([](vec2 p) { return Field(p) - 0.04f; }, kRim);
        PaintOf(id)(painter);
        painter.WriteTo(texture);
    }));
}

}  // namespace

std::vector<eng::Sprite> LanguageFlags() {
    // The list is made on the first call, and later calls return copies of it.
    static const std::vector<eng::Sprite> flags = [] {
        std::vector<eng::Sprite> made;
        for (size_t id = 0; id < kLanguages.size(); ++id) made.push_back(Flag(static_cast<int>(id)));
        return made;
    }();
    return flags;
}

}  // namespace settings
