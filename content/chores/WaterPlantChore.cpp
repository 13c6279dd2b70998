// Plant watering: a sunny wall and a wooden shelf; on it a terracotta pot slides to and fro
// with a small plant (a tulip, a sunflower or a leafy bush) that grows as it is watered, and
// one plant already grown at the shelf's end. A watering can hangs above, its spout towards
// the camera; tipped, it pours a stream of drops where the perfect zone is.
#include "content/chores/WaterPlantChore.h"

#include <memory>

#include "content/chores/PaintChoreParts.h"
#include "content/keys/KeyHider.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "game/chores/water/PlantMovement.h"
#include "game/chores/water/SetPlantAnimProgress.h"
#include "game/chores/water/WaterPlantSys.h"

namespace content {
namespace {

namespace P = eng::Primitives;

constexpr float kShownScale = 10.0f;
constexpr float kShelfTop = 0.0f;
constexpr float kLineZ = WaterPlantSys::kJugStart.z;  // where the plants slide and the water lands
constexpr float kPotRadius = 0.028f, kPotHeight = 0.045f;
constexpr float kTurnLeft = -0.1f, kTurnRight = 0.14f;  // the "Direction" triggers' middles
constexpr glm::vec4 kTerracotta{0.78f, 0.4f, 0.25f, 1};
constexpr glm::vec4 kSoil{0.3f, 0.2f, 0.12f, 1};
constexpr glm::vec4 kLeaf{0.25f, 0.62f, 0.25f, 1};
constexpr glm::vec4 kStem{0.3f, 0.55f, 0.2f, 1};

// A terracotta pot with its rim and soil, standing on its origin.
eng::SceneObject& AddPot(eng::SceneObject& parent) {
    const glm::vec2 profile[] = {{0.0f, 0.0f}, {0.75f * kPotRadius, 0.0f}, {kPotRadius, kPotHeight}, {0.0f, kPotHeight}};
    auto& pot = AddSolid(parent, "Pot", P::Lathe(profile, 20), kTerracotta, {0, 0, 0}).sceneObject();
    AddSolid(parent, "Rim", P::Torus(kPotRadius, 0.004f, 20, 6), {0.72f, 0.36f, 0.22f, 1}, {0, kPotHeight, 0});
    AddSolid(parent, "Soil", P::Cylinder(0.9f * kPotRadius, 0.004f, 20), kSoil, {0, kPotHeight - 0.004f, 0});
    return pot;
}

// The growing part of a plant, under "Plant"; its flower under "Plant/Bloom".
void AddTulip(eng::SceneObject& plant, eng::SceneObject& bloom) {
    AddSolid(plant, "Stem", P::Cylinder(0.0025f, 0.07f, 8), kStem, {0, 0.035f, 0});
    for (float side : {-1.0f, 1.0f}) {
        auto& leaf = AddSolid(plant, "Leaf", P::Sphere(0.012f, 12, 8), kLeaf, {0.008f * side, 0.02f, 0}, {0, 0, -30 * side});
        leaf.transform().SetLocalScale({0.6f, 2.2f, 0.3f});
    }
    auto& cup = AddSolid(bloom, "Petals", P::Sphere(0.014f, 14, 10), {0.92f, 0.2f, 0.3f, 1}, {0, 0.004f, 0});
    cup.transform().SetLocalScale({1.0f, 1.3f, 1.0f});
}

void AddSunflower(eng::SceneObject& plant, eng::SceneObject& bloom) {
    AddSolid(plant, "Stem", P::Cylinder(0.003f, 0.08f, 8), kStem, {0, 0.04f, 0});
    for (float side : {-1.0f, 1.0f}) {
        auto& leaf = AddSolid(plant, "Leaf", P::Sphere(0.012f, 12, 8), kLeaf, {0.012f * side, 0.035f, 0}, {0, 0, -60 * side});
        leaf.transform().SetLocalScale({0.7f, 1.8f, 0.3f});
    }
    AddSolid(bloom, "Petals", P::Cylinder(0.022f, 0.004f, 16), {1.0f, 0.82f, 0.1f, 1}, {0, 0, 0.004f}, {90, 0, 0});
    AddSolid(bloom, "Seeds", P::Cylinder(0.01f, 0.006f, 14), {0.4f, 0.25f, 0.1f, 1}, {0, 0, 0.006f}, {90, 0, 0});
}

void AddBush(eng::SceneObject& plant, eng::SceneObject& bloom) {
    AddSolid(plant, "Stem", P::Cylinder(0.003f, 0.03f, 8), kStem, {0, 0.015f, 0});
    const glm::vec3 tufts[] = {{0, 0.04f, 0}, {-0.014f, 0.03f, 0.004f}, {0.014f, 0.032f, -0.004f}, {0.004f, 0.055f, 0.006f}};
    for (const glm::vec3& at : tufts) AddSolid(plant, "Leaves", P::Sphere(0.015f, 12, 8), {0.2f, 0.55f, 0.22f, 1}, at);
    for (const glm::vec3& at : {glm::vec3(-0.01f, 0.05f, 0.012f), glm::vec3(0.012f, 0.045f, 0.012f), glm::vec3(0, 0.066f, 0.01f)})
        AddSolid(bloom, "Berry", P::Sphere(0.005f, 8, 6), {0.85f, 0.15f, 0.25f, 1}, at);
}

using PlantLook = void (*)(eng::SceneObject& plant, eng::SceneObject& bloom);

// The growth clip: the sprout rises out of the soil, and flowers in the second half.
std::shared_ptr<const eng::AnimationClip> GrowthClip() {
    eng::AnimationClip clip{WaterPlantSys::kGrowState, {}};
    clip.tracks.push_back({.path = "Plant", .scale = {{0, {0.4f, 0.15f, 0.4f}}, {1, glm::vec3(1)}}});
    clip.tracks.push_back({.path = "Plant/Bloom", .scale = {{0, glm::vec3(0)}, {0.5f, glm::vec3(0)}, {1, glm::vec3(1)}}});
    return std::make_shared<const eng::AnimationClip>(std::move(clip));
}

// A pot with its plant: the animator poses the growth on the pot's object.
eng::Animator& AddPottedPlant(eng::SceneObject& parent, const char* name, glm::vec3 at, PlantLook look, float bloomAt) {
    eng::Scene& scene = parent.scene();
    auto& root = scene.CreateObject(name, &parent.transform());
    root.transform().SetLocalPosition(at);
    AddPot(root);
    auto& plant = scene.CreateObject("Plant", &root.transform());
    plant.transform().SetLocalPosition({0, kPotHeight - 0.002f, 0});
    auto& bloom = scene.CreateObject("Bloom", &plant.transform());
    bloom.transform().SetLocalPosition({0, bloomAt, 0});
    look(plant, bloom);
    auto& animator = root.AddComponent<eng::Animator>();
    animator.AddState({.name = WaterPlantSys::kGrowState, .clip = GrowthClip(), .speed = 0.0f});
    animator.Play(WaterPlantSys::kGrowState, 0, 0.0f);
    return animator;
}

// One of the watered variants: the pot drives along the shelf and meets the triggers.
void AddVariant(WaterPlantSys& chore, eng::SceneObject& shelf, const char* name, PlantLook look, float bloomAt) {
    eng::Animator& animator = AddPottedPlant(shelf, name, {0.0f, kShelfTop, kLineZ}, look, bloomAt);
    eng::SceneObject& root = animator.sceneObject();
    auto& body = root.AddComponent<eng::BoxCollider>();
    body.SetSize({2 * kPotRadius, kPotHeight, 2 * kPotRadius});
    body.SetCenter({0, 0.5f * kPotHeight, 0});
    root.AddComponent<eng::Rigidbody>().isKinematic = true;
    keys::HideKey(root, 0.03f, {0, 0.5f * kPotHeight, 0.04f});
    auto& glow = AddSolid(root, "Plane", P::Cylinder(1.7f * kPotRadius, 0.001f, 24), {0.55f, 0.95f, 0.5f, 1}, {0, 0.001f, 0});
    glow.sceneObject().SetActive(false);
    auto& mover = root.AddComponent<PlantMovement>();
    mover.plane = &glow.sceneObject();
    mover.myTrans = &root;
    root.SetActive(false);
    chore.Plants.emplace_back(&mover);
    chore.PlantsObjs.emplace_back(&root);
    chore.plantAnims.emplace_back(&animator);
}

// A watering can with its spout along +z, the rose at the spout's end.
eng::SceneObject& AddCanModel(eng::SceneObject& jug, const char* name, glm::vec4 paint, glm::vec4 trim) {
    auto& model = jug.scene().CreateObject(name, &jug.transform());
    model.transform().SetLocalEulerAngles({-WaterPlantSys::kJugResting.x, 0, 0});  // level at rest
    AddSolid(model, "Body", P::Cylinder(0.028f, 0.055f, 24), paint, {0, 0, 0});
    AddSolid(model, "Top", P::Cylinder(0.029f, 0.004f, 24), trim, {0, 0.0275f, 0});
    AddSolid(model, "Spout", P::Cylinder(0.004f, 0.07f, 10), paint, {0, 0.01f, 0.048f}, {60, 0, 0});
    AddSolid(model, "Rose", P::Cylinder(0.008f, 0.008f, 12), trim, {0, 0.028f, 0.08f}, {60, 0, 0});
    AddSolid(model, "Handle", P::Torus(0.022f, 0.004f, 20, 6), trim, {0, 0.012f, -0.026f}, {0, 0, 90});
    return model;
}

// The stream of drops falling from the rose, in the house's units (drops are not scaled).
eng::ParticleSystem& AddStream(eng::SceneObject& jug) {
    auto& obj = jug.scene().CreateObject("Water", &jug.transform());
    auto& p = obj.AddComponent<eng::ParticleSystem>();
    p.playOnAwake = false;
    p.rateOverTime = 90.0f;
    p.angle = 8.0f;
    p.radius = 0.004f * kShownScale;
    p.startSpeed = {0.25f * kShownScale, 0.4f * kShownScale};
    p.startLifetime = {0.2f, 0.23f};  // they end about where they meet the soil
    p.startSize = {0.004f * kShownScale, 0.007f * kShownScale};
    p.startColor = {{0.55f, 0.8f, 1.0f, 0.85f}, {0.8f, 0.93f, 1.0f, 0.9f}};
    p.gravityModifier = 0.25f * kShownScale;
    return p;
}

// The can hangs at its start, tipped as it pours: its models are shifted so that the rose is
// then right above the perfect zone, and the stream points straight down.
void AddCan(WaterPlantSys& chore, eng::SceneObject& view) {
    auto& jug = view.scene().CreateObject("WaterJug", &view.transform());
    jug.transform().SetLocalPosition(WaterPlantSys::kJugStart);
    jug.transform().SetLocalEulerAngles(WaterPlantSys::kJugPouring);
    eng::SceneObject& plain = AddCanModel(jug, "Can", {0.25f, 0.6f, 0.85f, 1}, {0.85f, 0.88f, 0.9f, 1});
    eng::SceneObject& golden = AddCanModel(jug, "GoldenCan", {0.95f, 0.75f, 0.2f, 1}, {0.9f, 0.35f, 0.3f, 1});
    const glm::vec3 wanted = view.transform().TransformPoint(WaterPlantSys::kJugStart + glm::vec3(WaterPlantSys::kPerfectAhead, -0.03f, 0));
    for (eng::SceneObject* model : {&plain, &golden}) {
        eng::Transform& rose = *model->transform().Find("Rose");
        const glm::vec3 shift = jug.transform().InverseTransformPoint(wanted) - jug.transform().InverseTransformPoint(rose.position());
        model->transform().SetLocalPosition(model->transform().localPosition() + shift);
    }
    // On the can itself, not on one of its models, so it pours whichever can is shown.
    eng::ParticleSystem& stream = AddStream(jug);
    stream.transform().SetPosition(wanted);
    stream.transform().SetRotation(view.transform().rotation() * glm::quat(glm::radians(glm::vec3(90, 0, 0))));
    jug.transform().SetLocalEulerAngles(WaterPlantSys::kJugResting);
    golden.SetActive(false);
    chore.waterJug = &jug;
    chore.waterPS = &stream;
    chore.myDefaultItem = &plain;
    chore.myUpgradedItem = &golden;
    chore.IsUpgradeItemAvailable = true;
}

}  // namespace

void BuildWaterPlantChore(eng::SceneObject& root) {
    eng::Scene& scene = root.scene();
    auto& choreObj = scene.CreateObject("Chore", &root.transform());
    choreObj.SetActive(false);  // nothing runs before StartGame
    auto& chore = choreObj.AddComponent<WaterPlantSys>();

    // The set is modelled at the can's own small size and shown ten times larger, so that the
    // house's sparkles and drops, sized in the house's units, look right beside it.
    auto& view = scene.CreateObject("View", &choreObj.transform());
    view.transform().SetLocalScale(glm::vec3(kShownScale));
    chore.view = &view;
    AddSolid(view, "Wall", P::Box({0.9f, 0.7f, 0.02f}), {0.98f, 0.9f, 0.7f, 1}, {0, 0.2f, -0.18f});
    AddSolid(view, "Window", P::Box({0.3f, 0.22f, 0.01f}), {0.65f, 0.85f, 1.0f, 1}, {0.02f, 0.27f, -0.168f});
    AddSolid(view, "Frame", P::Box({0.32f, 0.014f, 0.012f}), {1, 1, 1, 1}, {0.02f, 0.16f, -0.166f});
    AddSolid(view, "Shelf", P::Box({0.6f, 0.02f, 0.14f}), {0.72f, 0.5f, 0.3f, 1}, {0, kShelfTop - 0.01f, kLineZ - 0.02f});
    AddSolid(view, "ShelfEdge", P::Box({0.6f, 0.008f, 0.006f}), {0.6f, 0.4f, 0.22f, 1}, {0, kShelfTop - 0.016f, kLineZ + 0.05f});

    auto& shelf = scene.CreateObject("Plants", &view.transform());
    AddVariant(chore, shelf, "Tulip", AddTulip, 0.07f);
    AddVariant(chore, shelf, "Sunflower", AddSunflower, 0.08f);
    AddVariant(chore, shelf, "Bush", AddBush, 0.0f);
    // One already grown at the shelf's end, the way the watered one will look.
    AddPottedPlant(view, "GrownTulip", {-0.16f, kShelfTop, kLineZ - 0.06f}, AddTulip, 0.07f)
        .sceneObject()
        .AddComponent<SetPlantAnimProgress>();
    for (float x : {kTurnLeft, kTurnRight}) AddTrigger(shelf, "Direction", {x, 0.03f, kLineZ}, {0.02f, 0.06f, 0.1f});

    AddCan(chore, view);
    // The zone follows the can; what the water meets there may hide a key.
    auto& zone = AddTrigger(view, "perfect", {WaterPlantSys::kJugStart.x + WaterPlantSys::kPerfectAhead, 0.05f, kLineZ},
                         {0.012f, 0.1f, 0.1f});
    chore.tr_Perfect = &zone;
    auto& reach = scene.CreateObject("WaterReach", &zone.transform());
    reach.transform().SetLocalPosition({0, -0.02f, 0});
    keys::MarkKeyFinder(reach, 0.012f);
    reach.SetActive(false);
    chore.waterReach = &reach;

    chore.hand = {.spot = &AddHandSpot(*chore.waterJug.Get(), {0, 0, 0}), .MinusLimit = -150.0f, .MaxLimit = 150.0f};
    chore.camSpot = &AddCamSpot(choreObj, kShownScale * glm::vec3(0.02f, 0.36f, 0.88f), kShownScale * glm::vec3(0.02f, 0.1f, kLineZ));
    chore.MyCamAndLightProperties.dirEuler = {45, 200, 0};
}

}  // namespace content
