// The stove: a white cooktop with four burners between two worktops, greasy where the player
// looks down on it, its knobs and oven door below, tiles behind. The painted top is one
// finely cut plane so the brush's progress moves by small steps; the burners' rings and pan
// supports stand on it without colliders, so the brush scrubs the enamel beneath them too.
#include "content/chores/PaintChoreParts.h"
#include "content/chores/StoveSofaChores.h"
#include "content/keys/KeyHider.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"
#include "game/chores/roomscrub/StoveSystem.h"

namespace content {
namespace {

constexpr glm::vec2 kTop{1.6f, 0.9f};   // the cooktop, x by z
constexpr int kTopAcross = 64;          // segments: 65 × 37 vertices, well above the 240 that may stay dirty
constexpr int kTopDeep = 36;
constexpr float kTopHeight = 0.9f;
constexpr glm::vec4 kGrease{0.33f, 0.26f, 0.16f, 1};
constexpr glm::vec4 kEnamel{0.95f, 0.95f, 0.93f, 1};
constexpr glm::vec4 kIron{0.13f, 0.13f, 0.15f, 1};
constexpr glm::vec4 kSteel{0.72f, 0.74f, 0.77f, 1};
constexpr glm::vec4 kWorktop{0.5f, 0.36f, 0.25f, 1};
constexpr glm::vec4 kTile{0.62f, 0.8f, 0.82f, 1};
// Where the brush rests while no finger is down: off the cooktop's right edge, over the worktop.
constexpr glm::vec3 kRest{1.2f, kTopHeight + 0.25f, -0.25f};

// The one stove template: the cooktop the chore paints, a copy made under the chore's level.
eng::MeshRenderer& StoveTop(eng::SceneObject& copy) {
    auto& top = copy.scene().CreateObject("Cooktop", &copy.transform());
    top.transform().SetLocalPosition({0, kTopHeight, 0});
    return AddPaintedModel(top, eng::Primitives::Plane(kTop, kTopAcross, kTopDeep), kGrease, kEnamel);
}

// A gas burner: a black ring with its cap and four pan supports, standing on the top.
void AddBurner(eng::SceneObject& view, glm::vec3 at, float size) {
    AddSolid(view, "Burner", eng::Primitives::Torus(0.09f * size, 0.018f, 24, 8), kIron, at + glm::vec3(0, 0.02f, 0));
    AddSolid(view, "BurnerCap", eng::Primitives::Cylinder(0.05f * size, 0.03f, 16), kIron, at + glm::vec3(0, 0.02f, 0));
    for (float yaw : {0.0f, 90.0f})
        AddSolid(view, "PanSupport", eng::Primitives::Box({0.3f * size, 0.015f, 0.015f}), kIron,
                 at + glm::vec3(0, 0.05f, 0), {0, yaw + 45.0f, 0});
}

// The oven under the cooktop: its front with a door, a window and a bar, and the knobs.
void AddOven(eng::SceneObject& view) {
    const float front = -0.5f * kTop.y;
    AddSolid(view, "Oven", eng::Primitives::Box({kTop.x, kTopHeight - 0.02f, kTop.y - 0.02f}), kEnamel,
             {0, 0.5f * (kTopHeight - 0.02f), 0.01f});
    AddSolid(view, "OvenDoor", eng::Primitives::Box({kTop.x - 0.2f, 0.5f, 0.03f}), {0.85f, 0.85f, 0.84f, 1},
             {0, 0.38f, front - 0.01f});
    AddSolid(view, "OvenWindow", eng::Primitives::Box({kTop.x - 0.6f, 0.28f, 0.02f}), {0.12f, 0.1f, 0.1f, 1},
             {0, 0.38f, front - 0.025f});
    AddSolid(view, "DoorBar", eng::Primitives::Capsule(0.015f, kTop.x - 0.5f, 10, 4), kSteel,
             {0, 0.68f, front - 0.07f}, {0, 0, 90});
    AddSolid(view, "Panel", eng::Primitives::Box({kTop.x, 0.12f, 0.03f}), {0.25f, 0.25f, 0.28f, 1},
             {0, kTopHeight - 0.08f, front - 0.01f});
    for (int i = 0; i < 4; ++i) {
        const float x = -0.54f + 0.36f * static_cast<float>(i);
        AddSolid(view, "Knob", eng::Primitives::Cylinder(0.035f, 0.04f, 16), kSteel, {x, kTopHeight - 0.08f, front - 0.04f},
                 {90, 0, 0});
    }
}

// The kitchen round the stove: floor, tiled wall, worktops either side.
void AddKitchen(eng::SceneObject& view) {
    AddSolid(view, "Floor", eng::Primitives::Plane({7, 7}), {0.7f, 0.62f, 0.5f, 1}, {0, 0, 0});
    AddSolid(view, "Wall", eng::Primitives::Box({7, 3, 0.1f}), {0.9f, 0.88f, 0.8f, 1}, {0, 1.5f, 0.5f * kTop.y + 0.1f});
    AddSolid(view, "Splashback", eng::Primitives::Box({kTop.x + 1.6f, 0.7f, 0.02f}), kTile,
             {0, kTopHeight + 0.35f, 0.5f * kTop.y + 0.04f});
    for (float x : {-1.0f, 1.0f}) {
        const float side = x * (0.5f * kTop.x + 0.5f);
        AddSolid(view, "Cupboard", eng::Primitives::Box({1.0f, kTopHeight - 0.04f, kTop.y}), {0.55f, 0.7f, 0.55f, 1},
                 {side, 0.5f * (kTopHeight - 0.04f), 0});
        AddSolid(view, "Worktop", eng::Primitives::Box({1.0f, 0.04f, kTop.y + 0.04f}), kWorktop,
                 {side, kTopHeight - 0.02f, -0.02f});
    }
}

// A long-handled brush: its origin is the handle's end, the head at the far end of its +z,
// where it meets the surface; the handle rises toward the player.
void BrushLook(eng::SceneObject& tool, glm::vec4 handle, glm::vec4 head, glm::vec4 bristles, float width) {
    const float reach = StoveSystem::kHandleLift;
    AddSolid(tool, "Handle", eng::Primitives::Cylinder(0.018f, reach, 10), handle, {0, 0, 0.5f * reach - 0.04f}, {90, 0, 0});
    AddSolid(tool, "Head", eng::Primitives::Box({width, 0.08f, 0.05f}), head, {0, 0, reach - 0.055f});
    AddSolid(tool, "Bristles", eng::Primitives::Box({width - 0.02f, 0.06f, 0.03f}, 2), bristles, {0, 0, reach - 0.015f});
}

eng::SceneObject& AddBrush(eng::SceneObject& view, StoveSystem& chore) {
    eng::Scene& scene = view.scene();
    auto& tool = scene.CreateObject("Brush", &view.transform());
    tool.transform().SetLocalPosition(kRest + glm::vec3(0, StoveSystem::kHandleLift, 0));
    tool.transform().SetLocalEulerAngles({90, 0, 0});  // head down onto the worktop
    auto& plain = scene.CreateObject("Default", &tool.transform());
    BrushLook(plain, {0.62f, 0.44f, 0.26f, 1}, {0.62f, 0.44f, 0.26f, 1}, {0.35f, 0.6f, 0.3f, 1}, 0.22f);
    // The won brush: a chrome handle, a broad blue head with a gold band and a sponge back.
    auto& deluxe = scene.CreateObject("Upgraded", &tool.transform());
    BrushLook(deluxe, kSteel, {0.15f, 0.35f, 0.85f, 1}, {0.95f, 0.95f, 1.0f, 1}, 0.3f);
    AddSolid(deluxe, "Band", eng::Primitives::Cylinder(0.026f, 0.05f, 12), {0.95f, 0.78f, 0.25f, 1},
             {0, 0, StoveSystem::kHandleLift - 0.12f}, {90, 0, 0});
    AddSolid(deluxe, "Sponge", eng::Primitives::Box({0.26f, 0.04f, 0.04f}), {1.0f, 0.85f, 0.2f, 1},
             {0, 0.06f, StoveSystem::kHandleLift - 0.05f});
    deluxe.SetActive(false);
    chore.myDefaultItem = &plain;
    chore.myUpgradedItem = &deluxe;
    return tool;
}

}  // namespace

void BuildStoveChore(eng::SceneObject& root) {
    eng::Scene& scene = root.scene();
    auto& choreObj = scene.CreateObject("Chore", &root.transform());
    choreObj.SetActive(false);  // nothing runs before StartGame
    auto& chore = choreObj.AddComponent<StoveSystem>();

    auto& view = scene.CreateObject("View", &choreObj.transform());
    chore.view = &view;
    AddKitchen(view);
    AddOven(view);
    const float s = 1.0f;
    for (float x : {-0.42f, 0.42f})
        for (float z : {-0.2f, 0.2f}) AddBurner(view, {x, kTopHeight, z}, z < 0.0f ? 1.2f * s : s);
    // A kettle on the back of the worktop may hide the key.
    auto& kettle = AddSolid(view, "Kettle", eng::Primitives::Sphere(0.13f, 16, 12), {0.85f, 0.2f, 0.2f, 1},
                            {-1.25f, kTopHeight + 0.12f, 0.2f})
                       .sceneObject();
    AddSolid(kettle, "Spout", eng::Primitives::Cylinder(0.025f, 0.14f, 8), {0.85f, 0.2f, 0.2f, 1}, {0.12f, 0.05f, 0},
             {0, 0, -50});
    keys::HideKey(kettle, 0.15f);

    auto& level = scene.CreateObject("Level", &view.transform());
    chore.levelP = &level;
    chore.stove = StoveTop;
    chore.brushHandle = &AddBrush(view, chore);
    chore.detect = &AddBrushVolume(choreObj, kRest, {0.22f, 0.14f, 0.14f});
    chore.hand = {.spot = &AddHandSpot(view, {0.0f, kTopHeight, -0.1f}), .MinusLimit = -120.0f, .MaxLimit = 120.0f};
    chore.camSpot = &AddCamSpot(choreObj, {0, kTopHeight + 3.3f, -2.9f}, {0, kTopHeight, 0.0f});
    chore.MyCamAndLightProperties.dirEuler = {55, -20, 0};
}

}  // namespace content
