// The barbecue grill: a charcoal box on legs on the patio, its grate of round bars black with
// soot. The bars are one mesh, each bar finely cut along its length, so the brush's progress
// moves by small steps and only the bars' tops (what the camera sees) count.
#include <glm/gtc/matrix_transform.hpp>

#include "content/chores/GrillAndBulbChores.h"
#include "content/chores/PaintChoreParts.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"
#include "game/chores/grill/BbqStoveManager.h"

namespace content {
namespace {

constexpr int kBars = 15;  // odd: a bar runs through the middle
constexpr float kBarRadius = 0.022f;
constexpr float kBarPitch = 0.06f;  // centre to centre: the gaps are narrow, most touches land on a bar
constexpr float kBarLength = 1.1f;
constexpr int kBarAround = 10;
constexpr int kBarAlong = 48;
constexpr float kGrateHeight = 0.95f;  // of the bars' centres off the patio
constexpr float kBoxDepth = kBars * kBarPitch + 0.06f;
constexpr glm::vec4 kSoot{0.1f, 0.08f, 0.07f, 1};
constexpr glm::vec4 kSteel{0.6f, 0.61f, 0.64f, 1};
constexpr glm::vec4 kEnamel{0.62f, 0.12f, 0.1f, 1};
constexpr glm::vec4 kIron{0.16f, 0.16f, 0.18f, 1};

// The grate: every bar lies along x, side by side across z, in one mesh.
eng::MeshPtr GrateMesh() {
    auto grate = std::make_shared<eng::Mesh>();
    grate->name = "Grate";
    const eng::MeshPtr bar = eng::Primitives::Cylinder(kBarRadius, kBarLength, kBarAround, kBarAlong);
    for (int i = 0; i < kBars; ++i) {
        const float z = (static_cast<float>(i) - 0.5f * static_cast<float>(kBars - 1)) * kBarPitch;
        AppendMesh(*grate, *bar, glm::rotate(glm::translate(glm::mat4(1.0f), {0, 0, z}), glm::radians(-90.0f), {0, 0, 1}));
    }
    grate->colors.assign(grate->positions.size(), glm::vec4(0, 0, 0, 1));
    return grate;
}

// The charcoal box on its legs, coals glowing under the grate, two side shelves.
void AddGrillBody(eng::SceneObject& view) {
    const float top = kGrateHeight - kBarRadius;
    const float boxHeight = 0.32f;
    const float width = kBarLength + 0.08f;
    AddSolid(view, "Firebox", eng::Primitives::Box({width, boxHeight, kBoxDepth}), kEnamel, {0, top - 0.5f * boxHeight - 0.02f, 0});
    // The coal bed lies just under the bars and stops a touch that slips between two of
    // them, so the brush still scrubs the bars either side.
    const glm::vec3 bed{width - 0.06f, 0.04f, kBoxDepth - 0.06f};
    AddSolid(view, "Coals", eng::Primitives::Box(bed), {0.2f, 0.18f, 0.17f, 1}, {0, top - 0.04f, 0})
        .sceneObject()
        .AddComponent<eng::BoxCollider>()
        .SetSize(bed);
    for (float x : {-0.4f, -0.1f, 0.2f, 0.45f})
        for (float z : {-0.25f, 0.05f, 0.3f})
            AddSolid(view, "Ember", eng::Primitives::Sphere(0.03f, 8, 6), {1.0f, 0.45f, 0.1f, 1}, {x + 0.05f * z, top - 0.03f, z});
    // Rims round the grate, low enough that no bar hides under them.
    for (float z : {-0.5f * kBoxDepth, 0.5f * kBoxDepth})
        AddSolid(view, "Rim", eng::Primitives::Box({width, 0.05f, 0.03f}), kIron, {0, top, z});
    for (float x : {-0.5f * width, 0.5f * width})
        AddSolid(view, "Rim", eng::Primitives::Box({0.03f, 0.05f, kBoxDepth}), kIron, {x, top, 0});
    for (float x : {-0.5f * width + 0.06f, 0.5f * width - 0.06f})
        for (float z : {-0.5f * kBoxDepth + 0.06f, 0.5f * kBoxDepth - 0.06f})
            AddSolid(view, "Leg", eng::Primitives::Cylinder(0.025f, top - boxHeight, 10), kIron,
                     {x, 0.5f * (top - boxHeight), z});
    for (float x : {-0.5f * width - 0.2f, 0.5f * width + 0.2f})
        AddSolid(view, "Shelf", eng::Primitives::Box({0.36f, 0.03f, kBoxDepth * 0.8f}), {0.62f, 0.45f, 0.3f, 1},
                 {x, top - 0.1f, 0});
}

// The wire brush: bristles under its origin, the wooden handle rising off to the right, so
// the finger below the head never covers it.
eng::SceneObject& AddWireBrush(eng::SceneObject& view) {
    auto& brush = view.scene().CreateObject("WireBrush", &view.transform());
    brush.transform().SetLocalPosition({0, kGrateHeight + 0.3f, -0.2f});
    AddSolid(brush, "Bristles", eng::Primitives::Box({0.16f, 0.05f, 0.07f}, 2), {0.72f, 0.72f, 0.76f, 1}, {0, -0.075f, 0});
    AddSolid(brush, "Head", eng::Primitives::Box({0.18f, 0.03f, 0.08f}), {0.55f, 0.35f, 0.2f, 1}, {0, -0.035f, 0});
    AddSolid(brush, "Handle", eng::Primitives::Capsule(0.018f, 0.34f, 10, 4), {0.55f, 0.35f, 0.2f, 1}, {0.2f, 0.06f, 0},
             {0, 0, -70});
    return brush;
}

}  // namespace

void BuildGrillChore(eng::SceneObject& root) {
    eng::Scene& scene = root.scene();
    auto& choreObj = scene.CreateObject("Chore", &root.transform());
    choreObj.SetActive(false);  // nothing runs before StartGame
    auto& chore = choreObj.AddComponent<BbqStoveManager>();

    auto& view = scene.CreateObject("View", &choreObj.transform());
    AddSolid(view, "Patio", eng::Primitives::Plane({6, 6}), {0.62f, 0.58f, 0.52f, 1}, {0, 0, 0});
    AddGrillBody(view);
    auto& grate = scene.CreateObject("Grate", &view.transform());
    grate.transform().SetLocalPosition({0, kGrateHeight, 0});
    chore.car = &AddPaintedModel(grate, GrateMesh(), kSoot, kSteel);
    chore.brush = &AddWireBrush(view);
    chore.hand = {.spot = &AddHandSpot(view, {0.0f, kGrateHeight + kBarRadius, 0.0f}), .MinusLimit = -120.0f,
                  .MaxLimit = 120.0f};

    chore.detect = &AddBrushVolume(choreObj, {0, kGrateHeight + 0.3f, -0.2f}, glm::vec3(0.16f));
    chore.view = &view;
    chore.Smooth = 14.0f;
    chore.camSpot = &AddCamSpot(choreObj, {0, kGrateHeight + 2.85f, -2.05f}, {0, kGrateHeight, -0.05f});
    chore.MyCamAndLightProperties.dirEuler = {55, -25, 0};
}

}  // namespace content
