// The breakfast table: a wooden table under a camera looking across it, the container on a
// rail that turns the finger's slide on screen into the container's slide over the table,
// and the target placed where the tipped container's stream falls.
#include "content/chores/BreakfastChores.h"

#include <cmath>

#include "content/chores/BowlParts.h"
#include "content/chores/PaintChoreParts.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Primitives.h"
#include "game/chores/breakfast/BreakfastManager.h"
#include "game/chores/breakfast/BreakfastSystem.h"
#include "game/chores/breakfast/TableMovement.h"

namespace content {
namespace {

namespace P = eng::Primitives;

constexpr float kTableTop = 0.9f;
constexpr glm::vec3 kTableSize{3.0f, 0.08f, 2.2f};
constexpr float kPieceRadius = 0.045f;
constexpr int kPourPoints = 4;
// Fewer and larger pieces than a real bowlful: each one is simulated until it settles.
constexpr int kPiecesToFill = 200;
constexpr float kPointGap = 0.09f;
constexpr float kCamDistance = 3.1f;
constexpr float kCamRise = 1.5f;

// The parts every breakfast chore has: the chore object, its set and the table.
struct Breakfast {
    eng::SceneObject* chore;
    eng::SceneObject* view;
    eng::SceneObject* table;
    BreakfastManager* manager;
};

template <class Chore>
Breakfast BuildTable(eng::SceneObject& root) {
    eng::Scene& scene = root.scene();
    auto& choreObj = scene.CreateObject("Chore", &root.transform());
    choreObj.SetActive(false);  // nothing runs before StartGame
    auto& chore = choreObj.AddComponent<Chore>();
    auto& view = scene.CreateObject("View", &choreObj.transform());
    chore.gameTemplate = &view;
    AddSolid(view, "Floor", P::Plane({8, 8}), {0.86f, 0.8f, 0.7f, 1}, {0, 0, 0});
    AddSolid(view, "Wall", P::Box({8, 4, 0.1f}), {0.75f, 0.88f, 0.8f, 1}, {0, 2, 3});
    auto& table = scene.CreateObject("Table", &view.transform());
    table.transform().SetLocalPosition({0, kTableTop, 0});
    auto& top = AddSolid(table, "Top", P::Box(kTableSize), {0.72f, 0.5f, 0.3f, 1}, {0, -0.5f * kTableSize.y, 0});
    top.sceneObject().AddComponent<eng::BoxCollider>().SetSize(kTableSize);
    for (float x : {-1.35f, 1.35f})
        for (float z : {-0.95f, 0.95f})
            AddSolid(table, "Leg", P::Box({0.1f, kTableTop, 0.1f}), {0.6f, 0.4f, 0.24f, 1}, {x, -0.5f * kTableTop, z});
    return {&choreObj, &view, &table, nullptr};
}

// A rail under the container, turned so that sliding the finger right on screen slides the
// container right for a camera looking along `camYaw` (the manager moves it against its
// local axes).
eng::SceneObject& AddRail(Breakfast& b, float camYaw, glm::vec3 at) {
    auto& rail = b.view->scene().CreateObject("Rail", &b.table->transform());
    rail.transform().SetLocalPosition(at);
    rail.transform().SetLocalEulerAngles({0, camYaw + 180.0f, 0});
    return rail;
}

// The camera looks at `focus` along `camYaw`, from above.
void AimCamera(Breakfast& b, BreakfastSystem& chore, float camYaw, glm::vec3 focus) {
    const glm::vec3 forward{std::sin(glm::radians(camYaw)), 0.0f, std::cos(glm::radians(camYaw))};
    const glm::vec3 at = focus - forward * kCamDistance + glm::vec3(0, kCamRise, 0);
    chore.camSpot = &AddCamSpot(*b.chore, b.chore->transform().InverseTransformPoint(at),
                                b.chore->transform().InverseTransformPoint(focus));
    chore.MyCamAndLightProperties.dirEuler = {50, camYaw - 30.0f, 0};
}

eng::SceneObject& AddPourPoints(eng::SceneObject& mouth, BreakfastManager& manager) {
    for (int i = 0; i < kPourPoints; ++i) {
        auto& point = mouth.scene().CreateObject("PourPoint", &mouth.transform());
        point.transform().SetLocalPosition({(static_cast<float>(i) - 0.5f * (kPourPoints - 1)) * kPointGap, 0, 0});
        manager.points.emplace_back(&point);
    }
    return mouth;
}

// Where the stream of the tipped container meets the table, in the table's space.
glm::vec3 StreamFoot(const BreakfastManager& manager, const eng::SceneObject& table) {
    glm::vec3 sum{0.0f};
    for (const auto& p : manager.points) sum += p->transform().position();
    glm::vec3 foot = table.transform().InverseTransformPoint(sum / static_cast<float>(manager.points.size()));
    foot.y = 0.0f;
    return foot;
}

// How a piece moves once it lands: cereal tumbles, jam sticks where it falls.
struct Feel {
    float drag = 0.2f;
    float angularDrag = 2.0f;
};
constexpr Feel kCereal{};
constexpr Feel kJam{.drag = 3.0f, .angularDrag = 60.0f};

PieceTemplate Piece(const char* name, eng::MeshPtr mesh, eng::MaterialPtr material, Feel feel = kCereal) {
    return {name, [mesh, material, feel](eng::SceneObject& piece) {
                piece.AddComponent<eng::MeshRenderer>(mesh, material);
                piece.AddComponent<eng::SphereCollider>().SetRadius(kPieceRadius);
                auto& body = piece.AddComponent<eng::Rigidbody>();
                body.mass = 0.02f;
                body.drag = feel.drag;
                body.angularDrag = feel.angularDrag;
            }};
}

BreakfastManager& AddTarget(eng::SceneObject& parent, glm::vec3 at, glm::vec3 size) {
    auto& target = parent.scene().CreateObject("Target", &parent.transform());
    target.transform().SetLocalPosition(at);
    auto& trigger = target.AddComponent<eng::BoxCollider>();
    trigger.SetSize(size);
    trigger.SetTrigger(true);
    return target.AddComponent<BreakfastManager>();
}

}  // namespace

void BuildBreakfastMilkChore(eng::SceneObject& root) {
    Breakfast b = BuildTable<BreakfastSystem>(root);
    auto& chore = *b.chore->GetComponent<BreakfastSystem>();
    // The box tips its top towards the world's (0.41, 0, 0.9): the camera looks across that.
    constexpr float kCamYaw = 24.5f - 90.0f;
    auto& rail = AddRail(b, kCamYaw, {-0.35f, 0.75f, -0.3f});
    auto& box = rail.scene().CreateObject("Box", &rail.transform());
    // The model stands upright in the resting pose.
    auto& model = rail.scene().CreateObject("Model", &box.transform());
    model.transform().SetLocalRotation(glm::inverse(eng::Transform::EulerToQuat({-50, 0, 90})));
    constexpr glm::vec3 kBoxSize{0.36f, 0.5f, 0.13f};
    AddSolid(model, "Carton", P::Box(kBoxSize), {0.95f, 0.75f, 0.15f, 1}, {0, 0, 0});
    AddSolid(model, "Label", P::Box({0.26f, 0.22f, 0.01f}), {0.9f, 0.2f, 0.15f, 1}, {0, 0.03f, -0.07f});
    AddSolid(model, "LabelBack", P::Box({0.26f, 0.22f, 0.01f}), {0.9f, 0.2f, 0.15f, 1}, {0, 0.03f, 0.07f});
    auto& bowlSpot = b.table->scene().CreateObject("BowlSpot", &b.table->transform());
    auto& mouth = rail.scene().CreateObject("Mouth", &model.transform());
    mouth.transform().SetLocalPosition({0, 0.5f * kBoxSize.y + 0.03f, 0});

    auto& target = AddTarget(bowlSpot, {0, 0.25f, 0}, {0.8f, 0.5f, 0.8f});
    target.NeedGOToComplete = kPiecesToFill;
    target.mySystem = &chore;
    target.box = &box;
    target.table = b.table;
    chore.manager = &target;
    AddPourPoints(mouth, target);

    // The bowl goes where the tipped box pours.
    box.transform().SetEulerAngles({-25, 0, -50});
    bowlSpot.transform().SetLocalPosition(StreamFoot(target, *b.table));
    box.transform().SetEulerAngles({-50, 0, 90});
    AddBowl(bowlSpot, {.radius = 0.45f, .height = 0.28f, .color = {0.3f, 0.55f, 0.95f, 1}});
    AimCamera(b, chore, kCamYaw, b.table->transform().TransformPoint(0.5f * (rail.transform().localPosition() +
                                                                             bowlSpot.transform().localPosition())));

    // Three cereals, one play each in turn.
    const eng::MeshPtr loop = P::Torus(0.033f, 0.014f, 12, 6);
    const eng::MeshPtr puff = P::IcoSphere(kPieceRadius, 1);
    const eng::MeshPtr flake = P::Box({0.08f, 0.016f, 0.065f});
    target.dropObjects = {
        {{Piece("honey_ball", loop, eng::Material::Make({0.95f, 0.65f, 0.2f, 1})),
          Piece("berry_ball", loop, eng::Material::Make({0.9f, 0.3f, 0.4f, 1}))}},
        {{Piece("cocoa_ball", puff, eng::Material::Make({0.4f, 0.22f, 0.12f, 1}))}},
        {{Piece("flake_ball", flake, eng::Material::Make({0.93f, 0.78f, 0.42f, 1})),
          Piece("flake_ball", flake, eng::Material::Make({0.85f, 0.65f, 0.3f, 1}))}},
    };
}

void BuildBreakfastBreadChore(eng::SceneObject& root) {
    Breakfast b = BuildTable<BreakfastJamSystem>(root);
    auto& chore = *b.chore->GetComponent<BreakfastJamSystem>();
    eng::Scene& scene = root.scene();
    constexpr float kCamYaw = 20.0f;
    auto& rail = AddRail(b, kCamYaw, {0.0f, 0.55f, -0.25f});
    auto& jar = scene.CreateObject("Jar", &rail.transform());
    // The jar leans 70° in its resting pose and 100° while pouring: the pour pose turns it
    // 30° further about the rail's (0.866, 0, -0.5).
    const glm::vec3 axis{0.866f, 0.0f, -0.5f};
    auto& model = scene.CreateObject("Model", &jar.transform());
    model.transform().SetLocalRotation(glm::inverse(eng::Transform::EulerToQuat({-30, 30, 0})) *
                                       glm::angleAxis(glm::radians(70.0f), axis));
    AddSolid(model, "Glass", P::Cylinder(0.11f, 0.24f, 24), {0.85f, 0.92f, 0.95f, 1}, {0, 0, 0});
    auto& jam = AddSolid(model, "Jam", P::Cylinder(0.1f, 0.17f, 24), {0.8f, 0.1f, 0.2f, 1}, {0, -0.03f, 0});
    auto& hinge = scene.CreateObject("Hinge", &model.transform());
    hinge.transform().SetLocalPosition({0, 0.125f, 0.11f});
    auto& cap = scene.CreateObject("Cap", &hinge.transform());
    AddSolid(cap, "Lid", P::Cylinder(0.12f, 0.04f, 24), {0.9f, 0.85f, 0.2f, 1}, {0, 0.02f, -0.11f});
    auto& mouth = scene.CreateObject("Mouth", &model.transform());
    mouth.transform().SetLocalPosition({0, 0.16f, 0});

    // The board swings to and fro under the jar, slower over the middle.
    auto& board = scene.CreateObject("Board", &b.table->transform());
    auto& boardBody = board.AddComponent<eng::Rigidbody>();
    boardBody.isKinematic = true;
    AddSolid(board, "Wood", P::Box({1.0f, 0.04f, 0.7f}), {0.8f, 0.62f, 0.38f, 1}, {0, 0.02f, 0})
        .sceneObject()
        .AddComponent<eng::BoxCollider>()
        .SetSize({1.0f, 0.04f, 0.7f});
    constexpr glm::vec3 kBread{0.56f, 0.07f, 0.5f};
    AddSolid(board, "Crust", P::Box(kBread + glm::vec3(0.03f, -0.01f, 0.03f)), {0.62f, 0.38f, 0.16f, 1},
             {0, 0.04f + 0.03f, 0});
    AddSolid(board, "Bread", P::Box(kBread), {0.96f, 0.86f, 0.62f, 1}, {0, 0.04f + 0.5f * kBread.y, 0})
        .sceneObject()
        .AddComponent<eng::BoxCollider>()
        .SetSize(kBread);
    auto& target = AddTarget(board, {0, 0.11f + 0.06f, 0}, {kBread.x, 0.14f, kBread.z});
    target.NeedGOToComplete = kPiecesToFill;
    target.mySystem = &chore;
    target.jamGlass = &jar;
    target.jamCap = &cap;
    target.table = b.table;
    target.landedParent = &board;
    chore.manager = &target;
    AddPourPoints(mouth, target);

    // What meets the markers: a little body of its own under the board's edge, below
    // anything poured (a body is what makes triggers report).
    auto& sensor = scene.CreateObject("Swing", &board.transform());
    sensor.transform().SetLocalPosition({0, -0.03f, 0.45f});
    sensor.AddComponent<eng::Rigidbody>().isKinematic = true;
    sensor.AddComponent<eng::BoxCollider>().SetSize(glm::vec3(0.04f));
    target.tableMovement = &sensor.AddComponent<TableMovement>();
    auto marker = [&](const char* name, float degrees, float width) {
        auto& m = scene.CreateObject(name, &b.table->transform());
        const float a = glm::radians(degrees);
        m.transform().SetLocalPosition(board.transform().localPosition() + glm::vec3(0.45f * std::sin(a), -0.03f, 0.45f * std::cos(a)));
        m.transform().SetLocalEulerAngles({0, degrees, 0});
        auto& c = m.AddComponent<eng::BoxCollider>();
        c.SetSize({width, 0.1f, 0.1f});
        c.SetTrigger(true);
    };

    jar.transform().SetLocalEulerAngles({0, 30, 0});
    board.transform().SetLocalPosition(StreamFoot(target, *b.table));
    marker("Direction", 25.0f, 0.05f);
    marker("Direction", -25.0f, 0.05f);
    marker("perfect", 0.0f, 0.12f);
    jar.transform().SetLocalEulerAngles({-30, 30, 0});
    AimCamera(b, chore, kCamYaw, b.table->transform().TransformPoint(board.transform().localPosition()));

    target.jamMaterial = eng::Material::Make({0.8f, 0.1f, 0.2f, 1});
    jam.materials = {target.jamMaterial};
    target.jamColors = {{0.8f, 0.1f, 0.2f, 1}, {0.45f, 0.1f, 0.4f, 1}, {0.95f, 0.55f, 0.1f, 1}};
    // A blob of jam: a flattened drop that sits low in its collider, so the jam spreads.
    const eng::MeshPtr drop = P::IcoSphere(kPieceRadius, 1);
    for (glm::vec3& p : drop->positions) p.y = 0.5f * p.y - 0.45f * kPieceRadius;
    const eng::MeshPtr chunk = P::Box(glm::vec3(1.4f * kPieceRadius));
    target.dropObjects = {
        {{Piece("jam_ball", drop, target.jamMaterial, kJam)}},
        {{Piece("jam_ball", drop, target.jamMaterial, kJam), Piece("fruit_ball", chunk, target.jamMaterial, kJam)}},
    };
}

}  // namespace content
