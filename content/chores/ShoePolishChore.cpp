// The shoes: each upper is a lathed dome stretched to a shoe's oval, low at the toe, dense enough for the
// polish to come on in small steps, open underneath where no brush reaches, on a flat sole.
#include "content/chores/ShoePolishChore.h"

#include <array>
#include <vector>

#include "content/chores/PaintChoreParts.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "game/chores/shoe/ShoePolishSystem.h"
#include "game/chores/shoe/rotate.h"

namespace content {
namespace {

constexpr glm::vec3 kShoeSize{0.62f, 0.42f, 1.25f};  // width, height, length
constexpr int kProfilePoints = 26;
constexpr int kSegments = 56;

eng::MeshPtr ShoeUpper() {
    std::vector<glm::vec2> profile;
    // From the rim up to the top, the outside on the right.
    for (int i = 0; i < kProfilePoints; ++i) {
        const float a = 1.5707964f * static_cast<float>(i) / static_cast<float>(kProfilePoints - 1);
        profile.push_back({0.5f * std::cos(a), std::sin(a)});
    }
    eng::MeshPtr mesh = eng::Primitives::Lathe(profile, kSegments);
    for (glm::vec3& p : mesh->positions) {
        const float along = p.z * 2.0f;  // -1 heel to 1 toe
        // The toe is low and the heel high, as a shoe's upper is.
        const float height = along > 0.0f ? 1.0f - 0.7f * along : 1.0f + 0.15f * along;
        const float width = along > 0.0f ? 1.0f - 0.3f * along * along : 1.0f;
        p = {p.x * kShoeSize.x * width, p.y * kShoeSize.y * height, p.z * kShoeSize.z};
    }
    mesh->normals.clear();  // recomputed from the stretched triangles
    mesh->CompleteStreams();
    mesh->GeometryChanged();
    return mesh;
}

constexpr std::array<glm::vec4, 3> kLeather{{{0.45f, 0.22f, 0.08f, 1}, {0.7f, 0.45f, 0.2f, 1}, {0.5f, 0.1f, 0.12f, 1}}};

template <int Look>
eng::MeshRenderer& Shoe(eng::SceneObject& copy) {
    auto& turn = copy.AddComponent<rotate>();
    turn.rotSpeed = Look % 2 == 0 ? 18.0f : -18.0f;
    constexpr glm::vec4 kSole{0.9f, 0.88f, 0.82f, 1};
    AddSolid(copy, "Sole", eng::Primitives::Box({kShoeSize.x + 0.06f, 0.06f, kShoeSize.z + 0.06f}), kSole, {0, -0.03f, 0});
    AddSolid(copy, "Heel", eng::Primitives::Box({kShoeSize.x, 0.1f, 0.3f}), kSole * glm::vec4(0.8f, 0.8f, 0.8f, 1),
             {0, -0.11f, -0.45f * kShoeSize.z});
    auto& upper = copy.scene().CreateObject("Upper", &copy.transform());
    // Dusty and matt before the polish: greyed and pale.
    const glm::vec4 dull = kLeather[Look] * glm::vec4(0.45f, 0.45f, 0.45f, 1) + glm::vec4(0.3f, 0.29f, 0.27f, 0);
    return AddPaintedModel(upper, ShoeUpper(), dull, kLeather[Look]);
}

void BrushLook(eng::SceneObject& obj, glm::vec4 color) {
    AddSolid(obj, "Bristles", eng::Primitives::Box({0.3f, 0.08f, 0.16f}), {0.12f, 0.1f, 0.08f, 1}, {0, 0.04f, 0});
    AddSolid(obj, "Back", eng::Primitives::Box({0.34f, 0.08f, 0.2f}), color, {0, 0.12f, 0});
    AddSolid(obj, "Handle", eng::Primitives::Cylinder(0.035f, 0.5f, 12), color, {0, 0.4f, 0});
}

}  // namespace

void BuildShoeChore(eng::SceneObject& root) {
    eng::Scene& scene = root.scene();
    auto& choreObj = scene.CreateObject("Chore", &root.transform());
    choreObj.SetActive(false);  // nothing runs before StartGame
    auto& chore = choreObj.AddComponent<ShoePolishSystem>();
    auto& view = scene.CreateObject("View", &choreObj.transform());
    chore.view = &view;
    AddSolid(view, "Mat", eng::Primitives::Box({4.5f, 0.05f, 3.0f}), {0.45f, 0.6f, 0.45f, 1}, {0, -0.09f, 0});

    auto& left = scene.CreateObject("LeftShoe", &view.transform());
    auto& right = scene.CreateObject("RightShoe", &view.transform());
    chore.levelP_L = &left;
    chore.levelP_R = &right;
    chore.allShoeL = {Shoe<0>, Shoe<1>, Shoe<2>};
    chore.allShoeR = {Shoe<0>, Shoe<1>, Shoe<2>};
    chore.presentX = 0.5f;  // side by side, both in a phone's view

    auto& brush = scene.CreateObject("Brush", &view.transform());
    brush.transform().SetLocalPosition(chore.idlePos);
    AddToolLooks(
        brush, chore, [](eng::SceneObject& plain) { BrushLook(plain, {0.6f, 0.4f, 0.22f, 1}); },
        [](eng::SceneObject& golden) { BrushLook(golden, {0.95f, 0.78f, 0.25f, 1}); });
    chore.brushHandle = &brush;

    auto& dust = scene.CreateObject("Dust", &brush.transform());
    auto& puffs = dust.AddComponent<eng::ParticleSystem>();
    puffs.rateOverTime = 25.0f;
    puffs.shape = eng::ParticleShape::Sphere;
    puffs.radius = 0.1f;
    puffs.startSpeed = {0.2f, 0.5f};
    puffs.startLifetime = {0.3f, 0.6f};
    puffs.startSize = {0.03f, 0.07f};
    puffs.startColor = {{0.8f, 0.75f, 0.65f, 0.8f}, {0.65f, 0.6f, 0.5f, 0.7f}};
    dust.SetActive(false);
    chore.dust = &dust;

    chore.brush = &AddBrushVolume(view, chore.idlePos, glm::vec3(0.3f));
    chore.hand = {.spot = &AddHandSpot(view, {0, 0.35f, 0}), .MinusLimit = -150.0f, .MaxLimit = 150.0f};
    chore.camSpot = &AddCamSpot(choreObj, {0, 2.9f, -3.1f}, {0, 0.1f, 0.1f});
    chore.camFOV = 42.0f;
    chore.MyCamAndLightProperties.dirEuler = {50, -30, 0};
}

}  // namespace content
