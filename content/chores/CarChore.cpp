// The car wash: a car from boxes and cylinders on a turntable; its body is one dense box so
// the sponge has vertices wherever it washes.
#include <iterator>

#include "content/chores/PaintChoreParts.h"
#include "content/chores/RoofAndCarChores.h"
#include "content/keys/KeyHider.h"
#include "engine/core/Scene.h"
#include "engine/render/Primitives.h"
#include "game/chores/car/CarWashSystem.h"

namespace content {
namespace {

constexpr glm::vec3 kBodySize{1.6f, 0.7f, 3.4f};
constexpr int kBodySegments = 24;  // 6 × 25 × 25 vertices, well above the 2,050 the car may keep
constexpr float kBodyLift = 0.65f;  // of the body's centre off the ground

// The looks one play picks from, dirty and clean by the same index.
constexpr glm::vec4 kMud[] = {{0.42f, 0.33f, 0.22f, 1}, {0.36f, 0.36f, 0.3f, 1}, {0.5f, 0.4f, 0.3f, 1}};
constexpr glm::vec4 kPaint[] = {{0.85f, 0.15f, 0.15f, 1}, {0.2f, 0.45f, 0.9f, 1}, {0.95f, 0.8f, 0.2f, 1}};

// Each wheel may hide a key behind its hubcap.
void AddWheels(eng::SceneObject& car) {
    for (float x : {-0.82f, 0.82f})
        for (float z : {-1.1f, 1.1f}) {
            eng::SceneObject& wheel = AddSolid(car, "Wheel", eng::Primitives::Cylinder(0.32f, 0.25f, 20),
                                               {0.1f, 0.1f, 0.1f, 1}, {x, 0.32f, z}, {0, 0, 90})
                                          .sceneObject();
            AddSolid(wheel, "Hubcap", eng::Primitives::Cylinder(0.16f, 0.27f, 16), {0.75f, 0.76f, 0.8f, 1}, {0, 0, 0});
            keys::HideKey(wheel, 0.3f);
        }
}

}  // namespace

void BuildCarChore(eng::SceneObject& root) {
    eng::Scene& scene = root.scene();
    auto& choreObj = scene.CreateObject("Chore", &root.transform());
    choreObj.SetActive(false);  // nothing runs before StartGame
    auto& chore = choreObj.AddComponent<CarWashSystem>();

    auto& view = scene.CreateObject("View", &choreObj.transform());
    AddSolid(view, "Driveway", eng::Primitives::Plane({7, 7}), {0.55f, 0.56f, 0.58f, 1}, {0, 0, 0});

    auto& car = scene.CreateObject("Car", &view.transform());
    auto& turntable = car.AddComponent<CarTurntable>();
    turntable.SetEnabled(false);  // the chore sets it turning when play starts
    chore.myCarRotationScript = &turntable;

    auto& bodyObj = scene.CreateObject("Body", &car.transform());
    bodyObj.transform().SetLocalPosition({0, kBodyLift, 0});
    chore.car = &AddPaintedModel(bodyObj, eng::Primitives::Box(kBodySize, kBodySegments), kMud[0], kPaint[0]);
    for (size_t i = 0; i < std::size(kMud); ++i) {
        chore.dirty.push_back(eng::Texture::Make("mud", 1, 1, kMud[i]));
        chore.clean.push_back(eng::Texture::Make("paint", 1, 1, kPaint[i]));
    }
    AddSolid(car, "Cabin", eng::Primitives::Box({1.4f, 0.55f, 1.7f}), {0.7f, 0.85f, 0.95f, 1},
             {0, kBodyLift + 0.5f * kBodySize.y + 0.27f, -0.2f});
    AddWheels(car);

    // The sponge, foaming while the finger is down.
    auto& sponge = scene.CreateObject("Sponge", &view.transform());
    sponge.transform().SetLocalPosition({0, 2.0f, -1.0f});
    AddSolid(sponge, "Pad", eng::Primitives::Box({0.4f, 0.15f, 0.28f}, 2), {1.0f, 0.85f, 0.25f, 1}, {0, 0.075f, 0});
    auto& foam = sponge.AddComponent<eng::ParticleSystem>();
    foam.playOnAwake = false;
    foam.rateOverTime = 40.0f;
    foam.shape = eng::ParticleShape::Sphere;
    foam.radius = 0.15f;
    foam.startSpeed = {0.2f, 0.6f};
    foam.startLifetime = {0.6f, 1.2f};
    foam.startSize = {0.05f, 0.12f};
    foam.startColor = {{1, 1, 1, 0.9f}, {0.85f, 0.95f, 1.0f, 0.9f}};
    foam.gravityModifier = 0.1f;
    chore.myFoam = &foam;
    chore.brush = &sponge;
    // On the view, not the turning car: the hand stays over the bonnet's side as it passes.
    chore.hand = {.spot = &AddHandSpot(view, {0.0f, kBodyLift + 0.35f, -0.5f}), .MinusLimit = -180.0f,
                  .MaxLimit = 180.0f};

    chore.detect = &AddBrushVolume(choreObj, {0, 2.0f, -1.0f}, glm::vec3(0.5f));
    chore.view = &view;
    chore.camSpot = &AddCamSpot(choreObj, {0, 4.0f, -6.5f}, {0, 0.7f, 0});
    chore.MyCamAndLightProperties.dirEuler = {50, -30, 0};
}

}  // namespace content
