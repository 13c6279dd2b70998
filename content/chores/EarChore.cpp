// The ear: a dish turned from a profile (rim, bowl, canal) and squeezed into an oval, in
// front of the side of a head, with a cotton bud to clean it.
#include <vector>

#include "content/chores/HygieneChoreParts.h"
#include "content/chores/HygieneChores.h"
#include "content/chores/PaintChoreParts.h"
#include "content/keys/KeyHider.h"
#include "engine/render/Primitives.h"
#include "game/chores/hygiene/EarHygineSys.h"

namespace content {
namespace {

constexpr int kAround = 56;     // lathe segments
constexpr int kPerStretch = 5;  // profile points between the shape's corners

// Outer edge, up over the rim, down the bowl into the canal: each point is as far out or
// further than the next, so seen from the front no part hides another.
std::vector<glm::vec2> EarProfile() {
    const glm::vec2 corners[] = {{0.5f, 0.0f}, {0.44f, 0.1f}, {0.36f, 0.06f}, {0.24f, -0.02f}, {0.1f, -0.08f},
                                 {0.0f, -0.12f}};
    std::vector<glm::vec2> profile;
    for (size_t i = 0; i + 1 < std::size(corners); ++i)
        for (int k = 0; k < kPerStretch; ++k)
            profile.push_back(glm::mix(corners[i], corners[i + 1], static_cast<float>(k) / kPerStretch));
    profile.push_back(corners[std::size(corners) - 1]);
    return profile;
}

// A ladybird resting on the cheek beside the lobe, half sunk into the skin: it may hide a key.
void AddLadybird(eng::SceneObject& view) {
    eng::SceneObject& bird =
        AddSolid(view, "Ladybird", eng::Primitives::Sphere(0.075f, 16, 10), {0.9f, 0.12f, 0.1f, 1}, {0.38f, -0.42f, 0.2f})
            .sceneObject();
    AddSolid(bird, "Head", eng::Primitives::Sphere(0.035f, 12, 8), {0.08f, 0.08f, 0.08f, 1}, {0, 0.07f, -0.03f});
    for (const glm::vec2 dot : {glm::vec2{-0.035f, 0.0f}, glm::vec2{0.035f, 0.0f}, glm::vec2{0.0f, -0.04f}})
        AddSolid(bird, "Dot", eng::Primitives::Sphere(0.018f, 8, 6), {0.08f, 0.08f, 0.08f, 1}, {dot.x, dot.y, -0.062f});
    keys::HideKey(bird, 0.18f, {0, 0, -0.15f});
}

}  // namespace

void BuildEarChore(eng::SceneObject& root) {
    auto& chore = AddHygieneChore<EarHygineSys>(root, {0.4f, 0.1f, 0.75f}, {1.6f, 1.9f, 1.2f});
    eng::SceneObject& view = *chore.view;

    const std::vector<glm::vec2> profile = EarProfile();
    eng::MeshPtr mesh = eng::Primitives::Lathe(profile, kAround);
    TurnToCamera(*mesh, {0.62f, 1.0f});
    chore.ear = &AddHygieneModel(view, "Ear", mesh, {0.55f, 0.42f, 0.2f, 1}, {0.98f, 0.76f, 0.66f, 1});

    // The cotton bud: its tip on the origin, the stick standing out of the skin along −y.
    auto& bud = view.scene().CreateObject("CottonBud", &view.transform());
    bud.transform().SetLocalPosition({0.3f, -0.3f, -0.3f});
    AddSolid(bud, "Tip", eng::Primitives::Capsule(0.03f, 0.1f, 12, 4), {1, 1, 1, 1}, {0, -0.05f, 0});
    AddSolid(bud, "Stick", eng::Primitives::Cylinder(0.012f, 0.6f, 10), {0.55f, 0.75f, 0.95f, 1}, {0, -0.4f, 0});
    AddSolid(bud, "Tail", eng::Primitives::Capsule(0.03f, 0.1f, 12, 4), {1, 1, 1, 1}, {0, -0.75f, 0});
    chore.brush = &bud;
    chore.hand = {.spot = &AddHandSpot(view, {0.0f, 0.0f, -0.1f}), .MinusLimit = -90.0f, .MaxLimit = 90.0f};
    AddLadybird(view);
}

}  // namespace content
