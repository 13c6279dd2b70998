// The nose: a rounded bump turned from a profile, taller than wide, on a face, with a
// tissue to wipe it.
#include <cmath>
#include <vector>

#include "content/chores/HygieneChoreParts.h"
#include "content/chores/HygieneChores.h"
#include "content/chores/PaintChoreParts.h"
#include "content/keys/KeyHider.h"
#include "engine/render/Primitives.h"
#include "game/chores/hygiene/NoseHygieneSys.h"

namespace content {
namespace {

constexpr int kAround = 48;   // lathe segments
constexpr int kRings = 22;    // profile points from the base to the tip
constexpr float kBase = 0.38f;
constexpr float kHeight = 0.42f;

// From the base on the face up to the tip: a quarter ellipse, so nothing overhangs.
std::vector<glm::vec2> NoseProfile() {
    std::vector<glm::vec2> profile;
    for (int i = 0; i <= kRings; ++i) {
        const float a = 1.5707964f * static_cast<float>(i) / kRings;
        profile.push_back({kBase * std::cos(a), kHeight * std::sin(a)});
    }
    profile.back().x = 0.0f;  // exactly on the axis, closing the tip
    return profile;
}

}  // namespace

void BuildNoseChore(eng::SceneObject& root) {
    auto& chore = AddHygieneChore<NoseHygieneSys>(root, {0.0f, 0.1f, 0.75f}, {2.2f, 2.4f, 1.4f});
    eng::SceneObject& view = *chore.view;

    const std::vector<glm::vec2> profile = NoseProfile();
    eng::MeshPtr mesh = eng::Primitives::Lathe(profile, kAround);
    TurnToCamera(*mesh, {0.8f, 1.25f});
    chore.nose = &AddHygieneModel(view, "Nose", mesh, {0.62f, 0.7f, 0.35f, 1}, {0.98f, 0.78f, 0.68f, 1});

    // Two eyes above the nose, as scenery.
    for (float x : {-0.45f, 0.45f})
        AddSolid(view, "Eye", eng::Primitives::Sphere(0.09f, 16, 10), {0.15f, 0.12f, 0.1f, 1}, {x, 0.55f, -0.22f});

    // A plaster on the cheek, its pad in the middle: it may hide a key.
    eng::SceneObject& plaster = AddSolid(view, "Plaster", eng::Primitives::Box({0.2f, 0.09f, 0.03f}, 2),
                                         {0.95f, 0.8f, 0.62f, 1}, {0.4f, -0.42f, 0.15f})
                                    .sceneObject();
    AddSolid(plaster, "Pad", eng::Primitives::Box({0.07f, 0.07f, 0.01f}), {1.0f, 0.95f, 0.9f, 1}, {0, 0, -0.017f});
    keys::HideKey(plaster, 0.18f, {0, 0, -0.15f});

    // The tissue: a soft white sheet held upright facing the camera.
    auto& tissue = view.scene().CreateObject("Tissue", &view.transform());
    tissue.transform().SetLocalPosition({0.45f, -0.4f, -0.4f});
    AddSolid(tissue, "Sheet", eng::Primitives::Box({0.36f, 0.32f, 0.02f}, 2), {0.97f, 0.97f, 1.0f, 1},
             {0, 0, -0.05f});
    chore.napkin = &tissue;
    chore.hand = {.spot = &AddHandSpot(view, {0.0f, 0.0f, -0.3f}), .MinusLimit = -110.0f, .MaxLimit = 110.0f,
                  .IsPositionOnY = true};
}

}  // namespace content
