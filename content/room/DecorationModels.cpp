/*
 * Holds the table of decoration models and the functions that build them. Each builder adds
 * coloured primitives under the transform it is given, taking the main colour from c[0] and the
 * second from c[1]. FindDecorationModel picks a table row by name, and the caller then runs its
 * build function. Builders do not check the span's size, so the caller must pass as many colours
 * as the row states.
 */
#include "content/room/DecorationModels.h"

#include <array>

#include "content/home/Parts.h"
#include "engine/render/Primitives.h"

namespace room {
namespace {

namespace P = eng::Primitives;
using home::Part;
using home::Slab;

constexpr glm::vec4 kWood{0.62f, 0.40f, 0.24f, 1};
constexpr glm::vec4 kMetal{0.30f, 0.30f, 0.34f, 1};
constexpr glm::vec4 kInk{0.16f, 0.16f, 0.20f, 1};

// Darkens a colour for factors below 1 and leaves its alpha alone.
glm::vec4 Shade(glm::vec4 c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Carpets lie flat just above the floor, under everything else.
void RectCarpet(eng::Transform& t, std::span<const glm::vec4> c) {
    // Parts are placed by their centres. The border's top is at 0.014 and the middle's at 0.012 +
    // 0.008 = 0.020, so the two faces never share a height and cannot flicker.
    Slab(t, "Border", {2.3f, 0.014f, 1.3f}, c[1], {0, 0.007f, 0});
    Slab(t, "Middle", {2.0f, 0.016f, 1.0f}, c[0], {0, 0.012f, 0});
}

void RoundCarpet(eng::Transform& t, std::span<const glm::vec4> c) {
    // The tops rise towards the centre, at 0.014, 0.020 and 0.023, for the same reason as in
    // RectCarpet.
    Part(t, "Border", P::Cylinder(0.95f, 0.014f, 48), c[1], {0, 0.007f, 0});
    Part(t, "Middle", P::Cylinder(0.8f, 0.016f, 48), c[0], {0, 0.012f, 0});
    Part(t, "Heart", P::Cylinder(0.35f, 0.018f, 32), c[1], {0, 0.014f, 0});
}

void StripedCarpet(eng::Transform& t, std::span<const glm::vec4> c) {
    // The step equals the stripe's width, so the stripes touch and run from -1.12 to 1.12. With an
    // odd number of them both ends have the main colour.
    for (int i = 0; i < 7; ++i)
        Slab(t, "Stripe", {0.32f, 0.016f, 1.2f}, i % 2 ? c[1] : c[0], {-0.96f + 0.32f * static_cast<float>(i), 0.01f, 0});
}

// Two drapes either side of the window with a rod over them; the origin is the window's foot.
void Curtains(eng::Transform& t, std::span<const glm::vec4> c) {
    for (const float side : {-1.0f, 1.0f}) {
        // Folds are 0.14 thick but only 0.1 apart, so they overlap into one drape; the darker
        // middle one keeps them distinct.
        for (int fold = 0; fold < 3; ++fold)
            Part(t, "Fold", P::Cylinder(0.07f, 1.5f, 12), fold % 2 ? Shade(c[0], 0.88f) : c[0],
                 {side * (0.62f + 0.1f * static_cast<float>(fold)), 0.75f, -0.08f});
        Part(t, "Tie", P::Torus(0.13f, 0.025f, 20, 8), c[1], {side * 0.72f, 0.6f, -0.1f}, {90, 0, 0});
    }
    Part(t, "Rod", P::Cylinder(0.03f, 1.8f, 12), c[1], {0, 1.55f, -0.1f}, {0, 0, 90});
}

// A standing lamp: a round foot, a pole and a shade widening downwards.
void FloorLamp(eng::Transform& t, std::span<const glm::vec4> c) {
    Part(t, "Foot", P::Cylinder(0.18f, 0.04f, 24), c[1], {0, 0.02f, 0});
    Part(t, "Pole", P::Cylinder(0.025f, 1.3f, 12), c[1], {0, 0.67f, 0});
    // The outline is given as radius and height. It starts and ends at radius 0, which closes the
    // shade below and above. The pole ends at 1.32, inside the shade that begins at 1.2.
    const std::array<glm::vec2, 4> shade{{{0, 0}, {0.26f, 0}, {0.15f, 0.32f}, {0, 0.32f}}};
    Part(t, "Shade", P::Lathe(shade, 28), c[0], {0, 1.2f, 0});
}

void GlobeLamp(eng::Transform& t, std::span<const glm::vec4> c) {
    Part(t, "Foot", P::Cylinder(0.16f, 0.05f, 24), c[1], {0, 0.025f, 0});
    Part(t, "Pole", P::Cylinder(0.02f, 1.1f, 12), c[1], {0, 0.57f, 0});
    Part(t, "Globe", P::Sphere(0.2f, 24, 16), c[0], {0, 1.28f, 0});
}

// A wall clock facing the room, its origin at its centre.
void RoundClock(eng::Transform& t, std::span<const glm::vec4> c) {
    // The quarter turn about x points the cylinder's flat side at the room. Each later part sits a
    // little further towards -z, so the face shows in front of the rim and the hands in front of
    // the face.
    Part(t, "Rim", P::Cylinder(0.27f, 0.05f, 32), c[0], {0, 0, 0}, {90, 0, 0});
    Part(t, "Face", P::Cylinder(0.22f, 0.05f, 32), c[1], {0, 0, -0.01f}, {90, 0, 0});
    Slab(t, "HourHand", {0.025f, 0.12f, 0.01f}, kInk, {0, 0.05f, -0.04f});
    Part(t, "MinuteHand", P::Box({0.018f, 0.17f, 0.01f}), kInk, {0.06f, -0.02f, -0.045f}, {0, 0, 110});
}

void SquareClock(eng::Transform& t, std::span<const glm::vec4> c) {
    Slab(t, "Case", {0.46f, 0.46f, 0.06f}, c[0], {0, 0, 0});
    Slab(t, "Face", {0.36f, 0.36f, 0.02f}, c[1], {0, 0, -0.035f});
    Slab(t, "HourHand", {0.025f, 0.1f, 0.01f}, kInk, {0, 0.04f, -0.05f});
    Part(t, "MinuteHand", P::Box({0.018f, 0.15f, 0.01f}), kInk, {0.05f, 0, -0.055f}, {0, 0, -60});
}

// A cushioned armchair facing the room.
void Armchair(eng::Transform& t, std::span<const glm::vec4> c) {
    Slab(t, "Base", {0.8f, 0.3f, 0.7f}, c[0], {0, 0.2f, 0});
    Slab(t, "Back", {0.8f, 0.6f, 0.18f}, c[0], {0, 0.55f, 0.27f});
    for (const float side : {-1.0f, 1.0f}) {
        Slab(t, "Arm", {0.14f, 0.28f, 0.7f}, Shade(c[0], 0.9f), {side * 0.37f, 0.48f, 0});
        Part(t, "Leg", P::Cylinder(0.03f, 0.06f, 8), kWood, {side * 0.32f, 0.03f, -0.28f});
    }
    // Its underside is at 0.35, the top of the base, and its width of 0.56 fits between the arms.
    Slab(t, "Cushion", {0.56f, 0.1f, 0.5f}, c[1], {0, 0.4f, -0.04f});
}

void Beanbag(eng::Transform& t, std::span<const glm::vec4> c) {
    // Flattening by 0.62 makes the half height about 0.26, equal to the centre's height, so the
    // bag just touches the floor.
    Part(t, "Bag", P::Sphere(0.42f, 24, 16), c[0], {0, 0.26f, 0}).transform().SetLocalScale({1.0f, 0.62f, 1.0f});
    Part(t, "Dent", P::Sphere(0.26f, 20, 12), c[1], {0, 0.42f, 0.06f}).transform().SetLocalScale({1.0f, 0.4f, 1.0f});
}

// A bookcase against a side wall: four shelves with rows of books.
void Bookshelf(eng::Transform& t, std::span<const glm::vec4> c) {
    const float width = 0.9f, depth = 0.3f, height = 1.5f;
    for (const float side : {-1.0f, 1.0f}) Slab(t, "Side", {0.04f, height, depth}, c[0], {side * width * 0.5f, height * 0.5f, 0});
    Slab(t, "Back", {width, height, 0.02f}, Shade(c[0], 0.85f), {0, height * 0.5f, depth * 0.5f});
    const std::array<glm::vec4, 3> books{c[1], Shade(c[1], 0.7f), glm::vec4(0.95f, 0.92f, 0.85f, 1)};
    for (int shelf = 0; shelf < 4; ++shelf) {
        const float y = 0.04f + 0.48f * static_cast<float>(shelf);
        Slab(t, "Shelf", {width, 0.04f, depth}, c[0], {0, y, 0});
        // The fourth board, at 1.48, is the top of the case and carries no books.
        if (shelf == 3) break;
        for (int b = 0; b < 6; ++b) {
            // The same remainder picks height and colour, and adding the shelf number shifts the
            // pattern from row to row. The tallest book is 0.34, under the 0.44 between boards.
            const float tall = 0.26f + 0.04f * static_cast<float>((b + shelf) % 3);
            Slab(t, "Book", {0.1f, tall, 0.2f}, books[static_cast<size_t>((b + shelf) % 3)],
                 {-0.33f + 0.12f * static_cast<float>(b), y + 0.02f + tall * 0.5f, 0});
        }
    }
}

// Hanging lamps: the origin is the ceiling point the cord hangs from.
void Pendant(eng::Transform& t, std::span<const glm::vec4> c) {
    Part(t, "Cord", P::Cylinder(0.012f, 0.9f, 8), kMetal, {0, -0.45f, 0});
    const std::array<glm::vec2, 4> shade{{{0, 0}, {0.3f, 0}, {0.08f, 0.26f}, {0, 0.26f}}};
    // The shade is 0.26 high, so its top is at -0.90, where the cord ends. The bulb reaches to
    // -1.22 and shows below the shade's foot.
    Part(t, "Shade", P::Lathe(shade, 32), c[0], {0, -1.16f, 0});
    Part(t, "Bulb", P::Sphere(0.07f, 16, 10), c[1], {0, -1.15f, 0});
}

void Lantern(eng::Transform& t, std::span<const glm::vec4> c) {
    Part(t, "Cord", P::Cylinder(0.012f, 0.8f, 8), kMetal, {0, -0.4f, 0});
    Part(t, "Paper", P::Sphere(0.28f, 24, 16), c[0], {0, -1.05f, 0});
    for (const float y : {-0.95f, -1.15f}) Part(t, "Rib", P::Torus(0.27f, 0.012f, 32, 6), c[1], {0, y, 0});
}

// The names are what the data file refers to, so renaming a row breaks entries that use it. The
// number must cover the highest index its builder reads: one that used c[2] would need 3.
constexpr std::array<DecorationModel, 13> kModels{{
    {"RectCarpet", 2, RectCarpet},
    {"RoundCarpet", 2, RoundCarpet},
    {"StripedCarpet", 2, StripedCarpet},
    {"Curtains", 2, Curtains},
    {"FloorLamp", 2, FloorLamp},
    {"GlobeLamp", 2, GlobeLamp},
    {"RoundClock", 2, RoundClock},
    {"SquareClock", 2, SquareClock},
    {"Armchair", 2, Armchair},
    {"Beanbag", 2, Beanbag},
    {"Bookshelf", 2, Bookshelf},
    {"Pendant", 2, Pendant},
    {"Lantern", 2, Lantern},
}};

}  // namespace

std::span<const DecorationModel> DecorationModels() { return kModels; }

// The name must match exactly. The result points into the constant table, so it stays valid and
// the caller does not own it.
const DecorationModel* FindDecorationModel(std::string_view name) {
    for (const DecorationModel& model : kModels)
        if (model.name == name) return &model;
    return nullptr;
}

}  // namespace room
