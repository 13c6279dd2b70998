// The lawn strewn with autumn leaves, a leaf pile and a garden bin at its far side, and the
// rake; the pool with its tiled rim, a ladder and a rubber ring, leaves floating on the water,
// and the skimming net. Each set has a few layouts of leaves; every leaf is a flat oval with a
// collider tagged "leaf", a child of its layout's first child.
#include "content/chores/RakePoolChores.h"

#include <array>
#include <cmath>
#include <cstdint>

#include <glm/gtx/quaternion.hpp>

#include "content/chores/PaintChoreParts.h"
#include "content/keys/KeyHider.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "game/chores/rake/AnimateRake.h"
#include "game/chores/rake/RakeLeaveSystem.h"
#include "game/chores/rake/SwimmingPoolSys.h"
#include "game/chores/rake/lightMovement.h"

namespace content {
namespace {

constexpr std::array<glm::vec4, 5> kAutumn{{{0.85f, 0.35f, 0.08f, 1},
                                            {0.92f, 0.62f, 0.12f, 1},
                                            {0.7f, 0.16f, 0.08f, 1},
                                            {0.55f, 0.33f, 0.14f, 1},
                                            {0.95f, 0.8f, 0.25f, 1}}};

// The same scatter on every build: a small hash of the layout and the leaf's number.
float Scatter(uint32_t layout, uint32_t n, uint32_t salt) {
    uint32_t h = layout * 0x9E3779B1u ^ n * 0x85EBCA77u ^ salt * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return static_cast<float>(h & 0xFFFFu) / 65535.0f;
}

// A cylinder from `a` to `b` in the parent's space.
void AddRod(eng::SceneObject& parent, const char* name, glm::vec3 a, glm::vec3 b, float radius, glm::vec4 color) {
    const glm::vec3 along = b - a;
    const glm::quat turn = glm::rotation(glm::vec3(0, 1, 0), glm::normalize(along));
    AddSolid(parent, name, eng::Primitives::Cylinder(radius, glm::length(along), 10), color, 0.5f * (a + b),
             eng::Transform::QuatToEuler(turn));
}

// One leaf's shape, shared by every leaf: a flat oval drawn to a point at both ends, its tip
// curling up a little, about a unit long along x.
eng::MeshPtr LeafShape() {
    static const eng::MeshPtr shape = [] {
        eng::MeshPtr mesh = eng::Primitives::Sphere(0.5f, 12, 6);
        for (glm::vec3& p : mesh->positions) {
            const float along = 2.0f * p.x;  // -1 stalk to 1 tip
            p.z *= 0.75f * (1.0f - 0.45f * std::abs(along));
            p.y = 0.1f * p.y + 0.06f * along * along;
        }
        mesh->normals.clear();  // recomputed from the flattened triangles
        mesh->CompleteStreams();
        mesh->GeometryChanged();
        return mesh;
    }();
    return shape;
}

// A leaf lying flat, turned by `yaw`, easy to catch: its collider is wider than its look.
eng::SceneObject& AddLeaf(eng::SceneObject& leaves, int n, glm::vec3 at, float yaw, glm::vec4 color, float size) {
    auto& leaf = leaves.scene().CreateObject("G-" + std::to_string(n), &leaves.transform());
    leaf.SetTag(LeafCollectChore::kLeafTag);
    leaf.transform().SetLocalPosition(at);
    leaf.transform().SetLocalEulerAngles({0, yaw, 0});
    leaf.transform().SetLocalScale(glm::vec3(size));
    leaf.AddComponent<eng::MeshRenderer>(LeafShape(), eng::Material::Make(color));
    leaf.AddComponent<eng::BoxCollider>().SetSize({1.3f, 0.4f, 1.3f});
    return leaf;
}

// ---- The lawn ----

constexpr glm::vec2 kLawn{2.2f, 3.0f};  // across, deep
constexpr float kLawnNearZ = -1.1f;
constexpr float kLeafSize = 0.13f;

// Where leaf n of a lawn layout lies: spread over the lawn, or gathered in drifts.
glm::vec2 LawnSpot(uint32_t layout, uint32_t n) {
    const float u = Scatter(layout, n, 1), v = Scatter(layout, n, 2);
    constexpr glm::vec2 kMargin{0.2f, 0.25f};
    const glm::vec2 lo{-0.5f * kLawn.x + kMargin.x, kLawnNearZ + 0.45f}, hi{0.5f * kLawn.x - kMargin.x, kLawnNearZ + kLawn.y - 0.7f};
    if (layout == 0) return lo + (hi - lo) * glm::vec2(u, v);
    // Drifts: three heaps blown together, each a loose disc.
    static constexpr std::array<std::array<glm::vec2, 3>, 2> kDrifts{{{{{-0.45f, 0.0f}, {0.4f, 0.55f}, {-0.1f, 1.2f}}},
                                                                      {{{0.45f, -0.1f}, {-0.4f, 0.5f}, {0.3f, 1.25f}}}}};
    const glm::vec2 middle = kDrifts[layout - 1][n % 3];
    const float angle = 6.2831853f * u, r = 0.5f * std::sqrt(v);
    return glm::clamp(middle + r * glm::vec2(std::cos(angle), std::sin(angle)), lo, hi);
}

template <uint32_t Layout>
eng::SceneObject& LawnLayout(eng::SceneObject& parent) {
    constexpr int kLeaves = 80;
    auto& copy = parent.scene().CreateObject("Layout", &parent.transform());
    auto& leaves = parent.scene().CreateObject("Leaves", &copy.transform());
    for (int n = 0; n < kLeaves; ++n) {
        const auto i = static_cast<uint32_t>(n);
        const glm::vec2 at = LawnSpot(Layout, i);
        const float yaw = 180.0f * Scatter(Layout, i, 3) * (n % 2 == 0 ? 1.0f : -1.0f);
        AddLeaf(leaves, n, {at.x, 0.012f + 0.004f * static_cast<float>(n % 3), at.y}, yaw,
                kAutumn[i % kAutumn.size()], kLeafSize * (0.85f + 0.3f * Scatter(Layout, i, 4)));
    }
    return copy;
}

void RakeLook(eng::SceneObject& item, glm::vec4 wood, glm::vec4 metal) {
    // The pivot stands 0.5 nearer than the tines and 0.35 above the grass.
    constexpr glm::vec3 kHead{0, -0.3f, 0.5f};
    // A leaf rake's fan: springy tines spreading forward from the handle's foot to a cross bar.
    AddSolid(item, "Bar", eng::Primitives::Box({0.46f, 0.02f, 0.03f}), metal, kHead + glm::vec3(0, -0.03f, 0.1f));
    for (int t = -5; t <= 5; ++t)
        AddRod(item, "Tine", kHead + glm::vec3(0.012f * static_cast<float>(t), 0.0f, -0.08f),
               kHead + glm::vec3(0.042f * static_cast<float>(t), -0.035f, 0.12f), 0.007f, metal);
    AddRod(item, "Handle", kHead + glm::vec3(0, 0.01f, -0.02f), {0, 0.45f, -0.75f}, 0.018f, wood);
}

}  // namespace

void BuildRakeChore(eng::SceneObject& root) {
    eng::Scene& scene = root.scene();
    auto& choreObj = scene.CreateObject("Chore", &root.transform());
    choreObj.SetActive(false);  // nothing runs before StartGame
    auto& chore = choreObj.AddComponent<RakeLeaveSystem>();
    auto& view = scene.CreateObject("View", &choreObj.transform());
    chore.view = &view;

    auto& lawn = AddSolid(view, "Lawn", eng::Primitives::Box({kLawn.x, 0.1f, kLawn.y}), {0.36f, 0.62f, 0.26f, 1},
                          {0, -0.05f, kLawnNearZ + 0.5f * kLawn.y});
    lawn.sceneObject().AddComponent<eng::BoxCollider>().SetSize({kLawn.x, 0.1f, kLawn.y});
    for (int s = 0; s < 5; ++s)  // mown stripes
        AddSolid(view, "Stripe", eng::Primitives::Box({0.44f * 0.5f, 0.004f, kLawn.y}), {0.31f, 0.56f, 0.22f, 1},
                 {-0.88f + 0.44f * static_cast<float>(s), 0.001f, kLawnNearZ + 0.5f * kLawn.y});
    const float farZ = kLawnNearZ + kLawn.y;
    for (int post = 0; post <= 10; ++post)  // the fence along the far side
        AddSolid(view, "Picket", eng::Primitives::Box({0.09f, 0.5f, 0.03f}), {0.93f, 0.9f, 0.82f, 1},
                 {-1.05f + 0.21f * static_cast<float>(post), 0.25f, farZ - 0.05f});
    AddSolid(view, "Rail", eng::Primitives::Box({kLawn.x, 0.05f, 0.03f}), {0.93f, 0.9f, 0.82f, 1}, {0, 0.35f, farZ - 0.07f});
    // The leaf pile the rake takes them to, and a garden bin that may hide a key.
    auto& pile = AddSolid(view, "LeafPile", eng::Primitives::Sphere(0.5f, 16, 10), kAutumn[0], {0.7f, 0.0f, farZ - 0.35f});
    pile.transform().SetLocalScale({0.55f, 0.3f, 0.4f});
    for (int i = 0; i < 6; ++i)
        AddSolid(view, "PileLeaf", eng::Primitives::Sphere(0.5f, 8, 5), kAutumn[static_cast<size_t>(i) % kAutumn.size()],
                 {0.55f + 0.06f * static_cast<float>(i), 0.1f + 0.01f * static_cast<float>(i % 2), farZ - 0.4f + 0.03f * static_cast<float>(i % 3)})
            .transform()
            .SetLocalScale({0.1f, 0.012f, 0.07f});
    auto& bin = AddSolid(view, "GardenBin", eng::Primitives::Cylinder(0.16f, 0.4f, 20), {0.2f, 0.45f, 0.25f, 1},
                         {-0.75f, 0.2f, farZ - 0.35f});
    AddSolid(bin.sceneObject(), "Lid", eng::Primitives::Cylinder(0.175f, 0.04f, 20), {0.15f, 0.35f, 0.2f, 1}, {0, 0.22f, 0});
    keys::HideKey(bin.sceneObject(), 0.2f);

    auto& layouts = scene.CreateObject("Layouts", &view.transform());
    chore.levelp = &layouts;
    chore.leavesTemplates = {LawnLayout<0>, LawnLayout<1>, LawnLayout<2>};

    // The rake rests at the near right corner; the plain one, or the upgraded one with a red
    // handle and brass tines.
    auto& rake = scene.CreateObject("Rake", &view.transform());
    rake.transform().SetLocalPosition({0.55f, 0.35f, kLawnNearZ + 0.05f});
    chore.Rake = &rake;
    const auto look = [](eng::SceneObject& obj, glm::vec4 wood, glm::vec4 metal) {
        RakeLook(obj, wood, metal);
        auto& anim = obj.AddComponent<AnimateRake>();
        anim.IsRotateX = true;
        anim.RotateX = -18.0f;  // the tines lift and come down again
    };
    AddToolLooks(
        rake, chore, [&](eng::SceneObject& plain) { look(plain, {0.62f, 0.42f, 0.22f, 1}, {0.55f, 0.57f, 0.6f, 1}); },
        [&](eng::SceneObject& won) { look(won, {0.8f, 0.15f, 0.12f, 1}, {0.95f, 0.75f, 0.3f, 1}); });
    chore.myAnim = chore.myDefaultItem->GetComponent<AnimateRake>();

    auto& fly = scene.CreateObject("FlyingLeaves", &rake.transform());
    fly.transform().SetLocalPosition({0, -0.3f, 0.55f});
    auto& bits = fly.AddComponent<eng::ParticleSystem>();
    bits.playOnAwake = false;
    bits.rateOverTime = 30.0f;
    bits.shape = eng::ParticleShape::Sphere;
    bits.radius = 0.12f;
    bits.startSpeed = {0.3f, 0.8f};
    bits.startLifetime = {0.4f, 0.8f};
    bits.startSize = {0.02f, 0.045f};
    bits.startColor = {kAutumn[0], kAutumn[1]};
    bits.gravityModifier = 0.3f;
    chore.leaves = &bits;

    auto& sparkle = scene.CreateObject("Shines", &view.transform());
    sparkle.transform().SetLocalPosition({0, 0.3f, 0.4f});
    auto& shines = sparkle.AddComponent<eng::ParticleSystem>();
    shines.playOnAwake = false;
    shines.looping = false;
    shines.rateOverTime = 0.0f;
    shines.bursts = {{0.0f, 40}};
    shines.shape = eng::ParticleShape::Sphere;
    shines.radius = 1.0f;
    shines.startSpeed = {0.2f, 0.6f};
    shines.startLifetime = {0.5f, 1.0f};
    shines.startSize = {0.03f, 0.07f};
    shines.startColor = {{1, 1, 0.8f, 1}, {1, 0.9f, 0.5f, 1}};
    shines.additive = true;
    chore.shines = &shines;

    chore.hand = {.spot = &AddHandSpot(view, {0, 0, 0.3f}), .MinusLimit = -220.0f, .MaxLimit = 220.0f};
    chore.camSpot = &AddCamSpot(choreObj, {0, 2.9f, -2.6f}, {0, 0, 0.45f});
    chore.camFOV = 52.0f;
    chore.MyCamAndLightProperties.dirEuler = {55, 25, 0};
}

// ---- The pool ----

constexpr glm::vec2 kWater{1.1f, 1.9f};  // across, long
constexpr float kWaterNearZ = -0.75f;
constexpr float kWaterY = -0.005f;  // the leaves float on it

namespace {

template <uint32_t Layout>
eng::SceneObject& PoolLayout(eng::SceneObject& parent) {
    constexpr int kLeaves = 30;
    auto& copy = parent.scene().CreateObject("Layout", &parent.transform());
    auto& leaves = parent.scene().CreateObject("Leaves", &copy.transform());
    constexpr glm::vec2 kMargin{0.12f, 0.15f};
    for (int n = 0; n < kLeaves; ++n) {
        const auto i = static_cast<uint32_t>(n);
        float u = Scatter(Layout + 7, i, 1), v = Scatter(Layout + 7, i, 2);
        if (Layout == 1) v = 0.5f + 0.5f * v;  // blown to the far end
        const glm::vec2 at{-0.5f * kWater.x + kMargin.x + (kWater.x - 2 * kMargin.x) * u,
                           kWaterNearZ + 0.32f + (kWater.y - 0.32f - kMargin.y) * v};
        auto& leaf = AddLeaf(leaves, n, {at.x, 0.015f, at.y}, 180.0f * Scatter(Layout + 7, i, 3),
                             kAutumn[i % kAutumn.size()], 0.1f);
        auto& bob = leaf.AddComponent<lightMovement>();
        bob.speed = 0.01f + 0.01f * Scatter(Layout + 7, i, 4);
        bob.v1 = 0.05f;
        bob.v2 = 1.6f;
    }
    return copy;
}

void NetLook(eng::SceneObject& net) {
    auto& bag = net.scene().CreateObject("Bag", &net.transform());  // the first child: caught leaves land here
    bag.transform().SetLocalPosition({0, -0.14f, 0});
    constexpr glm::vec4 kFrame{0.95f, 0.55f, 0.1f, 1};
    AddSolid(net, "Hoop", eng::Primitives::Torus(0.24f, 0.012f, 32, 6), kFrame, {0, -0.12f, 0});
    auto& mesh = AddSolid(net, "Mesh", eng::Primitives::Sphere(0.23f, 20, 10), {0.9f, 0.95f, 1.0f, 0.45f}, {0, -0.15f, 0});
    mesh.transform().SetLocalScale({1, 0.45f, 1});
    mesh.material()->transparent = true;
    AddRod(net, "Pole", {0, -0.12f, -0.24f}, {0.15f, 0.5f, -1.3f}, 0.015f, {0.75f, 0.78f, 0.82f, 1});
}

}  // namespace

void BuildPoolChore(eng::SceneObject& root) {
    eng::Scene& scene = root.scene();
    auto& choreObj = scene.CreateObject("Chore", &root.transform());
    choreObj.SetActive(false);  // nothing runs before StartGame
    auto& chore = choreObj.AddComponent<SwimmingPoolSys>();
    auto& view = scene.CreateObject("View", &choreObj.transform());
    chore.view = &view;

    const float midZ = kWaterNearZ + 0.5f * kWater.y;
    constexpr float kDeckY = 0.06f;
    // The water, then the deck round it: a slab either side and at each end.
    auto& water = AddSolid(view, "Water", eng::Primitives::Box({kWater.x, 0.3f, kWater.y}), {0.25f, 0.65f, 0.85f, 1},
                           {0, kWaterY - 0.15f, midZ});
    water.sceneObject().AddComponent<eng::BoxCollider>().SetSize({kWater.x, 0.3f, kWater.y});
    constexpr glm::vec4 kStone{0.72f, 0.66f, 0.58f, 1}, kTile{0.92f, 0.96f, 1.0f, 1}, kTileDark{0.3f, 0.5f, 0.75f, 1};
    const float side = 0.5f, sideX = 0.5f * (kWater.x + side);
    for (const float x : {-sideX, sideX})
        AddSolid(view, "Deck", eng::Primitives::Box({side, 0.12f, kWater.y + 2 * side}), kStone, {x, kDeckY - 0.06f, midZ})
            .sceneObject()
            .AddComponent<eng::BoxCollider>()
            .SetSize({side, 0.12f, kWater.y + 2 * side});
    for (const float z : {kWaterNearZ - 0.5f * side, kWaterNearZ + kWater.y + 0.5f * side})
        AddSolid(view, "Deck", eng::Primitives::Box({kWater.x, 0.12f, side}), kStone, {0, kDeckY - 0.06f, z})
            .sceneObject()
            .AddComponent<eng::BoxCollider>()
            .SetSize({kWater.x, 0.12f, side});
    // The tiled rim: a band of tiles round the water's edge, dark and light by turns.
    constexpr float kTileSize = 0.1f;
    for (int i = 0; i < static_cast<int>(kWater.x / kTileSize); ++i)
        for (const float z : {kWaterNearZ + 0.01f, kWaterNearZ + kWater.y - 0.01f})
            AddSolid(view, "Tile", eng::Primitives::Box({kTileSize * 0.92f, 0.06f, 0.02f}), i % 2 == 0 ? kTile : kTileDark,
                     {-0.5f * kWater.x + kTileSize * (static_cast<float>(i) + 0.5f), kWaterY - 0.02f, z});
    for (int i = 0; i < static_cast<int>(kWater.y / kTileSize); ++i)
        for (const float x : {-0.5f * kWater.x + 0.01f, 0.5f * kWater.x - 0.01f})
            AddSolid(view, "Tile", eng::Primitives::Box({0.02f, 0.06f, kTileSize * 0.92f}), i % 2 == 0 ? kTile : kTileDark,
                     {x, kWaterY - 0.02f, kWaterNearZ + kTileSize * (static_cast<float>(i) + 0.5f)});
    // The ladder at the far right corner, its rails bent over the rim.
    auto& ladder = scene.CreateObject("Ladder", &view.transform());
    ladder.transform().SetLocalPosition({0.5f * kWater.x - 0.05f, 0, kWaterNearZ + kWater.y - 0.3f});
    constexpr glm::vec4 kSteel{0.8f, 0.82f, 0.86f, 1};
    for (const float z : {-0.12f, 0.12f}) {
        AddRod(ladder, "Rail", {-0.08f, -0.25f, z}, {-0.08f, 0.25f, z}, 0.012f, kSteel);
        AddRod(ladder, "Bend", {-0.08f, 0.25f, z}, {0.12f, 0.25f, z}, 0.012f, kSteel);
    }
    for (int step = 0; step < 3; ++step)
        AddSolid(ladder, "Step", eng::Primitives::Box({0.05f, 0.015f, 0.24f}), kSteel,
                 {-0.08f, -0.2f + 0.12f * static_cast<float>(step), 0});
    // A rubber ring afloat at the near left: touching it may find a key.
    auto& ring = AddSolid(view, "RubberRing", eng::Primitives::Torus(0.12f, 0.045f, 24, 10), {1.0f, 0.35f, 0.3f, 1},
                          {-0.3f, 0.01f, kWaterNearZ + 0.08f});
    keys::HideKey(ring.sceneObject(), 0.18f);

    chore.allPools = {PoolLayout<0>, PoolLayout<1>};

    auto& net = scene.CreateObject("Net", &view.transform());
    net.transform().SetLocalPosition(SwimmingPoolSys::kNetRest);
    NetLook(net);
    auto& stroke = net.AddComponent<AnimateRake>();
    stroke.IsRotateY = true;
    stroke.RotateY = 25.0f;  // a scoop to the side and back
    chore.net = &net;

    chore.hand = {.spot = &AddHandSpot(view, {0, 0, midZ}), .MinusLimit = -200.0f, .MaxLimit = 200.0f};
    chore.camSpot = &AddCamSpot(choreObj, {0, 2.6f, -2.2f}, {0, 0, -0.05f});
    chore.camFOV = 50.0f;
    chore.MyCamAndLightProperties.dirEuler = {55, -25, 0};
}

}  // namespace content
