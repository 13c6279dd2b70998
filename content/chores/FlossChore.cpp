// The flossing chore ("Chore_TEETH__FLOSS_HYGIENE"): an open smile, two rows of teeth
// between gums and lips, with bits of food stuck in the gaps (two per gap in each row, 28 in
// all, of which each play shows TeethFloss::kParticles) and a flosser whose thread is the
// tip that follows the finger; its handle reaches off to the lower right, beside the finger.
#include <array>

#include "content/chores/HandWashAndFlossChores.h"
#include "content/chores/PaintChoreParts.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Primitives.h"
#include "game/chores/floss/TeethFloss.h"
#include "game/chores/floss/teethDirt.h"

namespace content {
namespace {

constexpr glm::vec4 kSkin{0.98f, 0.8f, 0.68f, 1};
constexpr glm::vec4 kGum{0.93f, 0.5f, 0.55f, 1};
constexpr glm::vec4 kEnamel{0.98f, 0.98f, 0.95f, 1};
constexpr int kTeethPerRow = 8;
constexpr float kToothPitch = 0.13f;
constexpr float kRowY = 0.12f;  // each row's centre above or below the bite
constexpr float kFrontZ = -0.06f;  // the teeth's front faces
constexpr float kBitRadius = 0.03f;
constexpr std::array<glm::vec4, 4> kFood{{{0.35f, 0.65f, 0.2f, 1}, {0.55f, 0.35f, 0.15f, 1}, {0.95f, 0.8f, 0.2f, 1}, {0.8f, 0.25f, 0.2f, 1}}};

float ToothX(int i) { return (static_cast<float>(i) - 0.5f * (kTeethPerRow - 1)) * kToothPitch; }
// The jaw curves back towards the sides.
float CurveZ(float x) { return 0.6f * x * x; }

void Teeth(eng::SceneObject& view) {
    for (float side : {1.0f, -1.0f}) {
        AddSolid(view, "Gum", eng::Primitives::Box({1.2f, 0.14f, 0.2f}), kGum, {0, side * 0.25f, 0.06f});
        for (int i = 0; i < kTeethPerRow; ++i) {
            const float x = ToothX(i);
            const float height = (i == 0 || i == kTeethPerRow - 1) ? 0.17f : 0.2f;
            AddSolid(view, "Tooth", eng::Primitives::Box({kToothPitch - 0.018f, height, 0.12f}, 2), kEnamel,
                     {x, side * kRowY, kFrontZ + 0.06f + CurveZ(x)}, {0, -x * 40.0f, 0});
        }
        AddSolid(view, "Lip", eng::Primitives::Capsule(0.07f, 1.5f, 16, 6), {0.86f, 0.38f, 0.42f, 1},
                 {0, side * 0.36f, -0.02f}, {0, 0, 90});
    }
    AddSolid(view, "Mouth", eng::Primitives::Box({1.3f, 0.56f, 0.05f}), {0.35f, 0.08f, 0.12f, 1}, {0, 0, 0.2f});
    auto face = eng::Primitives::Sphere(0.5f, 32, 20);
    for (glm::vec3& p : face->positions) p *= glm::vec3(2.4f, 2.2f, 1.0f);
    face->normals.clear();
    face->CompleteStreams();
    face->GeometryChanged();
    AddSolid(view, "Face", face, kSkin, {0, 0, 0.55f});
}

// The thread the finger pulls, between the prongs of the flosser, with the handle off to the
// lower right.
eng::SceneObject& Flosser(eng::SceneObject& chore, glm::vec3 rest) {
    auto& tip = chore.scene().CreateObject("FlossTip", &chore.transform());
    tip.transform().SetLocalPosition(rest);
    const glm::vec4 white{0.95f, 0.97f, 1.0f, 1}, teal{0.2f, 0.75f, 0.75f, 1};
    AddSolid(tip, "Thread", eng::Primitives::Cylinder(0.008f, 0.16f, 6), white, {0, 0, -0.02f});
    AddSolid(tip, "ProngTop", eng::Primitives::Box({0.12f, 0.025f, 0.025f}), teal, {0.055f, 0.09f, -0.03f});
    AddSolid(tip, "ProngBottom", eng::Primitives::Box({0.12f, 0.025f, 0.025f}), teal, {0.055f, -0.09f, -0.03f});
    AddSolid(tip, "Bow", eng::Primitives::Box({0.025f, 0.2f, 0.025f}), teal, {0.115f, 0, -0.03f});
    AddSolid(tip, "Handle", eng::Primitives::Box({0.05f, 0.5f, 0.03f}), teal, {0.28f, -0.2f, -0.05f}, {0, 0, 40});
    return tip;
}

void FoodBits(TeethFloss& chore, eng::SceneObject& tip) {
    auto& parent = chore.scene().CreateObject("Dirt", &chore.sceneObject().transform());
    chore.DirtParent = &parent;
    int n = 0;
    for (float side : {1.0f, -1.0f})
        for (int gap = 0; gap + 1 < kTeethPerRow; ++gap)
            for (float along : {0.35f, 0.8f}) {  // near the bite, near the gum
                const float x = 0.5f * (ToothX(gap) + ToothX(gap + 1));
                auto& bit = chore.scene().CreateObject("Food", &parent.transform());
                bit.transform().SetLocalPosition({x, side * along * 0.2f, kFrontZ - 0.012f + CurveZ(x)});
                bit.transform().SetLocalScale({0.8f, 1.3f, 0.8f});
                bit.AddComponent<eng::MeshRenderer>(eng::Primitives::Sphere(kBitRadius, 10, 6),
                                                    eng::Material::Make(kFood[static_cast<size_t>(n++) % kFood.size()]));
                bit.AddComponent<eng::SphereCollider>().SetRadius(kBitRadius);
                auto& body = bit.AddComponent<eng::Rigidbody>();
                body.isKinematic = true;
                auto& dirt = bit.AddComponent<teethDirt>();
                dirt.floss = &tip;
                dirt.rb = &body;
                bit.SetActive(false);
            }
}

}  // namespace

void BuildFlossChore(eng::SceneObject& root) {
    eng::Scene& scene = root.scene();
    auto& choreObj = scene.CreateObject("Chore", &root.transform());
    choreObj.SetActive(false);  // nothing runs before StartGame
    auto& chore = choreObj.AddComponent<TeethFloss>();
    chore.MyCamAndLightProperties.camFOV = 50.0f;
    chore.MyCamAndLightProperties.dirEuler = {35, 20, 0};

    auto& view = scene.CreateObject("View", &choreObj.transform());
    Teeth(view);
    chore.view = &view;
    // What the finger's ray meets over the teeth: a sheet just behind their front faces.
    auto& bite = scene.CreateObject("Bite", &choreObj.transform());
    bite.transform().SetLocalPosition({0, 0, kFrontZ + 0.03f});
    bite.AddComponent<eng::BoxCollider>().SetSize({1.2f, 0.5f, 0.04f});

    eng::SceneObject& tip = Flosser(choreObj, {0.3f, -0.5f, -0.2f});
    chore.detect = &tip;
    FoodBits(chore, tip);
    chore.camSpot = &AddCamSpot(choreObj, {0.0f, 0.0f, -2.3f}, {0.0f, 0.0f, 0.0f});
    chore.hand = {.spot = &AddHandSpot(choreObj, {0.0f, 0.0f, kFrontZ}), .MinusLimit = -220.0f, .MaxLimit = 220.0f};
}

}  // namespace content
