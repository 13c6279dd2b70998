// XPItemPictures: each item is one drawing function that paints the worn look or, when
// `fancy`, the new one, from the same outline, so the two always read as the same thing.
#include "content/xp/XPItemPictures.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/ui/ShapePainter.h"

namespace xp {
namespace {

using eng::Shape;
using eng::sdf::Box;
using eng::sdf::Capsule;
using eng::sdf::Circle;
using eng::sdf::Intersect;
using eng::sdf::Polygon;
using eng::sdf::Ring;
using eng::sdf::Rotate;
using eng::sdf::Subtract;
using eng::sdf::Union;
using glm::vec2;
using glm::vec4;

constexpr int kSize = 192;           // pixels; the pictures show at up to about this size
constexpr float kOutline = 0.035f;   // the ink line round each part
constexpr float kFit = 0.9f;         // drawings are made in the whole square, then shrunk to leave a margin
constexpr vec4 kInk{0.20f, 0.15f, 0.22f, 1};
constexpr vec4 kShine{1, 1, 1, 0.55f};

// Takes red, green and blue from the low three bytes: 0xffc83a gives 255, 200 and 58, or about
// 1.0, 0.78 and 0.23. Opacity comes only from `alpha`; bits above the third byte are dropped.
constexpr vec4 Rgb(uint32_t hex, float alpha = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
            static_cast<float>(hex & 0xff) / 255.0f, alpha};
}

// Lays parts over each other, each inked round unless it is a detail.
class Drawing {
public:
    // The ink is the shape grown by kOutline and is painted first, so the colour on top leaves
    // just the rim. A part covers whatever was drawn before it, ink included, which is why the
    // item functions work from back to front. To give several pieces one common outline, join them
    // with Union and pass them as a single part.
    void Part(const Shape& shape, vec4 colour) {
        Fill([&shape](vec2 p) { return shape(p) - kOutline; }, kInk);
        Fill(shape, colour);
    }
    void Detail(const Shape& shape, vec4 colour) { Fill(shape, colour); }
    // Four-pointed glints round a new item.
    void Sparkles(std::initializer_list<std::pair<vec2, float>> glints) {
        for (const auto& [at, size] : glints) {
            // The star alternates four long points at `size` with four inner ones at 0.22 of it,
            // so a size of 0.16 gives a waist of about 0.035 along each axis. It goes straight to
            // Fill and gets no ink. The points are built once per glint, outside the lambda that
            // is evaluated for each sample.
            const float s = size, w = size * 0.22f;
            const std::vector<vec2> star{{at.x, at.y + s}, {at.x + w, at.y + w}, {at.x + s, at.y},  {at.x + w, at.y - w},
                                         {at.x, at.y - s}, {at.x - w, at.y - w}, {at.x - s, at.y}, {at.x - w, at.y + w}};
            Fill([&star](vec2 p) { return Polygon(p, star); }, Rgb(0xfff6b0));
        }
    }
    void WriteTo(eng::Texture& texture) const { painter_.WriteTo(texture); }

private:
    // Dividing the point by kFit shrinks the drawing about its centre: an edge at 0.9 appears at
    // 0.81. Multiplying the result by kFit turns it back into a true distance in the picture,
    // without which edges would be measured at the wrong scale. The lambda borrows `shape`, and
    // callers often pass temporaries, so the painter has to evaluate it before Fill returns.
    void Fill(const Shape& shape, vec4 colour) {
        painter_.Fill([&shape](vec2 p) { return shape(p / kFit) * kFit; }, colour);
    }

    eng::ShapePainter painter_{kSize};
};

// The same boxes serve both looks; `fancy` swaps the palette and adds or leaves out details. The
// order matters: the door goes over the body, the window over the door and the handle over both,
// each hiding part of the one before.
void Stove(Drawing& d, bool fancy) {
    const vec4 body = fancy ? Rgb(0xfff0d2) : Rgb(0xb9bcc2);
    const vec4 trim = fancy ? Rgb(0xe8384a) : Rgb(0x777b84);
    const vec4 knob = fancy ? Rgb(0xf2f4f8) : Rgb(0x34353a);
    d.Part([](vec2 p) { return Box(p, {0, -0.14f}, {0.68f, 0.66f}, 0.08f); }, body);
    d.Part([](vec2 p) { return Box(p, {0, 0.58f}, {0.76f, 0.08f}, 0.04f); }, trim);
    for (const float x : {-0.38f, 0.38f})
        d.Part([x](vec2 p) { return Box(p, {x, 0.72f}, {0.22f, 0.045f}, 0.045f); }, Rgb(0x2b2b30));
    d.Part([](vec2 p) { return Box(p, {0, 0.36f}, {0.6f, 0.1f}, 0.04f); }, trim);
    for (const float x : {-0.42f, -0.14f, 0.14f, 0.42f}) {
        d.Part([x](vec2 p) { return Circle(p, {x, 0.36f}, 0.065f); }, knob);
        if (fancy) d.Detail([x](vec2 p) { return Circle(p, {x - 0.02f, 0.38f}, 0.025f); }, Rgb(0xffffff));
    }
    d.Part([](vec2 p) { return Box(p, {0, -0.26f}, {0.52f, 0.38f}, 0.06f); }, fancy ? trim : Rgb(0x9a9ea6));
    d.Part([](vec2 p) { return Box(p, {0, -0.32f}, {0.36f, 0.2f}, 0.05f); }, Rgb(0x3a3340));
    d.Part([](vec2 p) { return Capsule(p, {-0.34f, 0.04f}, {0.34f, 0.04f}, 0.035f); },
           fancy ? Rgb(0xffc83a) : Rgb(0x5d6068));
    if (fancy) {
        // The glow fills the lower part of the dark window, from -0.48 to -0.32, where the window
        // spans -0.52 to -0.12. Being a detail, it has no ink line, and its partial opacity lets
        // the dark glass tint it.
        d.Detail([](vec2 p) { return Box(p, {0, -0.4f}, {0.28f, 0.08f}, 0.06f); }, Rgb(0xff9a3c, 0.8f));
        d.Detail([](vec2 p) { return Capsule(p, {-0.52f, 0.02f}, {-0.52f, -0.55f}, 0.035f); }, kShine);
        d.Sparkles({{{0.78f, 0.86f}, 0.16f}, {{-0.84f, -0.5f}, 0.12f}});
    } else {
        d.Detail([](vec2 p) { return Circle(p, {0.3f, -0.55f}, 0.07f); }, Rgb(0x6b5a40, 0.7f));  // a grease stain
    }
}

void Iron(Drawing& d, bool fancy) {
    const vec4 body = fancy ? Rgb(0x2ec4d6) : Rgb(0x9aa1ab);
    const vec4 handle = fancy ? Rgb(0x8b4fd8) : Rgb(0x4d5058);
    // The steam goes down before the iron, so the soleplate and body cover whatever part of the
    // puffs they overlap.
    if (fancy)
        for (const auto& [center, radius] : {std::pair{vec2{-0.72f, 0.05f}, 0.11f}, {vec2{-0.82f, 0.3f}, 0.14f}, {vec2{-0.66f, 0.55f}, 0.1f}})
            d.Part([at = center, r = radius](vec2 p) { return Circle(p, at, r); }, Rgb(0xf4fbff));
    d.Part([](vec2 p) { return Polygon(p, {{-0.9f, -0.48f}, {0.76f, -0.48f}, {0.76f, -0.34f}, {-0.78f, -0.34f}}); },
           fancy ? Rgb(0xe8eef6) : Rgb(0xc4c8ce));
    d.Part([](vec2 p) { return Polygon(p, {{-0.82f, -0.36f}, {0.74f, -0.36f}, {0.74f, 0.02f}, {0.46f, 0.2f}, {-0.26f, 0.2f}}) - 0.02f; },
           body);
    d.Part([](vec2 p) {
        // Three strokes make the handle: up, across and down. They are joined into one shape
        // before inking, since separate parts would show an ink line across each joint. The body
        // is already painted, so the handle's feet lie over its top edge.
        return Union(Union(Capsule(p, {-0.2f, 0.2f}, {-0.08f, 0.6f}, 0.08f), Capsule(p, {-0.08f, 0.6f}, {0.5f, 0.6f}, 0.08f)),
                     Capsule(p, {0.5f, 0.6f}, {0.62f, 0.2f}, 0.08f));
    }, handle);
    if (fancy) {
        d.Detail([](vec2 p) { return Capsule(p, {-0.6f, -0.2f}, {0.6f, -0.2f}, 0.035f); }, Rgb(0xffffff, 0.9f));
        d.Part([](vec2 p) { return Circle(p, {0.42f, -0.06f}, 0.09f); }, Rgb(0xffc83a));
        d.Sparkles({{{0.82f, 0.72f}, 0.15f}, {{0.1f, 0.86f}, 0.1f}});
    } else {
        d.Part([](vec2 p) { return Circle(p, {0.42f, -0.06f}, 0.08f); }, Rgb(0x6f737b));
    }
}

// The two looks have separate geometry here: the worn one is a square window with four panes and
// returns early, while the new one is an arch of coloured glass. Changing the shape of one
// therefore leaves the other as it was.
void Window(Drawing& d, bool fancy) {
    if (!fancy) {
        d.Part([](vec2 p) { return Box(p, {0, 0.04f}, {0.7f, 0.82f}, 0.04f); }, Rgb(0x8a6342));
        for (const float x : {-0.31f, 0.31f})
            for (const float y : {0.42f, -0.34f})
                d.Part([x, y](vec2 p) { return Box(p, {x, y}, {0.27f, 0.34f}, 0.02f); }, Rgb(0xb3c3c9));
        d.Detail([](vec2 p) { return Capsule(p, {-0.5f, 0.1f}, {-0.2f, 0.6f}, 0.03f); }, Rgb(0xffffff, 0.35f));
        d.Part([](vec2 p) { return Box(p, {0, -0.84f}, {0.84f, 0.07f}, 0.03f); }, Rgb(0x6f4e33));
        return;
    }
    // A box with a circle on top. The box ends at 0.38, just above the circle's centre at 0.36, so
    // the sides run into the curve at its widest point. `grow` moves the sides and the curve
    // together: 0 gives the frame and -0.1 the glass, leaving a border 0.1 wide. The arch peaks at
    // 1.06, which Fill brings down to 0.954.
    const auto arch = [](vec2 p, float grow) {
        return Union(Box(p, {0, -0.22f}, {0.7f + grow, 0.6f + grow}), Circle(p, {0, 0.36f}, 0.7f + grow));
    };
    d.Part([arch](vec2 p) { return arch(p, 0.0f); }, Rgb(0x3b2f4a));
    const std::array<vec4, 4> panes{Rgb(0xff4f6d), Rgb(0x3d8bff), Rgb(0xffd23d), Rgb(0x3fcf72)};
    for (int i = 0; i < 4; ++i) {
        // The signs choose the quarter: 0 is lower left, 1 lower right, 2 upper left and 3 upper
        // right, in the order of `panes`.
        const float sx = i % 2 == 0 ? -1.0f : 1.0f, sy = i < 2 ? -1.0f : 1.0f;
        d.Detail([arch, sx, sy](vec2 p) {
            // Two half planes, each kept 0.03 back from the dividing lines at x = 0 and y = 0.1.
            // Neighbouring panes thus leave a strip 0.06 wide in which the dark frame shows as
            // leading.
            const float quarter = Intersect(-(p.x * sx) + 0.03f, -(p.y - 0.1f) * sy + 0.03f);
            return Intersect(arch(p, -0.1f), quarter);
        }, panes[static_cast<size_t>(i)]);
    }
    d.Part([](vec2 p) { return Circle(p, {0, 0.2f}, 0.3f); }, Rgb(0xc056e0));
    // Rotating the sample point about (0, 0.2) in steps of 60 degrees repeats one petal six times.
    // A petal reaches 0.17 + 0.07 = 0.24 from the centre and so stays inside the disc of radius
    // 0.3.
    for (int i = 0; i < 6; ++i)
        d.Detail([i](vec2 p) { return Circle(Rotate(p - vec2{0, 0.2f}, 60.0f * static_cast<float>(i)), {0, 0.17f}, 0.07f); },
                 Rgb(0xff9ad5));
    d.Part([](vec2 p) { return Circle(p, {0, 0.2f}, 0.09f); }, Rgb(0xffd23d));
    d.Part([](vec2 p) { return Box(p, {0, -0.86f}, {0.86f, 0.07f}, 0.03f); }, Rgb(0xffc83a));
    d.Sparkles({{{0.78f, 0.84f}, 0.15f}, {{-0.84f, -0.4f}, 0.1f}});
}

void Carpet(Drawing& d, bool fancy) {
    const vec4 tassel = fancy ? Rgb(0xffc83a) : Rgb(0xb39a78);
    // Eight rows from -0.42 to 0.42, with the left and right tassel in one shape. They start at
    // 0.8, the carpet's own edge, and are drawn before it, so its outline covers the place where
    // they are attached.
    for (int i = 0; i < 8; ++i) {
        const float y = -0.42f + 0.12f * static_cast<float>(i);
        d.Detail([y](vec2 p) { return Union(Capsule(p, {0.8f, y}, {0.96f, y}, 0.03f), Capsule(p, {-0.8f, y}, {-0.96f, y}, 0.03f)); },
                 tassel);
    }
    if (fancy)  // the fluffy edge
        for (int i = 0; i < 28; ++i) {
            // `t` walks round the edge from 0 to 4, one unit a side, which gives seven puffs to
            // each side. Puff 7 has t = 1 and sits on the upper right corner. The last, puff 27,
            // stops at about y = 0.37 on the left side, short of the starting corner, so no puff
            // is drawn twice.
            const float t = static_cast<float>(i) / 28.0f * 4.0f;
            const vec2 at = t < 1 ? vec2{-0.78f + 1.56f * t, 0.52f}
                          : t < 2 ? vec2{0.78f, 0.52f - 1.04f * (t - 1)}
                          : t < 3 ? vec2{0.78f - 1.56f * (t - 2), -0.52f}
                                  : vec2{-0.78f, -0.52f + 1.04f * (t - 3)};
            d.Part([at](vec2 p) { return Circle(p, at, 0.09f); }, Rgb(0xf7a8d8));
        }
    d.Part([](vec2 p) { return Box(p, {0, 0}, {0.8f, 0.54f}, 0.05f); }, fancy ? Rgb(0xc23f97) : Rgb(0xd2c09f));
    d.Detail([](vec2 p) { return Subtract(Box(p, {0, 0}, {0.7f, 0.44f}, 0.03f), Box(p, {0, 0}, {0.62f, 0.36f}, 0.02f)); },
             fancy ? Rgb(0xffc83a) : Rgb(0xa0523c));
    if (fancy) {
        d.Part([](vec2 p) { return Polygon(p, {{0, 0.3f}, {0.42f, 0}, {0, -0.3f}, {-0.42f, 0}}); }, Rgb(0x2ec4d6));
        d.Part([](vec2 p) { return Polygon(p, {{0, 0.13f}, {0.18f, 0}, {0, -0.13f}, {-0.18f, 0}}); }, Rgb(0xffd23d));
        for (const float x : {-0.5f, 0.5f}) d.Part([x](vec2 p) { return Circle(p, {x, 0}, 0.07f); }, Rgb(0xffd23d));
        d.Sparkles({{{0.8f, 0.8f}, 0.15f}, {{-0.78f, -0.78f}, 0.11f}});
    } else {
        for (const float x : {-0.3f, 0.0f, 0.3f})
            d.Detail([x](vec2 p) { return Box(p, {x, 0}, {0.05f, 0.26f}); }, Rgb(0xa0523c, 0.8f));
        d.Detail([](vec2 p) { return Circle(p, {0.32f, -0.16f}, 0.13f); }, Rgb(0x8c7a5e, 0.5f));  // a worn patch
    }
}

void Shoe(Drawing& d, vec2 at, float scale, vec4 upper, vec4 sole, vec4 lace, bool shine) {
    // Moves and scales the sample point into the shoe's own coordinates, so one drawing serves
    // both shoes. Each distance is multiplied by `scale` on the way out; otherwise the ink line
    // would get thinner or thicker with the shoe. For the back shoe at (-0.1, 0.3) and 0.85, the
    // sole's centre (0.05, -0.42) lands near (-0.06, -0.06).
    const auto local = [at, scale](vec2 p) { return (p - at) / scale; };
    d.Part([local, scale](vec2 p) { return Box(local(p), {0.05f, -0.42f}, {0.8f, 0.07f}, 0.06f) * scale; }, sole);
    d.Part([local, scale](vec2 p) {
        const vec2 q = local(p);
        return Union(Box(q, {-0.44f, -0.06f}, {0.34f, 0.32f}, 0.16f), Capsule(q, {-0.2f, -0.2f}, {0.62f, -0.24f}, 0.16f)) * scale;
    }, upper);
    d.Detail([local, scale](vec2 p) { return Box(local(p), {-0.48f, 0.2f}, {0.2f, 0.06f}, 0.06f) * scale; }, kInk);
    for (int i = 0; i < 3; ++i) {
        const float x = -0.12f + 0.16f * static_cast<float>(i);
        d.Detail([local, scale, x](vec2 p) { return Capsule(local(p), {x, -0.02f}, {x + 0.08f, -0.14f}, 0.03f) * scale; }, lace);
    }
    if (shine) d.Detail([local, scale](vec2 p) { return Capsule(local(p), {0.1f, -0.3f}, {0.5f, -0.32f}, 0.04f) * scale; }, kShine);
}

void Shoes(Drawing& d, bool fancy) {
    const vec4 upper = fancy ? Rgb(0xffc83a) : Rgb(0x7d5236);
    const vec4 back = fancy ? Rgb(0xe8a92a) : Rgb(0x65422b);
    const vec4 sole = fancy ? Rgb(0xb8233a) : Rgb(0x3b2a20);
    const vec4 lace = fancy ? Rgb(0xff4f6d) : Rgb(0xd8c8a8);
    // The back shoe comes first, in darker colours when it is worn or new, so that the front one
    // overlaps it and stands out. Just the front one can have a shine.
    Shoe(d, {-0.1f, 0.3f}, 0.85f, back, sole, lace, false);
    Shoe(d, {0.06f, -0.2f}, 1.0f, upper, sole, lace, fancy);
    if (fancy) d.Sparkles({{{0.74f, 0.78f}, 0.16f}, {{-0.86f, -0.66f}, 0.11f}});
}

void Washroom(Drawing& d, bool fancy) {
    const vec4 wall = fancy ? Rgb(0x7fd6cf) : Rgb(0xc9d3d8);
    const vec4 tub = fancy ? Rgb(0xffe1ea) : Rgb(0xeceff1);
    const vec4 metal = fancy ? Rgb(0xffc83a) : Rgb(0x8e949c);
    d.Part([](vec2 p) { return Box(p, {0, 0.22f}, {0.9f, 0.68f}, 0.1f); }, wall);
    d.Detail([](vec2 p) {
        // Starts farther away than any line, because Union keeps the smaller distance. The grout
        // is gathered into one shape and filled once: with the new look's 0.6 opacity, separate
        // fills would show brighter spots at the crossings.
        float lines = 1e9f;
        for (const float x : {-0.45f, 0.0f, 0.45f}) lines = Union(lines, Capsule(p, {x, -0.4f}, {x, 0.84f}, 0.012f));
        for (const float y : {0.5f, 0.1f}) lines = Union(lines, Capsule(p, {-0.84f, y}, {0.84f, y}, 0.012f));
        return lines;
    }, fancy ? Rgb(0xffffff, 0.6f) : Rgb(0x9faab0));
    d.Part([](vec2 p) { return Union(Capsule(p, {0.62f, 0.1f}, {0.62f, 0.55f}, 0.04f), Capsule(p, {0.62f, 0.55f}, {0.42f, 0.55f}, 0.04f)); },
           metal);
    // The foam is painted before the tub, whose rim reaches up to 0.08, so the bubbles look as if
    // they rise from inside it.
    if (fancy)
        for (const auto& [center, radius] : {std::pair{vec2{-0.5f, 0.1f}, 0.14f}, {vec2{-0.25f, 0.16f}, 0.18f}, {vec2{0.05f, 0.1f}, 0.13f},
                                    {vec2{0.28f, 0.14f}, 0.11f}})
            d.Part([at = center, r = radius](vec2 p) { return Circle(p, at, r); }, Rgb(0xf6fbff));
    d.Part([](vec2 p) { return Union(Box(p, {0, -0.26f}, {0.8f, 0.3f}, 0.26f), Box(p, {0, 0.02f}, {0.88f, 0.06f}, 0.05f)); }, tub);
    for (const float x : {-0.55f, 0.55f}) d.Part([x](vec2 p) { return Circle(p, {x, -0.62f}, 0.1f); }, metal);
    if (fancy) {
        d.Detail([](vec2 p) { return Union(Capsule(p, {-0.6f, -0.2f}, {-0.2f, -0.4f}, 0.015f), Capsule(p, {0.1f, -0.15f}, {0.5f, -0.35f}, 0.015f)); },
                 Rgb(0xd9a3b5));
        d.Part([](vec2 p) { return Union(Circle(p, {0.12f, 0.3f}, 0.1f), Circle(p, {0.2f, 0.42f}, 0.07f)); }, Rgb(0xffd23d));  // a duck
        d.Detail([](vec2 p) { return Circle(p, {0.29f, 0.42f}, 0.03f); }, Rgb(0xff8a2a));
        d.Sparkles({{{-0.78f, 0.8f}, 0.14f}, {{0.82f, -0.7f}, 0.11f}});
    }
}

void Dishes(Drawing& d, bool fancy) {
    const vec4 china = fancy ? Rgb(0xffffff) : Rgb(0xe6e4dc);
    const vec4 rim = fancy ? Rgb(0x3d7bff) : Rgb(0xc8c6bd);
    // The rim is a full disc, and the smaller china disc over it leaves a band from 0.56 to 0.74.
    // The new look's gold ring at 0.62 lies in that band, while the worn plate's thin ring at 0.5
    // lies on the china.
    d.Part([](vec2 p) { return Circle(p, {-0.16f, 0.12f}, 0.74f); }, rim);
    d.Detail([](vec2 p) { return Circle(p, {-0.16f, 0.12f}, 0.56f); }, china);
    if (fancy) {
        d.Detail([](vec2 p) { return Ring(p, {-0.16f, 0.12f}, 0.62f, 0.025f); }, Rgb(0xffc83a));
        for (int i = 0; i < 5; ++i)
            d.Detail([i](vec2 p) { return Circle(Rotate(p - vec2{-0.16f, 0.12f}, 72.0f * static_cast<float>(i)), {0, 0.16f}, 0.11f); },
                     Rgb(0xff7fb0));
        d.Detail([](vec2 p) { return Circle(p, {-0.16f, 0.12f}, 0.08f); }, Rgb(0xffd23d));
    } else {
        d.Detail([](vec2 p) { return Ring(p, {-0.16f, 0.12f}, 0.5f, 0.015f); }, Rgb(0xc8c6bd));
    }
    d.Part([](vec2 p) { return Box(p, {0.42f, -0.76f}, {0.46f, 0.06f}, 0.06f); }, china);
    // A whole ring, drawn before the cup. The cup's right side is at 0.7 and the ring is centred
    // on 0.76, so its left edge is hidden and the rest reads as a handle.
    d.Part([](vec2 p) { return Ring(p, {0.76f, -0.4f}, 0.13f, 0.045f); }, rim);
    d.Part([](vec2 p) { return Box(p, {0.4f, -0.42f}, {0.3f, 0.3f}, 0.14f); }, fancy ? Rgb(0x3d7bff) : china);
    if (fancy) {
        d.Detail([](vec2 p) { return Box(p, {0.4f, -0.2f}, {0.3f, 0.035f}); }, Rgb(0xffc83a));
        d.Detail([](vec2 p) { return Capsule(p, {0.22f, -0.3f}, {0.22f, -0.58f}, 0.035f); }, kShine);
        d.Sparkles({{{0.78f, 0.82f}, 0.15f}, {{-0.86f, -0.7f}, 0.11f}});
    }
}

// Seen from above and in front: the far edge narrower than the near one.
vec2 OnFloor(vec2 p) { return {p.x / (1.0f - 0.16f * (p.y + 0.8f)), p.y}; }

void Floor(Drawing& d, bool fancy) {
    // A plain box in floor coordinates. OnFloor divides x by 1 at y = -0.8 and by about 0.76 at y
    // = 0.72, so the half width of 0.9 shrinks to about 0.68 at the far edge. Tiles and planks go
    // through the same mapping, which makes them narrow with the floor.
    const auto floor = [](vec2 p) { return Box(OnFloor(p), {0, 0}, {0.9f, 0.72f}, 0.04f); };
    d.Part(floor, fancy ? Rgb(0xb8753c) : Rgb(0xa9aaab));
    if (fancy) {
        const std::array<vec4, 3> woods{Rgb(0xd99a5b), Rgb(0xc0803f), Rgb(0xe8b679)};
        for (int col = 0; col < 6; ++col)
            for (int piece = 0; piece < 3; ++piece) {
                const float x = -0.75f + 0.3f * static_cast<float>(col);
                // Odd columns are shifted by 0.3, half the 0.6 between planks, so the end joints
                // are staggered. Some planks run past the floor: the last in an odd column is
                // centred on 0.78 and reaches 1.06. That is why each one is intersected with the
                // floor's shape.
                const float y = -0.72f + (col % 2 == 0 ? 0.0f : 0.3f) + 0.6f * static_cast<float>(piece);
                d.Detail([floor, x, y](vec2 p) {
                    return Intersect(Box(OnFloor(p), {x, y}, {0.135f, 0.28f}, 0.02f), floor(p));
                }, woods[static_cast<size_t>((col + piece) % 3)]);
            }
        // A diagonal band of light along x + y = 0.2. It uses the picture's coordinates, not the
        // floor's, so it keeps its width towards the far edge.
        d.Detail([floor](vec2 p) { return Intersect(std::abs(p.x + p.y - 0.2f) - 0.1f, floor(p)); }, Rgb(0xffffff, 0.3f));
        d.Sparkles({{{0.82f, 0.84f}, 0.15f}, {{-0.84f, -0.84f}, 0.1f}});
        return;
    }
    d.Detail([floor](vec2 p) {
        const vec2 q = OnFloor(p);
        float lines = 1e9f;
        // Two lines each way divide the floor into nine tiles. The upright ones are tested in
        // floor coordinates and so lean together: a line at 0.3 is at about 0.23 by the far edge.
        for (const float c : {-0.3f, 0.3f}) lines = Union(lines, std::abs(q.x - c) - 0.018f);
        for (const float c : {-0.24f, 0.24f}) lines = Union(lines, std::abs(q.y - c) - 0.018f);
        return Intersect(lines, floor(p));
    }, Rgb(0x7c7d80));
    d.Detail([](vec2 p) { return Circle(p, {0.3f, -0.45f}, 0.12f); }, Rgb(0x8a7f6a, 0.45f));  // a smudge
}

void Sofa(Drawing& d, bool fancy) {
    const vec4 cloth = fancy ? Rgb(0x9b3ad0) : Rgb(0x8f6a54);
    const vec4 arm = fancy ? Rgb(0x7d2bb0) : Rgb(0x755541);
    const vec4 legs = fancy ? Rgb(0xffc83a) : Rgb(0x3b2a20);
    // Legs, back, seat and arms are laid in that order: the seat hides the legs' tops, and the
    // arms cover the ends of both seat and back.
    for (const float x : {-0.62f, 0.62f}) d.Part([x](vec2 p) { return Box(p, {x, -0.54f}, {0.05f, 0.1f}, 0.02f); }, legs);
    d.Part([](vec2 p) { return Box(p, {0, 0.16f}, {0.7f, 0.36f}, 0.16f); }, cloth);
    d.Part([](vec2 p) { return Box(p, {0, -0.26f}, {0.74f, 0.18f}, 0.08f); }, cloth);
    for (const float x : {-0.78f, 0.78f}) d.Part([x](vec2 p) { return Box(p, {x, -0.1f}, {0.15f, 0.34f}, 0.12f); }, arm);
    d.Detail([](vec2 p) { return Capsule(p, {0, -0.1f}, {0, -0.4f}, 0.015f); }, kInk);
    if (fancy) {
        for (const float x : {-0.36f, 0.0f, 0.36f})
            for (const float y : {0.3f, 0.06f}) d.Detail([x, y](vec2 p) { return Circle(p, {x, y}, 0.04f); }, Rgb(0x5a1c86));
        // The offset is taken off before rotating, so the cushion tilts about its own centre;
        // rotating first would swing it round the middle of the picture.
        d.Part([](vec2 p) { return Box(Rotate(p - vec2{0.42f, 0.02f}, 12.0f), {0, 0}, {0.16f, 0.14f}, 0.08f); }, Rgb(0xffd23d));
        d.Detail([](vec2 p) { return Capsule(p, {-0.5f, 0.4f}, {-0.2f, 0.4f}, 0.03f); }, kShine);
        d.Sparkles({{{0.8f, 0.76f}, 0.15f}, {{-0.84f, 0.62f}, 0.1f}});
    } else {
        d.Detail([](vec2 p) { return Circle(p, {-0.3f, 0.2f}, 0.1f); }, Rgb(0x6a4a38, 0.6f));  // a stain
    }
}

void Rake(Drawing& d, bool fancy) {
    // Tilts the sample point, so the handle, its tip and the head can all be written upright and
    // still share one slant. The leaves and sparkles skip it.
    const auto turn = [](vec2 p) { return Rotate(p, 28.0f); };
    if (fancy)
        for (const auto& [spot, colour] : {std::pair{vec2{0.62f, 0.2f}, Rgb(0xff8a2a)}, {vec2{-0.7f, -0.3f}, Rgb(0xffc83a)}, {vec2{0.75f, -0.5f}, Rgb(0x6cc44a)}})
            d.Part([at = spot](vec2 p) { return Box(Rotate(p - at, 35.0f), {0, 0}, {0.12f, 0.06f}, 0.06f); }, colour);
    d.Part([turn](vec2 p) { return Capsule(turn(p), {0, 0.92f}, {0, -0.36f}, 0.06f); }, fancy ? Rgb(0xe8384a) : Rgb(0xa8794a));
    // Slightly wider than the handle, 0.065 against 0.06, so no red shows at the sides, yet inside
    // the ink line, which ends at 0.095.
    if (fancy) d.Detail([turn](vec2 p) { return Capsule(turn(p), {0, 0.86f}, {0, 0.6f}, 0.065f); }, Rgb(0xffffff));
    d.Part([turn](vec2 p) {
        const vec2 q = turn(p);
        float tines = Box(q, {0, -0.42f}, {0.5f, 0.07f}, 0.03f);
        // Nine tines from -0.48 to 0.48, within the head's half width of 0.5. They are joined with
        // the head so that no ink crosses where they meet. The gaps are 0.06 wide, less than two
        // ink lines of 0.035, so between the tines there is solid ink.
        for (int k = -4; k <= 4; ++k) {
            const float x = 0.12f * static_cast<float>(k);
            tines = Union(tines, Capsule(q, {x, -0.44f}, {x, -0.8f}, 0.03f));
        }
        return tines;
    }, fancy ? Rgb(0x3d8bff) : Rgb(0x8e949c));
    if (fancy) d.Sparkles({{{-0.7f, 0.78f}, 0.15f}, {{0.82f, 0.8f}, 0.1f}});
}

void Mower(Drawing& d, bool fancy) {
    const vec4 body = fancy ? Rgb(0xe8232f) : Rgb(0x6f8a6a);
    const vec4 hub = fancy ? Rgb(0xffc83a) : Rgb(0x9aa0a6);
    d.Part([](vec2 p) { return Union(Capsule(p, {-0.42f, -0.05f}, {-0.8f, 0.72f}, 0.05f), Capsule(p, {-0.94f, 0.74f}, {-0.66f, 0.7f}, 0.06f)); },
           fancy ? Rgb(0x2b2b30) : Rgb(0x7c8087));
    d.Part([](vec2 p) { return Box(p, {0.1f, -0.38f}, {0.64f, 0.08f}, 0.04f); }, fancy ? Rgb(0x2b2b30) : Rgb(0x55695a));
    d.Part([](vec2 p) { return Box(p, {0.1f, -0.16f}, {0.56f, 0.24f}, 0.14f); }, body);
    d.Part([](vec2 p) { return Circle(p, {0.1f, 0.14f}, 0.18f); }, fancy ? Rgb(0xf2f4f8) : Rgb(0x55695a));
    if (fancy) {
        for (const float y : {-0.1f, -0.22f})
            d.Detail([y](vec2 p) { return Box(p, {0.1f, y}, {0.52f, 0.025f}); }, Rgb(0xffffff));
        d.Part([](vec2 p) { return Capsule(p, {0.62f, -0.02f}, {0.78f, 0.26f}, 0.045f); }, Rgb(0xd7dbe2));  // exhaust
    }
    // The wheels come after the deck and body and so stand in front of them. The hub is a detail,
    // without ink, to keep its small disc clear.
    for (const float x : {-0.38f, 0.56f}) {
        d.Part([x](vec2 p) { return Circle(p, {x, -0.56f}, 0.2f); }, Rgb(0x2b2b30));
        d.Detail([x](vec2 p) { return Circle(p, {x, -0.56f}, 0.08f); }, hub);
    }
    if (fancy) d.Sparkles({{{0.8f, 0.74f}, 0.15f}, {{-0.2f, 0.7f}, 0.1f}});
}

void WateringCan(Drawing& d, bool fancy) {
    const vec4 metal = fancy ? Rgb(0xffc83a) : Rgb(0x9da3aa);
    const vec4 dark = fancy ? Rgb(0xe39a1e) : Rgb(0x7b8188);
    // The spout, its rose and the handle are drawn before the can, which hides their inner ends
    // and makes them look attached.
    d.Part([](vec2 p) { return Capsule(p, {0.36f, -0.32f}, {0.84f, 0.34f}, 0.07f); }, dark);
    d.Part([](vec2 p) { return Circle(p, {0.86f, 0.38f}, 0.11f); }, dark);
    d.Part([](vec2 p) {
        return Union(Union(Capsule(p, {-0.36f, 0.22f}, {-0.36f, 0.58f}, 0.06f), Capsule(p, {-0.36f, 0.58f}, {0.26f, 0.58f}, 0.06f)),
                     Capsule(p, {0.26f, 0.58f}, {0.26f, 0.22f}, 0.06f));
    }, dark);
    d.Part([](vec2 p) { return Box(p, {-0.05f, -0.24f}, {0.46f, 0.46f}, 0.12f); }, metal);
    if (fancy) {
        d.Part([](vec2 p) { return Circle(p, {-0.05f, -0.22f}, 0.16f); }, Rgb(0xff7fb0));
        d.Detail([](vec2 p) { return Circle(p, {-0.05f, -0.22f}, 0.06f); }, Rgb(0xfff3a0));
        d.Detail([](vec2 p) { return Capsule(p, {-0.38f, 0.1f}, {-0.38f, -0.5f}, 0.035f); }, kShine);
        // A drop is a circle with a triangle on top, its tip 0.13 above the centre. The triangle's
        // lower corners are about 0.049 from the centre, just inside the radius of 0.05, so the
        // outline has no step where the two meet.
        for (const vec2 at : {vec2{0.9f, 0.1f}, vec2{0.78f, -0.15f}, vec2{0.94f, -0.36f}})
            d.Part([at](vec2 p) { return Union(Circle(p, at, 0.05f), Polygon(p, {at + vec2{-0.045f, 0.02f}, at + vec2{0, 0.13f}, at + vec2{0.045f, 0.02f}})); },
                   Rgb(0x3da9ff));
        d.Sparkles({{{-0.74f, 0.82f}, 0.15f}, {{-0.84f, -0.62f}, 0.1f}});
    } else {
        d.Detail([](vec2 p) { return Circle(p, {0.2f, -0.5f}, 0.08f); }, Rgb(0x8a6a4a, 0.55f));  // rust
    }
}

using DrawItem = void (*)(Drawing&, bool);

// Tasks without a drawing give null, which Picture turns into an empty sprite. A new item needs
// its function listed here to be shown.
DrawItem DrawingOf(CHORES_TASK task) {
    switch (task) {
        case CHORES_TASK::STOVE_CLEANING: return Stove;
        case CHORES_TASK::IRONING: return Iron;
        case CHORES_TASK::WINDOWS_CLEANING: return Window;
        case CHORES_TASK::CARPET_CLEANING: return Carpet;
        case CHORES_TASK::SHOE_POLISH: return Shoes;
        case CHORES_TASK::WASHROOM_CLEANING: return Washroom;
        case CHORES_TASK::DISH_WASHING: return Dishes;
        case CHORES_TASK::FLOOR_CLEANING: return Floor;
        case CHORES_TASK::SOFA_CAM: return Sofa;
        case CHORES_TASK::RAKE_LEAVES: return Rake;
        case CHORES_TASK::LAWN_MOVER: return Mower;
        case CHORES_TASK::WATER_PLANTS: return WateringCan;
        default: return nullptr;
    }
}

eng::Sprite Picture(CHORES_TASK task, bool fancy) {
    // Keeps one sprite for each task and look, so repeated calls share a texture. The map has no
    // lock, so calls to Picture have to stay on one thread. The painting callback does not touch
    // the map.
    static std::map<std::pair<CHORES_TASK, bool>, eng::Sprite> made;
    const auto key = std::pair{task, fancy};
    if (auto it = made.find(key); it != made.end()) return it->second;
    const DrawItem draw = DrawingOf(task);
    if (!draw) return {};
    // Drawn when first shown (or by a worker ahead of that): start-up does not wait for it.
    const std::string name = std::string(fancy ? "item new " : "item old ") + std::string(ChoreTaskName(task));
    // The callback copies the function pointer and the flag, since it can run long after this
    // call. Its Drawing exists just while it paints and uses the same kSize as the texture.
    return made[key] = eng::Sprite::Whole(eng::Texture::Deferred(name, kSize, kSize, [draw, fancy](eng::Texture& texture) {
               Drawing drawing;
               draw(drawing, fancy);
               drawing.WriteTo(texture);
           }));
}

}  // namespace

eng::Sprite OldItemPicture(CHORES_TASK task) { return Picture(task, false); }
eng::Sprite NewItemPicture(CHORES_TASK task) { return Picture(task, true); }

}  // namespace xp
