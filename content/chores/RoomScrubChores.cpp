// The mopped floor and the scrubbed washroom. Each layout is one dense painted mesh (a few
// thousand vertices, so progress moves by small steps) made of flat tiled pieces, with the
// furniture around it. The floor is seen from above and in front, the washroom wall face on;
// every piece that counts lies in the camera's picture, clear of the top of the screen.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "content/chores/PaintChoreParts.h"
#include "content/chores/RoomScrubChores.h"
#include "content/chores/RoamingProps.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "game/chores/roomscrub/FloorSystem.h"
#include "game/chores/roomscrub/WashroomSystem.h"

namespace content {
namespace {

// One flat piece of a painted surface: a plane `size` across, cut `cells` times, laid down by
// `place` (the plane lies in x z facing up before it).
struct Piece {
    glm::vec2 size;
    glm::ivec2 cells;
    glm::mat4 place;
};

constexpr float kTilesPerUnit = 4.0f;  // tiles a quarter of a unit across

glm::mat4 At(glm::vec3 position, float aboutX = 0.0f, float aboutY = 0.0f) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m = glm::rotate(m, glm::radians(aboutY), {0, 1, 0});
    return glm::rotate(m, glm::radians(aboutX), {1, 0, 0});
}

// The pieces in one mesh, all dirty. The tiles repeat at the same size on every piece.
eng::MeshPtr PiecesMesh(const char* name, const std::vector<Piece>& pieces) {
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->name = name;
    for (const Piece& piece : pieces) {
        const eng::MeshPtr plane = eng::Primitives::Plane(piece.size, piece.cells.x, piece.cells.y);
        const auto base = static_cast<uint32_t>(mesh->positions.size());
        for (size_t v = 0; v < plane->positions.size(); ++v) {
            mesh->positions.push_back(glm::vec3(piece.place * glm::vec4(plane->positions[v], 1.0f)));
            mesh->normals.push_back(glm::normalize(glm::vec3(piece.place * glm::vec4(plane->normals[v], 0.0f))));
            mesh->uvs.push_back(plane->uvs[v] * piece.size * kTilesPerUnit);
        }
        for (const uint32_t index : plane->indices) mesh->indices.push_back(base + index);
    }
    mesh->colors.assign(mesh->positions.size(), glm::vec4(0, 0, 0, 1));
    return mesh;
}

// One tile with its grout line, repeated; `checker` alternates it with a second colour.
std::shared_ptr<eng::Texture> Tiles(const char* name, glm::vec4 tile, glm::vec4 grout, glm::vec4 checker) {
    constexpr int kSize = 32;
    auto tex = eng::Texture::Make(name, 2 * kSize, 2 * kSize, tile);
    for (int y = 0; y < 2 * kSize; ++y)
        for (int x = 0; x < 2 * kSize; ++x) {
            const bool line = x % kSize < 2 || y % kSize < 2;
            const bool second = (x / kSize + y / kSize) % 2 == 1;
            tex->SetPixel(x, y, line ? grout : second ? checker : tile);
        }
    tex->repeat = true;
    return tex;
}

glm::vec4 Grimy(glm::vec4 c, glm::vec4 dirt) { return glm::vec4(glm::vec3(glm::mix(c, dirt, 0.65f)), 1.0f); }

struct TileLook {
    glm::vec4 tile, grout, checker, dirt;
};

eng::MeshRenderer& AddTiledSurface(eng::SceneObject& copy, const char* name, const std::vector<Piece>& pieces,
                                   const TileLook& look) {
    auto& obj = copy.scene().CreateObject(name, &copy.transform());
    eng::MeshRenderer& painted = AddPaintedModel(obj, PiecesMesh(name, pieces), look.dirt, look.tile);
    eng::Material& material = *painted.material();
    material.SetTexture("_TexA", Tiles("dirtyTiles", Grimy(look.tile, look.dirt), Grimy(look.grout, look.dirt),
                                       Grimy(look.checker, look.dirt)));
    material.SetTexture("_TexB", Tiles("cleanTiles", look.tile, look.grout, look.checker));
    return painted;
}

// A solid that stops the finger's ray: what it hides from the camera is not counted, nor
// scrubbed through it.
eng::MeshRenderer& AddBlocker(eng::SceneObject& parent, const char* name, glm::vec3 size, glm::vec4 color, glm::vec3 at) {
    eng::MeshRenderer& solid = AddSolid(parent, name, eng::Primitives::Box(size), color, at);
    solid.sceneObject().AddComponent<eng::BoxCollider>().SetSize(size);
    return solid;
}

// ---- The floor -----------------------------------------------------------------------------

constexpr glm::vec2 kFloorSize{3.0f, 4.2f};
constexpr glm::ivec2 kFloorCells{50, 70};  // 51 × 71 vertices
constexpr glm::vec4 kMud{0.36f, 0.27f, 0.17f, 1};
constexpr glm::vec4 kWood{0.55f, 0.36f, 0.2f, 1};
constexpr float kDogScale = 0.6f;

eng::MeshRenderer& FloorPiece(eng::SceneObject& copy, const TileLook& look) {
    return AddTiledSurface(copy, "Floor", {{kFloorSize, kFloorCells, glm::mat4(1.0f)}}, look);
}

// Four legs under a top, standing on the floor: what stands in the way of the mop.
void AddTable(eng::SceneObject& copy, glm::vec3 at, glm::vec2 top, float height, glm::vec4 color) {
    AddBlocker(copy, "TableTop", {top.x, 0.06f, top.y}, color, at + glm::vec3(0, height, 0));
    for (const float sx : {-1.0f, 1.0f})
        for (const float sz : {-1.0f, 1.0f})
            AddSolid(copy, "Leg", eng::Primitives::Cylinder(0.04f, height, 10), color,
                     at + glm::vec3(sx * (0.5f * top.x - 0.06f), 0.5f * height, sz * (0.5f * top.y - 0.06f)));
}

// A kitchen: cream and terracotta checks, the table at the back.
eng::MeshRenderer& KitchenFloor(eng::SceneObject& copy) {
    eng::MeshRenderer& floor = FloorPiece(copy, {{0.95f, 0.9f, 0.8f, 1}, {0.7f, 0.66f, 0.6f, 1}, {0.8f, 0.45f, 0.3f, 1}, kMud});
    AddTable(copy, {0.6f, 0, 1.6f}, {1.0f, 0.7f}, 0.55f, kWood);
    return floor;
}

// A hallway: blue and white tiles, a runner rug along the right edge.
eng::MeshRenderer& HallFloor(eng::SceneObject& copy) {
    eng::MeshRenderer& floor = FloorPiece(copy, {{0.9f, 0.93f, 0.97f, 1}, {0.6f, 0.65f, 0.7f, 1}, {0.45f, 0.6f, 0.85f, 1}, kMud});
    AddBlocker(copy, "Rug", {0.5f, 0.02f, 2.6f}, {0.7f, 0.2f, 0.25f, 1}, {1.3f, 0.01f, 0.4f});
    AddSolid(copy, "RugFringe", eng::Primitives::Box({0.04f, 0.021f, 2.6f}), {0.95f, 0.85f, 0.6f, 1}, {1.03f, 0.011f, 0.4f});
    return floor;
}

// A living room: grey stone, the sofa's legs and a rug's edge at the back.
eng::MeshRenderer& LivingFloor(eng::SceneObject& copy) {
    eng::MeshRenderer& floor = FloorPiece(copy, {{0.8f, 0.8f, 0.78f, 1}, {0.5f, 0.5f, 0.5f, 1}, {0.68f, 0.68f, 0.66f, 1}, kMud});
    AddBlocker(copy, "Sofa", {2.0f, 0.45f, 0.7f}, {0.3f, 0.45f, 0.55f, 1}, {-0.2f, 0.4f, 2.0f});
    for (const float x : {-1.1f, 0.7f})
        AddSolid(copy, "SofaLeg", eng::Primitives::Cylinder(0.04f, 0.18f, 10), kWood, {x, 0.09f, 1.75f});
    AddBlocker(copy, "Rug", {1.6f, 0.02f, 0.5f}, {0.85f, 0.7f, 0.35f, 1}, {-0.2f, 0.01f, 1.45f});
    return floor;
}

// A mop: a head of strings on a stick that leans back, away from the camera.
void AddMop(eng::SceneObject& mop, glm::vec4 head, glm::vec4 stick, bool upgraded) {
    constexpr float kLean = 25.0f;
    constexpr float kStick = 1.5f;
    const glm::vec3 up = glm::vec3(glm::rotate(glm::mat4(1.0f), glm::radians(kLean), {1, 0, 0}) * glm::vec4(0, 1, 0, 0));
    AddSolid(mop, "Stick", eng::Primitives::Cylinder(upgraded ? 0.035f : 0.03f, kStick, 10), stick,
             up * (0.5f * kStick + 0.08f), {kLean, 0, 0});
    if (upgraded) {
        // A wide flat microfibre pad on a swivel, with a grip.
        AddSolid(mop, "Pad", eng::Primitives::Box({0.62f, 0.05f, 0.3f}, 2), head, {0, 0.03f, 0});
        AddSolid(mop, "Frame", eng::Primitives::Box({0.64f, 0.03f, 0.08f}), {0.8f, 0.82f, 0.86f, 1}, {0, 0.07f, 0});
        AddSolid(mop, "Grip", eng::Primitives::Cylinder(0.05f, 0.3f, 10), {0.98f, 0.8f, 0.1f, 1}, up * (kStick - 0.1f), {kLean, 0, 0});
        return;
    }
    AddSolid(mop, "Strings", eng::Primitives::Cylinder(0.28f, 0.1f, 16), head, {0, 0.05f, 0});
    AddSolid(mop, "Cap", eng::Primitives::Cylinder(0.07f, 0.08f, 10), {0.3f, 0.3f, 0.3f, 1}, {0, 0.13f, 0});
}

// ---- The washroom --------------------------------------------------------------------------

constexpr float kWallWidth = 1.8f;
constexpr float kTubTop = 0.55f;
constexpr glm::vec4 kScum{0.42f, 0.4f, 0.3f, 1};
constexpr glm::vec4 kEnamel{0.97f, 0.97f, 0.96f, 1};
constexpr float kWall = -90.0f;  // about x: a piece facing the camera, which looks along +z
constexpr float kDuckScale = 0.22f;
constexpr float kRimZ = -0.39f;  // the middle of a tub's rim

// The tiled wall from `from` up to `to`, facing the camera.
Piece WallPiece(float from, float to, int cellsPerUnit) {
    const float h = to - from;
    return {{kWallWidth, h}, {static_cast<int>(kWallWidth * static_cast<float>(cellsPerUnit)), static_cast<int>(h * static_cast<float>(cellsPerUnit))},
            At({0, from + 0.5f * h, 0}, kWall)};
}

// A tub along the wall: its front panel and its rim, scrubbed with the wall; its inside.
void AddTub(eng::SceneObject& copy, std::vector<Piece>& pieces, float x, float width) {
    const float front = -0.45f;
    pieces.push_back({{width, kTubTop - 0.05f}, {static_cast<int>(width * 22), 11}, At({x, 0.5f * (kTubTop + 0.05f), front}, kWall)});
    pieces.push_back({{width, 0.12f}, {static_cast<int>(width * 22), 3}, At({x, kTubTop, front + 0.06f})});
    AddBlocker(copy, "TubInside", {width - 0.1f, 0.02f, 0.55f}, {0.85f, 0.9f, 0.95f, 1}, {x, kTubTop - 0.12f, -0.24f});
    AddSolid(copy, "Tap", eng::Primitives::Cylinder(0.03f, 0.2f, 8), {0.8f, 0.82f, 0.86f, 1}, {x, kTubTop + 0.25f, -0.06f},
             {90, 0, 0});
}

// The rubber duck paddles along a ledge (x across, z deep, at the ledge's top); it may hide the key.
void AddDuck(eng::SceneObject& copy, glm::vec3 ledge, glm::vec2 size) {
    roaming::AddRoamingProp(copy, ledge, size, roaming::Look::Duck, kDuckScale, true);
}

// A basin on a cabinet: the counter and the cabinet's doors are scrubbed.
void AddBasin(eng::SceneObject& copy, std::vector<Piece>& pieces, float x) {
    const float top = 0.8f;
    pieces.push_back({{0.6f, top - 0.05f}, {14, 16}, At({x, 0.5f * (top + 0.05f), -0.4f}, kWall)});
    pieces.push_back({{0.6f, 0.4f}, {14, 9}, At({x, top, -0.2f})});
    AddSolid(copy, "Bowl", eng::Primitives::Cylinder(0.18f, 0.08f, 16), kEnamel, {x, top + 0.04f, -0.22f})
        .sceneObject()
        .AddComponent<eng::BoxCollider>()
        .SetSize({0.36f, 0.08f, 0.36f});
    AddSolid(copy, "BasinTap", eng::Primitives::Cylinder(0.025f, 0.18f, 8), {0.8f, 0.82f, 0.86f, 1}, {x, top + 0.12f, -0.05f});
}

// Layout 0: a tub across the wall under white tiles.
eng::MeshRenderer& TubWashroom(eng::SceneObject& copy) {
    std::vector<Piece> pieces{WallPiece(kTubTop + 0.02f, 2.0f, 26)};
    AddTub(copy, pieces, 0.0f, kWallWidth - 0.2f);
    AddDuck(copy, {0, kTubTop, kRimZ}, {kWallWidth - 0.6f, 0.02f});
    return AddTiledSurface(copy, "Washroom", pieces, {kEnamel, {0.75f, 0.75f, 0.78f, 1}, {0.9f, 0.92f, 0.95f, 1}, kScum});
}

// Layout 1: a basin on its cabinet at the right, blue tiles above and beside it.
eng::MeshRenderer& BasinWashroom(eng::SceneObject& copy) {
    std::vector<Piece> pieces{WallPiece(0.05f, 2.0f, 24)};
    AddBasin(copy, pieces, 0.45f);
    AddDuck(copy, {0.45f, 0.8f, -0.12f}, {0.35f, 0.05f});
    AddBlocker(copy, "Mirror", {0.5f, 0.6f, 0.02f}, {0.75f, 0.85f, 0.9f, 1}, {0.45f, 1.55f, -0.02f});
    return AddTiledSurface(copy, "Washroom", pieces, {{0.6f, 0.78f, 0.92f, 1}, {0.9f, 0.9f, 0.92f, 1}, {0.75f, 0.87f, 0.97f, 1}, kScum});
}

// Layout 2: a short tub and a basin side by side under green tiles, more finely cut.
eng::MeshRenderer& TubAndBasinWashroom(eng::SceneObject& copy) {
    std::vector<Piece> pieces{WallPiece(kTubTop + 0.02f, 2.0f, 32)};
    AddTub(copy, pieces, -0.4f, 1.0f);
    AddBasin(copy, pieces, 0.55f);
    AddDuck(copy, {-0.4f, kTubTop, kRimZ}, {0.6f, 0.02f});
    return AddTiledSurface(copy, "Washroom", pieces, {{0.72f, 0.88f, 0.76f, 1}, {0.92f, 0.95f, 0.92f, 1}, {0.85f, 0.95f, 0.87f, 1}, kScum});
}

// A scrubbing brush: a block of bristles facing the wall, its handle coming back and down
// toward the camera.
void AddScrubBrush(eng::SceneObject& brush, bool upgraded) {
    const glm::vec4 body = upgraded ? glm::vec4(0.15f, 0.45f, 0.85f, 1) : glm::vec4(0.9f, 0.55f, 0.15f, 1);
    const glm::vec4 bristles = upgraded ? glm::vec4(0.95f, 0.95f, 1.0f, 1) : glm::vec4(0.95f, 0.85f, 0.55f, 1);
    if (upgraded) {
        // A round power scrubber: a spinning disc head and a chrome handle.
        AddSolid(brush, "Disc", eng::Primitives::Cylinder(0.16f, 0.06f, 18), bristles, {0, 0, 0.46f}, {90, 0, 0});
        AddSolid(brush, "Head", eng::Primitives::Cylinder(0.13f, 0.08f, 18), body, {0, 0, 0.39f}, {90, 0, 0});
        AddSolid(brush, "Handle", eng::Primitives::Cylinder(0.035f, 0.6f, 10), {0.8f, 0.82f, 0.86f, 1}, {0, -0.22f, 0.12f}, {-50, 0, 0});
        return;
    }
    AddSolid(brush, "Bristles", eng::Primitives::Box({0.26f, 0.12f, 0.05f}), bristles, {0, 0, 0.47f});
    AddSolid(brush, "Block", eng::Primitives::Box({0.28f, 0.14f, 0.06f}), body, {0, 0, 0.42f});
    AddSolid(brush, "Handle", eng::Primitives::Cylinder(0.03f, 0.6f, 10), body, {0, -0.22f, 0.15f}, {-50, 0, 0});
}

}  // namespace

void BuildFloorChore(eng::SceneObject& root) {
    eng::Scene& scene = root.scene();
    auto& choreObj = scene.CreateObject("Chore", &root.transform());
    choreObj.SetActive(false);  // nothing runs before StartGame
    auto& chore = choreObj.AddComponent<FloorSystem>();

    auto& view = scene.CreateObject("View", &choreObj.transform());
    const float back = 0.5f * kFloorSize.y;
    AddSolid(view, "BackWall", eng::Primitives::Box({kFloorSize.x + 0.4f, 2.4f, 0.1f}), {0.93f, 0.88f, 0.78f, 1}, {0, 1.2f, back + 0.05f});
    for (const float side : {-1.0f, 1.0f})
        AddSolid(view, "SideWall", eng::Primitives::Box({0.1f, 2.4f, kFloorSize.y}), {0.9f, 0.84f, 0.74f, 1},
                 {side * (0.5f * kFloorSize.x + 0.15f), 1.2f, 0});
    AddSolid(view, "Skirting", eng::Primitives::Box({kFloorSize.x, 0.1f, 0.03f}), {1, 1, 1, 1}, {0, 0.05f, back - 0.01f});
    // The family dog lies at the back, left of the middle; it may hide the key.
    roaming::AddDog(view, {-0.7f, 0, 1.0f}, {1.0f, 0.9f}, kDogScale, true);
    auto& level = scene.CreateObject("Level", &view.transform());
    chore.levelP = &level;
    chore.FloorTemplates = {KitchenFloor, HallFloor, LivingFloor};

    // Both mops rest at the near right corner; the one shown is the one that moves.
    const glm::vec3 rest{1.0f, 0.0f, -1.7f};
    auto& plain = scene.CreateObject("Mop", &view.transform());
    plain.transform().SetLocalPosition(rest);
    AddMop(plain, {0.92f, 0.9f, 0.82f, 1}, {0.2f, 0.55f, 0.3f, 1}, false);
    auto& better = scene.CreateObject("Upgraded", &view.transform());
    better.transform().SetLocalPosition(rest);
    AddMop(better, {0.72f, 0.25f, 0.8f, 1}, {0.85f, 0.87f, 0.9f, 1}, true);
    better.SetActive(false);
    chore.myDefaultItem = &plain;
    chore.myUpgradedItem = &better;
    chore.brushHandle = &plain;

    // Flat on the floor, as wide as the mop's head.
    chore.detect = &AddBrushVolume(choreObj, rest, {0.6f, 0.3f, 0.5f});
    chore.view = &view;
    chore.camSpot = &AddCamSpot(choreObj, {0, 5.6f, -3.1f}, {0, 0, 0.1f});
    chore.camFOV = 55.0f;
    chore.MyCamAndLightProperties.dirEuler = {55, 20, 0};
    chore.hand = {.spot = &AddHandSpot(view, {0, 0, -0.6f}), .MinusLimit = -200.0f, .MaxLimit = 200.0f};
}

void BuildWashroomChore(eng::SceneObject& root) {
    eng::Scene& scene = root.scene();
    auto& choreObj = scene.CreateObject("Chore", &root.transform());
    choreObj.SetActive(false);  // nothing runs before StartGame
    auto& chore = choreObj.AddComponent<WashroomSystem>();

    auto& view = scene.CreateObject("View", &choreObj.transform());
    AddSolid(view, "Floor", eng::Primitives::Box({kWallWidth + 0.6f, 0.05f, 2.0f}), {0.55f, 0.5f, 0.48f, 1}, {0, -0.025f, -0.8f});
    AddSolid(view, "WallAbove", eng::Primitives::Box({kWallWidth + 0.6f, 1.2f, 0.05f}), {0.86f, 0.8f, 0.72f, 1}, {0, 2.6f, 0.03f});
    AddSolid(view, "Back", eng::Primitives::Box({kWallWidth + 0.6f, 2.0f, 0.05f}), {0.5f, 0.5f, 0.52f, 1}, {0, 1.0f, 0.06f});
    for (const float side : {-1.0f, 1.0f})
        AddSolid(view, "SideWall", eng::Primitives::Box({0.05f, 3.2f, 2.0f}), {0.92f, 0.9f, 0.85f, 1},
                 {side * (0.5f * kWallWidth + 0.03f), 1.6f, -0.8f});
    auto& level = scene.CreateObject("Level", &view.transform());
    chore.levelP = &level;
    chore.washroomTemplates = {TubWashroom, BasinWashroom, TubAndBasinWashroom};

    // The brush waits low at the right, off the wall.
    const glm::vec3 rest{0.55f, 0.35f, -1.0f};
    auto& brush = scene.CreateObject("Brush", &view.transform());
    brush.transform().SetLocalPosition(rest);
    AddToolLooks(
        brush, chore, [](eng::SceneObject& plain) { AddScrubBrush(plain, false); },
        [](eng::SceneObject& better) { AddScrubBrush(better, true); });
    chore.brushHandle = &brush;

    chore.detect = &AddBrushVolume(choreObj, rest, {0.28f, 0.2f, 0.28f});
    chore.view = &view;
    chore.camSpot = &AddCamSpot(choreObj, {0, 1.15f, -3.4f}, {0, 1.1f, 0});
    chore.camFOV = 58.0f;
    chore.MyCamAndLightProperties.dirEuler = {35, 15, 0};
    chore.hand = {.spot = &AddHandSpot(view, {0, 1.2f, 0}), .MinusLimit = -180.0f, .MaxLimit = 180.0f};
}

}  // namespace content
