// The teeth: the front of a smile, one dense sheet bent round the jaw's curve, each tooth a
// bulge and the bite a groove, between lips, with a foaming toothbrush.
#include <cmath>

#include "content/chores/HygieneChoreParts.h"
#include "content/chores/HygieneChores.h"
#include "content/chores/PaintChoreParts.h"
#include "content/keys/KeyHider.h"
#include "engine/render/Primitives.h"
#include "game/chores/hygiene/TheethCleanSys.h"

namespace content {
namespace {

constexpr glm::vec2 kSmile{1.8f, 0.6f};  // across and top to bottom
constexpr int kAcross = 64;              // 65 × 23 vertices
constexpr int kDown = 22;
constexpr float kJawRadius = 1.6f;  // the sides curve away, but not so far the camera loses them
constexpr int kTeethPerRow = 8;
constexpr float kBulge = 0.03f;
constexpr float kBiteDepth = 0.05f;

eng::MeshPtr Smile() {
    eng::MeshPtr mesh = eng::Primitives::Plane(kSmile, kAcross, kDown);
    TurnToCamera(*mesh);
    constexpr float kPi = 3.14159265f;
    for (glm::vec3& p : mesh->positions) {
        const float tooth = std::abs(std::cos(kPi * kTeethPerRow * p.x / kSmile.x));
        const float bite = std::exp(-(p.y / 0.03f) * (p.y / 0.03f));
        const float out = kBulge * tooth - kBiteDepth * bite;  // towards the camera
        const float a = p.x / kJawRadius;
        const float r = kJawRadius + out;
        p = {r * std::sin(a), p.y, kJawRadius - r * std::cos(a)};
    }
    mesh->normals.clear();  // recomputed from the bent triangles
    mesh->CompleteStreams();
    mesh->GeometryChanged();
    return mesh;
}

}  // namespace

void BuildTeethChore(eng::SceneObject& root) {
    auto& chore = AddHygieneChore<TheethCleanSys>(root, {0.0f, 0.0f, 1.0f}, {2.6f, 2.2f, 1.6f});
    eng::SceneObject& view = *chore.view;

    chore.teeth = &AddHygieneModel(view, "Teeth", Smile(), {0.78f, 0.7f, 0.3f, 1}, {0.98f, 0.98f, 0.96f, 1});
    for (float y : {0.42f, -0.42f})
        AddSolid(view, "Lip", eng::Primitives::Capsule(0.1f, 2.1f, 16, 6), {0.85f, 0.35f, 0.4f, 1}, {0, y, 0.1f},
                 {0, 0, 90});

    // A wrapped sweet dropped on the lower lip: it may hide a key.
    eng::SceneObject& sweet = AddSolid(view, "Sweet", eng::Primitives::Sphere(0.07f, 16, 10), {0.95f, 0.45f, 0.75f, 1},
                                       {0.3f, -0.44f, -0.04f})
                                  .sceneObject();
    for (const float x : {-0.1f, 0.1f})
        AddSolid(sweet, "Wrapper", eng::Primitives::Box({0.07f, 0.08f, 0.02f}), {0.98f, 0.85f, 0.95f, 1}, {x, 0, 0});
    keys::HideKey(sweet, 0.18f, {0, 0, -0.08f});

    // The toothbrush: bristles pointing along −z, so the forward axis stands out of the
    // tooth; the handle reaches off to the side.
    auto& brush = view.scene().CreateObject("Toothbrush", &view.transform());
    brush.transform().SetLocalPosition({0.5f, -0.5f, -0.4f});
    AddSolid(brush, "Bristles", eng::Primitives::Box({0.2f, 0.08f, 0.06f}), {0.9f, 0.95f, 1.0f, 1}, {0, 0, 0.03f});
    AddSolid(brush, "Head", eng::Primitives::Box({0.24f, 0.1f, 0.03f}), {0.2f, 0.6f, 0.9f, 1}, {0, 0, 0.075f});
    AddSolid(brush, "Handle", eng::Primitives::Box({0.8f, 0.06f, 0.04f}), {0.2f, 0.6f, 0.9f, 1}, {0.5f, 0, 0.075f});
    auto& foam = brush.AddComponent<eng::ParticleSystem>();
    foam.playOnAwake = false;
    foam.rateOverTime = 30.0f;
    foam.shape = eng::ParticleShape::Sphere;
    foam.radius = 0.08f;
    foam.startSpeed = {0.05f, 0.2f};
    foam.startLifetime = {0.5f, 1.0f};
    foam.startSize = {0.03f, 0.07f};
    foam.startColor = {{1, 1, 1, 0.95f}, {0.85f, 0.95f, 1.0f, 0.95f}};
    foam.gravityModifier = 0.05f;
    chore.soap = &foam;
    chore.brush = &brush;
    chore.hand = {.spot = &AddHandSpot(view, {0.0f, 0.0f, -0.1f}), .MinusLimit = -220.0f, .MaxLimit = 220.0f};
}

}  // namespace content
