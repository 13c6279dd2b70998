// The appliance wipes: each appliance stands in a corner of the kitchen or the study, its
// painted shell dense enough that the cloth's progress moves by small steps and that what a
// finger can reach stays well above the vertices it may leave dirty.
#include "content/chores/ApplianceChores.h"

#include <algorithm>

#include "content/chores/PaintChoreParts.h"
#include "content/keys/KeyHider.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Primitives.h"
#include "game/chores/appliance/ApplianceChores.h"
#include "game/chores/appliance/FridgeSystem.h"

namespace content {
namespace {

constexpr glm::vec4 kGrime{0.36f, 0.3f, 0.22f, 1};
constexpr glm::vec4 kWall{0.86f, 0.9f, 0.84f, 1};
constexpr glm::vec4 kFloor{0.72f, 0.6f, 0.46f, 1};
constexpr glm::vec4 kCounter{0.55f, 0.4f, 0.28f, 1};
constexpr glm::vec4 kDark{0.12f, 0.12f, 0.14f, 1};
constexpr glm::vec4 kSteel{0.7f, 0.72f, 0.75f, 1};
constexpr float kCounterHeight = 0.9f;
constexpr float kCamRise = 0.4f;  // of the camera's distance: it looks down at about 22 degrees
constexpr glm::vec3 kClothSize{0.26f, 0.03f, 0.18f};
constexpr glm::vec3 kDetectSize{0.2f, 0.2f, 0.2f};
constexpr float kFullClothWidth = 0.8f;  // appliances this wide or wider get the full-size cloth

// How one appliance stands: the painted shell's size and density, what it stands on, the
// looks, and how far back the camera stands.
struct Stand {
    glm::vec3 size;
    int segments = 1;  // of the shell's box; ignored with a front grid
    bool onCounter = false;  // on the worktop rather than the floor
    glm::vec4 clean;
    float camBack;    // camera distance in front of the appliance
    float lift = 0.0f;  // of the shell off what it stands on
    float aimAbove = 0.0f;  // the camera looks this far above the shell's middle
};

struct Appliance {
    eng::SceneObject& view;
    eng::SceneObject& body;  // the painted shell's object; details hang off it
    float base;              // height of the shell's bottom
};

// The shell's room, cloth, brush volume, camera spot and hand, shared by every appliance.
// `shell`: the painted mesh (facing -z, the camera's side), already built.
Appliance BuildRoom(eng::SceneObject& choreObj, ApplianceWipeChore& chore, const Stand& stand, eng::MeshPtr shell,
                    glm::vec3 shellEulers = glm::vec3(0.0f), float shellFront = 0.0f) {
    eng::Scene& scene = choreObj.scene();
    auto& view = scene.CreateObject("View", &choreObj.transform());
    AddSolid(view, "Floor", eng::Primitives::Plane({6, 6}), kFloor, {0, 0, 0});
    AddSolid(view, "Wall", eng::Primitives::Box({6, 3, 0.1f}), kWall, {0, 1.5f, 0.5f * stand.size.z + 0.3f});
    const float base = stand.onCounter ? kCounterHeight : 0.0f;
    if (stand.onCounter)
        AddSolid(view, "Worktop", eng::Primitives::Box({3, kCounterHeight, 0.9f}), kCounter,
                 {0, 0.5f * kCounterHeight, 0.1f});

    const glm::vec3 centre{0, base + stand.lift + 0.5f * stand.size.y, 0};
    auto& body = scene.CreateObject("Appliance", &view.transform());
    body.transform().SetLocalPosition(centre + glm::vec3(0, 0, shellFront));
    body.transform().SetLocalEulerAngles(shellEulers);
    chore.mf = &AddPaintedModel(body, std::move(shell), kGrime, stand.clean);

    // The cloth lies flat on the surface under the finger: its up axis is the surface normal.
    // On a small appliance the cloth and what it wipes are smaller too.
    const float clothScale = std::clamp(stand.size.x / kFullClothWidth, 0.6f, 1.0f);
    const glm::vec3 clothSize = clothScale * kClothSize;
    auto& cloth = scene.CreateObject("Cloth", &view.transform());
    cloth.transform().SetLocalPosition(centre - glm::vec3(0, 0, 0.5f * stand.size.z + 0.2f));
    AddSolid(cloth, "Pad", eng::Primitives::Box(clothSize, 2), {0.25f, 0.6f, 0.95f, 1}, {0, 0.5f * clothSize.y, 0});
    chore.brush = &cloth;

    chore.detect = &AddBrushVolume(choreObj, cloth.transform().localPosition(), clothScale * kDetectSize);
    chore.view = &view;
    // Square on and a little above: the front and the top show fully, the sides not at all,
    // so nothing that counts is a sliver seen edge on.
    const glm::vec3 aim = centre + glm::vec3(0, stand.aimAbove, 0);
    chore.camSpot = &AddCamSpot(choreObj, aim + stand.camBack * glm::vec3(0.0f, kCamRise, -1.0f), aim);
    chore.MyCamAndLightProperties.dirEuler = {45, -25, 0};
    chore.hand = {.spot = &AddHandSpot(view, centre - glm::vec3(0, 0, 0.5f * stand.size.z)), .MinusLimit = -120.0f,
                  .MaxLimit = 120.0f};
    return {view, body, base};
}

Appliance BuildBoxAppliance(eng::SceneObject& choreObj, ApplianceWipeChore& chore, const Stand& stand) {
    return BuildRoom(choreObj, chore, stand, eng::Primitives::Box(stand.size, stand.segments));
}

template <class Chore>
std::pair<eng::SceneObject&, Chore&> MakeChore(eng::SceneObject& root) {
    auto& choreObj = root.scene().CreateObject("Chore", &root.transform());
    choreObj.SetActive(false);  // nothing runs before StartGame
    return {choreObj, choreObj.AddComponent<Chore>()};
}

// A fitting on the appliance's shell (a tap, a handle, the porthole): solid to the finger's
// ray, so the shell it covers is neither wiped through it nor counted.
eng::MeshRenderer& AddPart(eng::SceneObject& parent, const char* name, eng::MeshPtr mesh, glm::vec4 color,
                           glm::vec3 localPosition, glm::vec3 localEulers = glm::vec3(0.0f)) {
    eng::MeshRenderer& part = AddSolid(parent, name, std::move(mesh), color, localPosition, localEulers);
    const eng::Bounds box = part.localBounds();
    auto& collider = part.sceneObject().AddComponent<eng::BoxCollider>();
    collider.SetSize(box.size());
    collider.SetCenter(box.center());
    return part;
}

// A cobweb spider on the appliance: brushed away the moment the cloth meets it.
void AddSpider(eng::SceneObject& parent, glm::vec3 at) {
    auto& spider = parent.scene().CreateObject("Spider", &parent.transform());
    spider.transform().SetLocalPosition(at);
    AddSolid(spider, "Body", eng::Primitives::Sphere(0.035f, 12, 8), kDark, {0, 0, 0});
    for (float side : {-1.0f, 1.0f})
        for (float along : {-0.02f, 0.0f, 0.02f})
            AddSolid(spider, "Leg", eng::Primitives::Box({0.06f, 0.006f, 0.006f}), kDark, {side * 0.04f, along, -0.01f},
                     {0, 0, side * 25.0f});
    spider.AddComponent<eng::SphereCollider>().SetRadius(0.06f);
}

// What the fridge's cloth can shove off its top: solid bodies on the fridge, each of which
// may hide a key.
void AddLooseThing(eng::SceneObject& parent, const char* name, eng::MeshPtr mesh, glm::vec3 size, glm::vec4 color,
                   glm::vec3 at) {
    eng::SceneObject& thing = AddSolid(parent, name, std::move(mesh), color, at).sceneObject();
    thing.SetTag(FridgeSystem::kPushTag);
    thing.AddComponent<eng::BoxCollider>().SetSize(size);
    auto& body = thing.AddComponent<eng::Rigidbody>();
    body.mass = 50.0f;
    body.drag = 0.5f;
    keys::HideKey(thing, 0.6f * size.y);
}

}  // namespace

void BuildFridgeChore(eng::SceneObject& root) {
    auto [choreObj, chore] = MakeChore<FridgeSystem>(root);
    // The doors are one dense sheet (101 × 201 vertices, nearly twice the 11,000 that may stay
    // dirty) standing just in front of a plain cabinet.
    const Stand stand{.size = {0.9f, 1.85f, 0.7f}, .onCounter = false, .clean = {0.95f, 0.96f, 0.97f, 1}, .camBack = 5.4f, .aimAbove = 0.3f};
    Appliance a = BuildRoom(choreObj, chore, stand, eng::Primitives::Plane({stand.size.x, stand.size.y}, 100, 200),
                            {-90, 0, 0}, -0.5f * stand.size.z - 0.005f);
    eng::Scene& scene = root.scene();
    const float top = stand.size.y;
    eng::SceneObject& cabinet =
        AddSolid(a.view, "Cabinet", eng::Primitives::Box({stand.size.x + 0.04f, top, stand.size.z}), {0.88f, 0.9f, 0.92f, 1},
                 {0, 0.5f * top, 0})
            .sceneObject();
    cabinet.AddComponent<eng::BoxCollider>().SetSize({stand.size.x + 0.04f, top, stand.size.z});
    auto& floor = scene.CreateObject("FloorSolid", &a.view.transform());
    floor.transform().SetLocalPosition({0, -0.05f, 0});
    floor.AddComponent<eng::BoxCollider>().SetSize({6, 0.1f, 6});
    const float front = -0.5f * stand.size.z - 0.03f;
    AddPart(a.view, "Seam", eng::Primitives::Box({stand.size.x, 0.015f, 0.02f}), {0.6f, 0.62f, 0.65f, 1},
            {0, 1.25f, front + 0.015f});
    for (float y : {1.55f, 0.85f})
        AddPart(a.view, "Handle", eng::Primitives::Box({0.04f, 0.3f, 0.04f}), kSteel, {0.36f, y, front - 0.01f});

    AddLooseThing(a.view, "CerealBox", eng::Primitives::Box({0.24f, 0.32f, 0.09f}), {0.24f, 0.32f, 0.09f},
                  {0.95f, 0.7f, 0.15f, 1}, {-0.25f, top + 0.16f, -0.1f});
    AddLooseThing(a.view, "Jar", eng::Primitives::Cylinder(0.08f, 0.2f, 16), {0.16f, 0.2f, 0.16f}, {0.85f, 0.3f, 0.3f, 1},
                  {0.08f, top + 0.1f, -0.15f});
    AddLooseThing(a.view, "Basket", eng::Primitives::Box({0.26f, 0.14f, 0.2f}), {0.26f, 0.14f, 0.2f},
                  {0.6f, 0.45f, 0.25f, 1}, {0.3f, top + 0.07f, 0.05f});
}

void BuildPrinterChore(eng::SceneObject& root) {
    auto [choreObj, chore] = MakeChore<PrinterSys>(root);
    const Stand stand{.size = {0.8f, 0.35f, 0.55f}, .segments = 30, .onCounter = true,
                      .clean = {0.92f, 0.92f, 0.9f, 1}, .camBack = 2.7f};
    Appliance a = BuildBoxAppliance(choreObj, chore, stand);
    const float top = a.base + stand.size.y;
    AddPart(a.view, "PaperTray", eng::Primitives::Box({0.5f, 0.02f, 0.3f}), {1, 1, 1, 1}, {0, top + 0.05f, 0.2f},
            {-20, 0, 0});
    AddPart(a.view, "Slot", eng::Primitives::Box({0.55f, 0.03f, 0.02f}), kDark, {0, a.base + 0.1f, -0.285f});
    AddSpider(a.view, {0.3f, top + 0.03f, -0.15f});
}

void BuildDesktopChore(eng::SceneObject& root) {
    auto [choreObj, chore] = MakeChore<DesktopSystem>(root);
    // The monitor's case is what is wiped; its stand lifts it off the desk.
    const Stand stand{.size = {1.0f, 0.62f, 0.08f}, .segments = 22, .onCounter = true,
                      .clean = {0.16f, 0.2f, 0.28f, 1}, .camBack = 3.2f, .lift = 0.18f};
    Appliance a = BuildBoxAppliance(choreObj, chore, stand);
    AddSolid(a.view, "Stand", eng::Primitives::Cylinder(0.04f, 0.22f, 12), kDark, {0, a.base + 0.11f, 0.02f});
    AddSolid(a.view, "Foot", eng::Primitives::Box({0.3f, 0.02f, 0.2f}), kDark, {0, a.base + 0.01f, 0.02f});
    AddSolid(a.view, "Keyboard", eng::Primitives::Box({0.7f, 0.03f, 0.2f}), {0.85f, 0.85f, 0.85f, 1},
             {0, a.base + 0.015f, -0.35f});
    AddSpider(a.view, {-0.4f, a.base + 0.18f + stand.size.y + 0.03f, -0.02f});
}

void BuildWashMachineChore(eng::SceneObject& root) {
    auto [choreObj, chore] = MakeChore<WashMachineSystem>(root);
    const Stand stand{.size = {0.75f, 0.95f, 0.7f}, .segments = 28, .onCounter = false,
                      .clean = {0.97f, 0.97f, 0.98f, 1}, .camBack = 2.7f};
    Appliance a = BuildBoxAppliance(choreObj, chore, stand);
    const float front = -0.5f * stand.size.z;
    // The door sits low, clear of the middle of the front where the hand shows how to wipe.
    AddPart(a.view, "Porthole", eng::Primitives::Torus(0.16f, 0.03f, 32, 10), kSteel, {0, 0.27f, front - 0.02f},
            {90, 0, 0});
    AddPart(a.view, "Glass", eng::Primitives::Cylinder(0.145f, 0.02f, 28), {0.3f, 0.4f, 0.5f, 1}, {0, 0.27f, front - 0.01f},
            {90, 0, 0});
    AddPart(a.view, "Dial", eng::Primitives::Cylinder(0.05f, 0.03f, 16), kSteel, {0.22f, 0.85f, front - 0.015f},
            {90, 0, 0});
}

void BuildWaterDispenserChore(eng::SceneObject& root) {
    auto [choreObj, chore] = MakeChore<WaterDespSys>(root);
    const Stand stand{.size = {0.4f, 1.0f, 0.4f}, .segments = 20, .onCounter = false,
                      .clean = {0.95f, 0.95f, 0.97f, 1}, .camBack = 3.5f};
    Appliance a = BuildBoxAppliance(choreObj, chore, stand);
    AddPart(a.view, "Bottle", eng::Primitives::Cylinder(0.16f, 0.4f, 24), {0.45f, 0.7f, 0.95f, 1},
            {0, stand.size.y + 0.2f, 0});
    // Cold on the left, hot on the right.
    AddPart(a.view, "Tap", eng::Primitives::Box({0.05f, 0.06f, 0.06f}), {0.2f, 0.4f, 0.9f, 1}, {-0.08f, 0.72f, -0.23f});
    AddPart(a.view, "Tap", eng::Primitives::Box({0.05f, 0.06f, 0.06f}), {0.9f, 0.2f, 0.2f, 1}, {0.08f, 0.72f, -0.23f});
    AddPart(a.view, "DripTray", eng::Primitives::Box({0.25f, 0.02f, 0.1f}), kDark, {0, 0.5f, -0.24f});
}

void BuildCoffeeHeaterChore(eng::SceneObject& root) {
    auto [choreObj, chore] = MakeChore<CoffeeHeaterSys>(root);
    const Stand stand{.size = {0.45f, 0.6f, 0.4f}, .segments = 24, .onCounter = true,
                      .clean = {0.2f, 0.2f, 0.22f, 1}, .camBack = 1.9f};
    Appliance a = BuildBoxAppliance(choreObj, chore, stand);
    AddPart(a.view, "Carafe", eng::Primitives::Cylinder(0.1f, 0.18f, 20), {0.6f, 0.75f, 0.85f, 1},
            {0, a.base + 0.1f, -0.26f});
    AddPart(a.view, "Coffee", eng::Primitives::Cylinder(0.09f, 0.1f, 20), {0.3f, 0.18f, 0.1f, 1},
            {0, a.base + 0.06f, -0.26f});
    AddPart(a.view, "Light", eng::Primitives::Sphere(0.02f, 10, 6), {1, 0.2f, 0.1f, 1},
            {0.15f, a.base + 0.5f, -0.205f});
    AddSpider(a.view, {-0.18f, a.base + stand.size.y + 0.03f, -0.1f});
}

}  // namespace content
