/*
 * Assembles the family room from flat-coloured primitives. BuildRoom puts up the shell first and
 * keeps the handles to its wall colours for the caller, then places the furniture against the same
 * floor height and back wall. Each piece hangs its parts on a pivot of its own, so it moves as a
 * whole when its one position changes.
 */
#include "content/home/Room.h"

#include <array>

#include "content/home/Parts.h"
#include "engine/render/Primitives.h"

namespace home {
namespace {

namespace P = eng::Primitives;

// Some colours are used more than once: kFrame also paints the cup, kLeaf the picture's hill,
// kCushion its sun, and kWood the table, the picture's frame and the plant stems.
constexpr glm::vec4 kFloor{0.80f, 0.62f, 0.44f, 1};
constexpr glm::vec4 kWall{0.98f, 0.88f, 0.74f, 1};
constexpr glm::vec4 kSideWall{0.95f, 0.82f, 0.68f, 1};
constexpr glm::vec4 kSkirting{1.0f, 0.97f, 0.92f, 1};
constexpr glm::vec4 kFrame{1.0f, 0.98f, 0.95f, 1};
constexpr glm::vec4 kSky{0.55f, 0.82f, 1.0f, 1};
constexpr glm::vec4 kSofa{0.36f, 0.62f, 0.66f, 1};
constexpr glm::vec4 kCushion{0.98f, 0.74f, 0.42f, 1};
constexpr glm::vec4 kWood{0.62f, 0.40f, 0.24f, 1};
constexpr glm::vec4 kPot{0.86f, 0.46f, 0.32f, 1};
constexpr glm::vec4 kLeaf{0.36f, 0.70f, 0.36f, 1};
constexpr glm::vec4 kRug{0.93f, 0.55f, 0.55f, 1};
constexpr glm::vec4 kRugBorder{1.0f, 0.86f, 0.60f, 1};

constexpr float kHalfWidth = 1.75f;  // side walls; the mother walks off through the right one
// The inner face of the back wall, which things on or near it are measured from. No wall is built
// at the kFrontZ end.
constexpr float kBackZ = 3.2f;
constexpr float kFrontZ = -4.0f;
constexpr float kWallHeight = 5.0f;

RoomWalls Walls(eng::Transform& room) {
    const float depth = kBackZ - kFrontZ;
    const float midZ = (kBackZ + kFrontZ) * 0.5f;
    const float midY = kFloorY + kWallHeight * 0.5f;
    // Slabs are placed by their centres, so half the thickness is taken off to bring the top to
    // kFloorY. The extra 0.2 of width carries the floor under both side walls: 3.7 in all, or 1.85
    // to each side, where their outer faces are.
    Slab(room, "Floor", {2 * kHalfWidth + 0.2f, 0.1f, depth}, kFloor, {0, kFloorY - 0.05f, midZ});
    eng::SceneObject& back = Slab(room, "BackWall", {2 * kHalfWidth + 0.2f, kWallHeight, 0.1f}, kWall, {0, midY, kBackZ + 0.05f});
    // One material replaces the two that Slab made, so a single change of colour through the
    // returned handle reaches both side walls.
    const eng::MaterialPtr sides = eng::Material::Make(kSideWall);
    for (const float side : {-1.0f, 1.0f})
        Slab(room, side < 0 ? "WallL" : "WallR", {0.1f, kWallHeight, depth}, kSideWall, {side * (kHalfWidth + 0.05f), midY, midZ})
            .GetComponent<eng::MeshRenderer>()
            ->SetMaterial(sides);
    Slab(room, "Skirting", {2 * kHalfWidth, 0.12f, 0.04f}, kSkirting, {0, kFloorY + 0.06f, kBackZ - 0.02f});
    // The back wall is handed out as its renderer, the sides as their shared material. The
    // renderer is there because Slab adds one to each box.
    return {back.GetComponent<eng::MeshRenderer>(), sides};
}

// A sky-coloured pane in a frame with a cross bar, on the back wall.
void Window(eng::Transform& room, glm::vec3 centre, glm::vec2 size) {
    // The room lies towards -z, so a smaller z is nearer the viewer. The pane's face is at -0.01,
    // the cross bars' at -0.04 and the side frames' at -0.05; the bottom piece reaches -0.12 and
    // sticks out like a sill.
    eng::SceneObject& window = Pivot(room, "Window", centre);
    eng::Transform& w = window.transform();
    const float bar = 0.07f;
    Slab(w, "Pane", {size.x, size.y, 0.02f}, kSky, {0, 0, 0});
    Slab(w, "FrameTop", {size.x + bar, bar, 0.06f}, kFrame, {0, size.y * 0.5f, -0.02f});
    Slab(w, "FrameBottom", {size.x + 3 * bar, bar * 1.4f, 0.14f}, kFrame, {0, -size.y * 0.5f, -0.05f});
    Slab(w, "FrameL", {bar, size.y, 0.06f}, kFrame, {-size.x * 0.5f, 0, -0.02f});
    Slab(w, "FrameR", {bar, size.y, 0.06f}, kFrame, {size.x * 0.5f, 0, -0.02f});
    Slab(w, "BarV", {bar * 0.6f, size.y, 0.04f}, kFrame, {0, 0, -0.02f});
    Slab(w, "BarH", {size.x, bar * 0.6f, 0.04f}, kFrame, {0, 0, -0.02f});
}

// A framed picture of hills under a sun, hung on the back wall.
void Picture(eng::Transform& room, glm::vec3 centre) {
    eng::Transform& p = Pivot(room, "Picture", centre).transform();
    // Each layer's face lies in front of the last, at -0.02, -0.035, -0.045 and -0.05. Faces at
    // equal depth would flicker.
    Slab(p, "Frame", {0.78f, 0.6f, 0.04f}, kWood, {0, 0, 0});
    Slab(p, "Sky", {0.66f, 0.48f, 0.02f}, kSky, {0, 0, -0.025f});
    Slab(p, "Hill", {0.66f, 0.2f, 0.02f}, kLeaf, {0, -0.14f, -0.035f});
    // A cylinder stands along y; the quarter turn about x points its flat face into the room.
    Part(p, "SunDisc", P::Cylinder(0.08f, 0.02f, 24), kCushion, {0.18f, 0.1f, -0.04f}, {90, 0, 0});
}

void Sofa(eng::Transform& room, glm::vec3 at) {
    eng::Transform& s = Pivot(room, "Sofa", at).transform();
    const float width = 1.6f;
    // Heights count up from the floor. The seat starts at 0.27, just inside the base that ends at
    // 0.28, so no gap shows.
    Slab(s, "Base", {width, 0.28f, 0.7f}, kSofa, {0, 0.14f, 0});
    Slab(s, "Seat", {width - 0.3f, 0.14f, 0.6f}, kSofa, {0, 0.34f, -0.03f});
    Slab(s, "Back", {width, 0.55f, 0.2f}, kSofa, {0, 0.55f, 0.28f});
    for (const float side : {-1.0f, 1.0f})
        Part(s, side < 0 ? "ArmL" : "ArmR", P::Capsule(0.12f, 0.7f), kSofa, {side * (width * 0.5f - 0.06f), 0.38f, 0},
             {90, 0, 0});
    Part(s, "Cushion", P::Box({0.36f, 0.32f, 0.1f}), kCushion, {-0.45f, 0.55f, 0.14f}, {-12, 0, 8});
}

void Table(eng::Transform& room, glm::vec3 at) {
    eng::Transform& t = Pivot(room, "Table", at).transform();
    // The top ends at 0.425, and the cup, 0.09 tall around 0.47, starts there. Changing the top's
    // height or thickness means moving the cup too.
    Part(t, "Top", P::Cylinder(0.38f, 0.05f, 32), kWood, {0, 0.4f, 0});
    Part(t, "Leg", P::Cylinder(0.05f, 0.38f, 12), kWood, {0, 0.19f, 0});
    Part(t, "Foot", P::Cylinder(0.2f, 0.03f, 24), kWood, {0, 0.015f, 0});
    Part(t, "Cup", P::Cylinder(0.05f, 0.09f, 16), kFrame, {0.12f, 0.47f, -0.05f});
}

// A terracotta pot (a lathe) with a bush of leaf balls.
void Plant(eng::Transform& room, const char* name, glm::vec3 at, float height) {
    eng::Transform& p = Pivot(room, name, at).transform();
    // Profile points are radius and height. Starting and ending at radius 0 closes the pot below
    // and above, with a flat top at 0.36 where the stem begins.
    const std::array<glm::vec2, 5> pot{{{0, 0}, {0.16f, 0}, {0.22f, 0.36f}, {0.19f, 0.36f}, {0, 0.36f}}};
    Part(p, "Pot", P::Lathe(pot, 24), kPot, {0, 0, 0});
    Part(p, "Stem", P::Cylinder(0.025f, height, 8), kWood, {0, 0.36f + height * 0.5f, 0});
    // Offsets from the top of the stem, with the ball's radius in w. The bush keeps its size
    // whatever the height: at 0.5 its middle ball sits at 0.86.
    const std::array<glm::vec4, 5> leaves{{{0, 0, 0, 0.26f}, {-0.16f, -0.14f, 0, 0.18f}, {0.17f, -0.1f, 0, 0.19f},
                                            {0.05f, 0.17f, -0.04f, 0.17f}, {-0.04f, -0.05f, -0.14f, 0.16f}}};
    for (const glm::vec4& leaf : leaves)
        Part(p, "Leaves", P::IcoSphere(leaf.w, 2), kLeaf, glm::vec3(leaf) + glm::vec3(0, 0.36f + height, 0));
}

// An oval rug with a lighter border.
void Rug(eng::Transform& room, glm::vec3 at) {
    eng::Transform& r = Pivot(room, "Rug", at).transform();
    // Flattens the round discs into ovals: the border's 1.35 radius becomes about 0.74 in depth.
    r.SetLocalScale({1.0f, 1.0f, 0.55f});
    Part(r, "Border", P::Cylinder(1.35f, 0.012f, 48), kRugBorder, {0, 0.006f, 0});
    // Raised by 0.006 so that its top clears the border's and only a rim of the border shows.
    Part(r, "Middle", P::Cylinder(1.18f, 0.012f, 48), kRug, {0, 0.012f, 0});
}

}  // namespace

RoomWalls BuildRoom(eng::Transform& room) {
    const RoomWalls walls = Walls(room);
    // Set 0.01 off the wall, half the pane's thickness, so the pane's back just touches it.
    Window(room, {-0.75f, kFloorY + 2.25f, kBackZ - 0.01f}, {1.0f, 1.1f});
    Picture(room, {0.85f, kFloorY + 2.1f, kBackZ - 0.03f});
    Sofa(room, {0.35f, kFloorY, kBackZ - 0.42f});
    Table(room, {-0.2f, kFloorY, 2.0f});
    // The outermost leaf ball reaches 1.4 + 0.16 + 0.18 = 1.74, just inside the side wall at 1.75.
    Plant(room, "PlantL", {-1.4f, kFloorY, kBackZ - 0.35f}, 0.5f);
    Plant(room, "PlantR", {1.42f, kFloorY, 2.2f}, 0.25f);
    Rug(room, {0, kFloorY, 1.5f});
    return walls;
}

}  // namespace home
