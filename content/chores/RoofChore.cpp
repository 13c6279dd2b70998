// The snowy roof: a house from boxes under a gable roof folded from one dense sheet, so the
// wiper has vertices everywhere it scrapes.
#include <cmath>

#include "content/chores/PaintChoreParts.h"
#include "content/chores/RoofAndCarChores.h"
#include "content/keys/KeyHider.h"
#include "engine/core/Scene.h"
#include "engine/render/Primitives.h"
#include "game/chores/roof/RoofCleaningSys.h"

namespace content {
namespace {

constexpr float kRoofSpan = 3.0f;    // eaves to eaves and gable to gable
constexpr float kRidgeRise = 0.6f;   // ridge above the eaves
constexpr int kRoofSegments = 40;    // 41 × 41 vertices, well above the 241 the roof may keep
constexpr float kWallHeight = 2.0f;

// The sheet bends along its middle row into two slopes meeting at a ridge running along x.
eng::MeshPtr GableRoof() {
    eng::MeshPtr mesh = eng::Primitives::Plane({kRoofSpan, kRoofSpan}, kRoofSegments, kRoofSegments);
    for (glm::vec3& p : mesh->positions) p.y = kRidgeRise * (1.0f - std::abs(p.z) / (0.5f * kRoofSpan));
    mesh->normals.clear();  // recomputed from the folded triangles
    mesh->CompleteStreams();
    mesh->GeometryChanged();
    return mesh;
}

}  // namespace

void BuildRoofChore(eng::SceneObject& root) {
    eng::Scene& scene = root.scene();
    auto& choreObj = scene.CreateObject("Chore", &root.transform());
    choreObj.SetActive(false);  // nothing runs before StartGame
    auto& chore = choreObj.AddComponent<RoofCleaningSys>();

    auto& view = scene.CreateObject("View", &choreObj.transform());
    AddSolid(view, "Walls", eng::Primitives::Box({2.6f, kWallHeight, 2.6f}), {0.93f, 0.86f, 0.7f, 1},
             {0, 0.5f * kWallHeight, 0});
    AddSolid(view, "Door", eng::Primitives::Box({0.6f, 1.1f, 0.05f}), {0.45f, 0.28f, 0.15f, 1},
             {0, 0.55f, -1.31f});
    // A key may be hidden in the chimney.
    keys::HideKey(AddSolid(view, "Chimney", eng::Primitives::Box({0.35f, 0.8f, 0.35f}), {0.6f, 0.3f, 0.25f, 1},
                           {0.8f, kWallHeight + 0.6f, 0.5f})
                      .sceneObject(),
                  0.4f);

    auto& roofObj = scene.CreateObject("Roof", &view.transform());
    roofObj.transform().SetLocalPosition({0, kWallHeight, 0});
    chore.Roof = &AddPaintedModel(roofObj, GableRoof(), {0.95f, 0.97f, 1.0f, 1}, {0.72f, 0.27f, 0.2f, 1});

    // The wiper: a rubber blade on a handle, spraying snow as it travels.
    auto& wiper = scene.CreateObject("Wiper", &view.transform());
    wiper.transform().SetLocalPosition({0, kWallHeight + 1.2f, -0.5f});
    AddSolid(wiper, "Blade", eng::Primitives::Box({0.7f, 0.08f, 0.12f}), {0.15f, 0.15f, 0.18f, 1}, {0, 0.04f, 0});
    AddSolid(wiper, "Handle", eng::Primitives::Cylinder(0.04f, 0.8f, 12), {0.95f, 0.75f, 0.2f, 1}, {0, 0.45f, 0});
    auto& spray = wiper.AddComponent<eng::ParticleSystem>();
    spray.rateOverTime = 0.0f;
    spray.rateOverDistance = 0.0f;  // the chore turns it up while scraping
    spray.shape = eng::ParticleShape::Sphere;
    spray.radius = 0.2f;
    spray.startSpeed = {1.0f, 2.0f};
    spray.startLifetime = {0.4f, 0.8f};
    spray.startSize = {0.03f, 0.07f};
    spray.startColor = {{1, 1, 1, 1}, {0.85f, 0.92f, 1.0f, 1}};
    spray.gravityModifier = 0.6f;
    chore.particles = &spray;
    chore.wiper = &wiper;
    // Across the near slope, where the snow is pushed off.
    chore.hand = {.spot = &AddHandSpot(view, {0.0f, kWallHeight + 0.3f, -0.75f}), .MinusLimit = -220.0f,
                  .MaxLimit = 220.0f};

    // Tall enough to reach the vertices down either slope under the blade.
    chore.detect = &AddBrushVolume(choreObj, {0, kWallHeight + 1.2f, -0.5f}, {0.5f, 1.2f, 0.5f});
    chore.view = &view;
    chore.camSpot = &AddCamSpot(choreObj, {0, 6.5f, -4.5f}, {0, kWallHeight + 0.2f, 0});
    chore.MyCamAndLightProperties.dirEuler = {50, 30, 0};
}

}  // namespace content
