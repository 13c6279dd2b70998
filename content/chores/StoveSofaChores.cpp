// The stove and the sofa.
//
// The stove: a white cooktop with four burners between two worktops, greasy where the player
// looks down on it, its knobs and oven door below, tiles behind. The painted top is one
// finely cut plane so the brush's progress moves by small steps; the burners' rings and pan
// supports stand on it without colliders, so the brush scrubs the enamel beneath them too.
#include <glm/gtc/matrix_transform.hpp>

#include "content/chores/PaintChoreParts.h"
#include "content/chores/RoamingProps.h"
#include "content/chores/StoveSofaChores.h"
#include "content/keys/KeyHider.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"
#include "game/chores/roomscrub/SofaCleanSystem.h"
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
// Where the brush rests while no finger is down: standing on the cooktop's front right corner.
constexpr glm::vec3 kRest{0.62f, kTopHeight + 0.02f, -0.36f};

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
    auto& tool = view.scene().CreateObject("Brush", &view.transform());
    tool.transform().SetLocalPosition(kRest + glm::vec3(0, StoveSystem::kHandleLift, 0));
    tool.transform().SetLocalEulerAngles({90, 0, 0});  // head down onto the worktop
    AddToolLooks(
        tool, chore,
        [](eng::SceneObject& plain) {
            BrushLook(plain, {0.62f, 0.44f, 0.26f, 1}, {0.62f, 0.44f, 0.26f, 1}, {0.35f, 0.6f, 0.3f, 1}, 0.22f);
        },
        // The won brush: a chrome handle, a broad blue head with a gold band and a sponge back.
        [](eng::SceneObject& deluxe) {
            BrushLook(deluxe, kSteel, {0.15f, 0.35f, 0.85f, 1}, {0.95f, 0.95f, 1.0f, 1}, 0.3f);
            AddSolid(deluxe, "Band", eng::Primitives::Cylinder(0.026f, 0.05f, 12), {0.95f, 0.78f, 0.25f, 1},
                     {0, 0, StoveSystem::kHandleLift - 0.12f}, {90, 0, 0});
            AddSolid(deluxe, "Sponge", eng::Primitives::Box({0.26f, 0.04f, 0.04f}), {1.0f, 0.85f, 0.2f, 1},
                     {0, 0.06f, StoveSystem::kHandleLift - 0.05f});
        });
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
    for (float x : {-0.42f, 0.42f})
        for (float z : {-0.2f, 0.2f}) AddBurner(view, {x, kTopHeight, z}, z < 0.0f ? 1.2f : 1.0f);
    // A kettle on the back right burner may hide the key.
    auto& kettle = AddSolid(view, "Kettle", eng::Primitives::Sphere(0.13f, 16, 12), {0.85f, 0.2f, 0.2f, 1},
                            {0.42f, kTopHeight + 0.16f, 0.2f})
                       .sceneObject();
    AddSolid(kettle, "Spout", eng::Primitives::Cylinder(0.025f, 0.14f, 8), {0.85f, 0.2f, 0.2f, 1}, {0.12f, 0.05f, 0},
             {0, 0, -50});
    keys::HideKey(kettle, 0.15f);
    // A wind-up mouse roams the cooktop and dashes off from the brush; it may hide the key too.
    roaming::AddRoamingProp(view, {0, kTopHeight, 0}, {kTop.x - 0.3f, kTop.y - 0.3f}, roaming::Look::Mouse, 0.15f, true);

    auto& level = scene.CreateObject("Level", &view.transform());
    chore.levelP = &level;
    chore.stove = StoveTop;
    chore.brushHandle = &AddBrush(view, chore);
    chore.detect = &AddBrushVolume(choreObj, kRest, {0.22f, 0.14f, 0.14f});
    chore.hand = {.spot = &AddHandSpot(view, {0.0f, kTopHeight, -0.1f}), .MinusLimit = -120.0f, .MaxLimit = 120.0f};
    chore.camSpot = &AddCamSpot(choreObj, {0, kTopHeight + 3.3f, -2.9f}, {0, kTopHeight, 0.0f});
    chore.MyCamAndLightProperties.dirEuler = {55, -20, 0};
}

namespace {

// The sofa: a frame, arms and back with loose cushions on the seat and against the back, all
// one painted mesh so the vacuum's progress moves by small steps over every part it shows;
// hairs lie on the cushions where the camera sees them as the turntable brings them round.
// It stands on a round rug on the turntable, in front of the living-room wall.
constexpr glm::vec4 kDust{0.46f, 0.42f, 0.36f, 1};
constexpr float kSeatWidth = 0.62f;
constexpr float kArm = 0.2f;
constexpr float kDepth = 0.85f;
constexpr float kSeatTop = 0.44f;  // of the seat cushions, off the floor
constexpr int kPartSegments = 6;

struct SofaLook {
    int seats;
    glm::vec4 fabric;
    glm::vec4 hair;
};
constexpr SofaLook kSofas[] = {{3, {0.2f, 0.55f, 0.55f, 1}, {0.12f, 0.08f, 0.05f, 1}},
                               {2, {0.9f, 0.7f, 0.2f, 1}, {0.2f, 0.12f, 0.07f, 1}}};

glm::mat4 Place(glm::vec3 at, float tiltX = 0.0f) {
    return glm::rotate(glm::translate(glm::mat4(1.0f), at), glm::radians(tiltX), {1, 0, 0});
}

eng::MeshPtr SofaMesh(int seats) {
    auto sofa = std::make_shared<eng::Mesh>();
    sofa->name = "Sofa";
    const float inner = static_cast<float>(seats) * kSeatWidth;
    const float outer = inner + 2.0f * kArm;
    const auto part = [&](glm::vec3 size, const glm::mat4& place) {
        AppendMesh(*sofa, *eng::Primitives::Box(size, kPartSegments), place);
    };
    part({outer, 0.22f, kDepth}, Place({0, 0.17f, 0}));                      // frame
    part({outer, 0.5f, 0.18f}, Place({0, 0.53f, 0.5f * kDepth - 0.09f}));     // back
    for (float side : {-1.0f, 1.0f})
        part({kArm, 0.56f, kDepth}, Place({side * 0.5f * (inner + kArm), 0.34f, 0}));  // arms
    for (int i = 0; i < seats; ++i) {
        const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(seats - 1)) * kSeatWidth;
        part({kSeatWidth - 0.02f, 0.16f, kDepth - 0.2f}, Place({x, kSeatTop - 0.08f, -0.08f}));
        part({kSeatWidth - 0.04f, 0.4f, 0.15f}, Place({x, kSeatTop + 0.22f, 0.23f}, -10.0f));
    }
    sofa->colors.assign(sofa->positions.size(), glm::vec4(0, 0, 0, 1));
    return sofa;
}

// A hair the vacuum picks up: a dark thread with a collider a little fatter than it, so the
// nozzle passing over it finds it.
void AddHair(eng::SceneObject& copy, int index, glm::vec3 at, float yaw, float tiltX, glm::vec4 color) {
    auto& hair = AddSolid(copy, ("Hair" + std::to_string(index)).c_str(), eng::Primitives::Box({0.2f, 0.012f, 0.014f}),
                          color, at, {tiltX, yaw, 0})
                     .sceneObject();
    hair.AddComponent<eng::BoxCollider>().SetSize({0.22f, 0.05f, 0.07f});
}

template <int Layout>
eng::MeshRenderer& Sofa(eng::SceneObject& copy) {
    const SofaLook& look = kSofas[Layout];
    AddSolid(copy, "Rug", eng::Primitives::Cylinder(1.4f, 0.02f, 40), {0.85f, 0.8f, 0.7f, 1}, {0, 0.01f, 0});
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            AddSolid(copy, "Leg", eng::Primitives::Cylinder(0.03f, 0.06f, 8), {0.3f, 0.2f, 0.12f, 1},
                     {x * (0.5f * static_cast<float>(look.seats) * kSeatWidth + 0.1f), 0.03f, z * 0.35f});
    auto& body = copy.scene().CreateObject("SofaBody", &copy.transform());
    eng::MeshRenderer& painted = AddPaintedModel(body, SofaMesh(look.seats), kDust, look.fabric);
    // Hairs on each seat cushion and against each back cushion, at angles of their own.
    int index = 0;
    for (int i = 0; i < look.seats; ++i) {
        const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(look.seats - 1)) * kSeatWidth;
        AddHair(copy, index++, {x - 0.1f, kSeatTop + 0.008f, -0.25f}, 30.0f + 50.0f * static_cast<float>(i), 0, look.hair);
        AddHair(copy, index++, {x + 0.12f, kSeatTop + 0.008f, 0.0f}, -40.0f + 35.0f * static_cast<float>(i), 0, look.hair);
        AddHair(copy, index++, {x, kSeatTop + 0.28f, 0.145f}, 20.0f - 30.0f * static_cast<float>(i), -80.0f, look.hair);
    }
    // A throw pillow in the corner may hide the key.
    const float corner = 0.5f * static_cast<float>(look.seats) * kSeatWidth - 0.2f;
    keys::HideKey(AddSolid(copy, "Pillow", eng::Primitives::Box({0.3f, 0.3f, 0.1f}, 2), {0.95f, 0.95f, 0.9f, 1},
                           {corner, kSeatTop + 0.15f, 0.1f}, {-20, 20, 0})
                      .sceneObject(),
                  0.15f);
    return painted;
}

// The vacuum: its origin hovers over the spot; the nozzle lies along its +x, the way it is
// turned into the surface, and the wand runs back the other way.
void VacuumLook(eng::SceneObject& head, glm::vec4 body, glm::vec4 nozzle, float size) {
    const float mouth = SofaCleanSystem::kHover.y;
    AddSolid(head, "Nozzle", eng::Primitives::Box({0.1f, 0.07f * size, 0.32f * size}), nozzle, {mouth - 0.05f, 0, 0});
    AddSolid(head, "Neck", eng::Primitives::Cylinder(0.04f, 0.12f, 12), body, {mouth - 0.15f, 0, 0}, {0, 0, 90});
    AddSolid(head, "Wand", eng::Primitives::Cylinder(0.022f, 1.0f, 12), {0.75f, 0.77f, 0.8f, 1}, {mouth - 0.7f, 0, 0},
             {0, 0, 90});
    AddSolid(head, "Grip", eng::Primitives::Capsule(0.035f, 0.2f, 12, 4), body, {mouth - 1.25f, 0.06f, 0});
}

eng::SceneObject& AddVacuum(eng::SceneObject& view, SofaCleanSystem& chore) {
    auto& head = view.scene().CreateObject("Cleaner", &view.transform());
    head.transform().SetLocalPosition(chore.defpos);
    head.transform().SetLocalEulerAngles(chore.defRot);
    AddToolLooks(
        head, chore,
        [](eng::SceneObject& plain) { VacuumLook(plain, {0.3f, 0.45f, 0.8f, 1}, {0.2f, 0.2f, 0.22f, 1}, 1.0f); },
        // The won vacuum: red and gold with a broad nozzle lit along its lip.
        [](eng::SceneObject& deluxe) {
            VacuumLook(deluxe, {0.85f, 0.12f, 0.12f, 1}, {0.95f, 0.78f, 0.25f, 1}, 1.3f);
            AddSolid(deluxe, "Light", eng::Primitives::Box({0.02f, 0.02f, 0.38f}), {0.6f, 1.0f, 1.0f, 1},
                     {SofaCleanSystem::kHover.y - 0.11f, 0.05f, 0});
        });
    return head;
}

}  // namespace

void BuildSofaChore(eng::SceneObject& root) {
    eng::Scene& scene = root.scene();
    auto& choreObj = scene.CreateObject("Chore", &root.transform());
    choreObj.SetActive(false);  // nothing runs before StartGame
    auto& chore = choreObj.AddComponent<SofaCleanSystem>();

    auto& view = scene.CreateObject("View", &choreObj.transform());
    chore.view = &view;
    auto& floor = AddSolid(view, "Floor", eng::Primitives::Plane({8, 8}), {0.62f, 0.48f, 0.36f, 1}, {0, 0, 0}).sceneObject();
    floor.SetTag(SofaCleanSystem::kFloorTag);
    floor.AddComponent<eng::BoxCollider>().SetSize({8, 0.02f, 8});
    auto& wall = AddSolid(view, "Wall", eng::Primitives::Box({8, 3.5f, 0.1f}), {0.85f, 0.8f, 0.9f, 1}, {0, 1.75f, 2.2f})
                     .sceneObject();
    wall.SetTag(SofaCleanSystem::kWallTag);
    wall.AddComponent<eng::BoxCollider>().SetSize({8, 3.5f, 0.1f});

    auto& turntable = scene.CreateObject("Turntable", &view.transform());
    turntable.transform().SetLocalPosition({0, 0.4f, 0});
    chore.sofaP = &turntable;
    chore.sofas = {Sofa<0>, Sofa<1>};
    chore.Cleaner = &AddVacuum(view, chore);
    chore.detector = &AddBrushVolume(choreObj, chore.defpos, glm::vec3(0.3f));
    chore.hand = {.spot = &AddHandSpot(view, {0.0f, kSeatTop, -0.1f}), .MinusLimit = -120.0f, .MaxLimit = 120.0f};
    chore.camSpot = &AddCamSpot(choreObj, {0, 2.9f, -4.4f}, {0, 0.45f, 0});
    chore.MyCamAndLightProperties.dirEuler = {50, -30, 0};
}

}  // namespace content
