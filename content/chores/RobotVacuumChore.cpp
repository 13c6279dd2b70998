// The robot vacuum: a wooden floor seen from above and in front, with a rug in the middle and
// two tiled alcoves at the far side; crumbs, paper balls, toy blocks and marbles lie about.
// The round robot, a grey disc with a blue bumper and a light, sits near the front; a joystick
// at the bottom of the screen shows the finger's drag.
#include "content/chores/RobotVacuumChore.h"

#include "content/chores/PaintChoreParts.h"
#include "content/hud/HudWidgets.h"
#include "content/keys/KeyHider.h"
#include "engine/core/Scene.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "game/chores/robot/MobileInputC2.h"
#include "game/chores/robot/RoboticCleanSys.h"

namespace content {
namespace {

namespace P = eng::Primitives;

void Crumb(eng::SceneObject& piece) {
    static const eng::MeshPtr mesh = P::IcoSphere(0.06f, 0);
    static const eng::MaterialPtr look = eng::Material::Make({0.78f, 0.6f, 0.35f, 1});
    piece.AddComponent<eng::MeshRenderer>(mesh, look);
}

void PaperBall(eng::SceneObject& piece) {
    static const eng::MeshPtr mesh = P::IcoSphere(0.09f, 1);
    static const eng::MaterialPtr look = eng::Material::Make({0.95f, 0.95f, 0.92f, 1});
    piece.AddComponent<eng::MeshRenderer>(mesh, look);
}

void ToyBlock(eng::SceneObject& piece) {
    static const eng::MeshPtr mesh = P::Box(glm::vec3(0.14f));
    static const eng::MaterialPtr red = eng::Material::Make({0.9f, 0.25f, 0.25f, 1});
    static const eng::MaterialPtr yellow = eng::Material::Make({0.98f, 0.8f, 0.2f, 1});
    static int next = 0;
    piece.AddComponent<eng::MeshRenderer>(mesh, ++next % 2 ? red : yellow);
}

void Marble(eng::SceneObject& piece) {
    static const eng::MeshPtr mesh = P::Sphere(0.05f, 12, 8);
    static const eng::MaterialPtr look = eng::Material::Make({0.3f, 0.6f, 0.95f, 1});
    piece.AddComponent<eng::MeshRenderer>(mesh, look);
}

// An area of floor: its renderer's box is where litter lies and the robot may drive.
eng::MeshRenderer& Area(eng::SceneObject& view, const char* name, glm::vec3 at, glm::vec2 size, glm::vec4 colour) {
    return AddSolid(view, name, P::Box({size.x, 0.02f, size.y}), colour, at - glm::vec3(0, 0.01f, 0));
}

eng::SceneObject& AddRobot(eng::SceneObject& view) {
    auto& robot = view.scene().CreateObject("Robot", &view.transform());
    robot.transform().SetLocalPosition({0, RoboticCleanSys::kPieceY, 0.9f});
    AddSolid(robot, "Body", P::Cylinder(0.32f, 0.12f, 32), {0.35f, 0.37f, 0.4f, 1}, {0, 0.0f, 0});
    AddSolid(robot, "Lid", P::Cylinder(0.26f, 0.02f, 32), {0.2f, 0.22f, 0.25f, 1}, {0, 0.07f, 0});
    AddSolid(robot, "Bumper", P::Torus(0.32f, 0.03f, 32, 8), {0.2f, 0.5f, 0.95f, 1}, {0, -0.02f, 0});
    AddSolid(robot, "Light", P::Sphere(0.04f, 12, 8), {0.3f, 1.0f, 0.45f, 1}, {0, 0.08f, 0.18f});
    keys::MarkKeyFinder(robot, 0.35f);
    return robot;
}

void AddJoystick(eng::SceneObject& choreObj) {
    auto& canvas = choreObj.scene().CreateObject("JoystickCanvas", &choreObj.transform());
    canvas.AddComponent<eng::Canvas>();
    canvas.AddComponent<eng::RectTransform>().StretchToParent();
    auto& joystick = canvas.AddComponent<MobileInputC2>();
    eng::Image& back = hud::Picture("Background", canvas, {0.5f, 0.0f}, {0, 470}, {220, 220}, eng::Sprites::Circle());
    back.color = {1, 1, 1, 0.35f};
    eng::Image& knob = hud::Picture("Knob", canvas, {0.5f, 0.0f}, {0, 470}, {100, 100}, eng::Sprites::Circle());
    knob.color = {0.2f, 0.5f, 0.95f, 0.9f};
    eng::Image& tut = hud::Picture("Tut", canvas, {0.5f, 0.0f}, {0, 470}, {270, 270}, eng::Sprites::Circle());
    tut.color = {1.0f, 0.95f, 0.5f, 0.3f};
    eng::Image& arrow = hud::Picture("TutArrow", canvas, {0.5f, 0.0f}, {0, 620}, {50, 50}, eng::Sprites::Circle());
    arrow.color = {1.0f, 0.95f, 0.5f, 0.9f};
    joystick.Background = back.sceneObject().GetComponent<eng::RectTransform>();
    joystick.Knob = knob.sceneObject().GetComponent<eng::RectTransform>();
    joystick.Tut = &tut.sceneObject();
    joystick.TutArrow = &arrow.sceneObject();
    
}

}  // namespace

void BuildRobotVacuumChore(eng::SceneObject& root) {
    eng::Scene& scene = root.scene();
    auto& choreObj = scene.CreateObject("Chore", &root.transform());
    choreObj.SetActive(false);  // nothing runs before StartGame
    auto& chore = choreObj.AddComponent<RoboticCleanSys>();
    auto& view = scene.CreateObject("View", &choreObj.transform());
    chore.view = &view;

    // The main floor from the robot's start to the alcoves; each alcove reaches a little
    // into it, so the robot can drive back out.
    chore.spawnArea = &Area(view, "Floor", {0, 0, 1.1f}, {6.0f, 2.2f}, {0.8f, 0.62f, 0.42f, 1});
    chore.s1 = &Area(view, "Alcove1", {-1.8f, 0, 2.55f}, {1.6f, 1.1f}, {0.85f, 0.88f, 0.92f, 1});
    chore.s2 = &Area(view, "Alcove2", {1.8f, 0, 2.55f}, {1.6f, 1.1f}, {0.85f, 0.88f, 0.92f, 1});
    AddSolid(view, "Rug", P::Box({2.2f, 0.005f, 1.2f}), {0.85f, 0.4f, 0.45f, 1}, {0, 0.0f, 1.0f});
    constexpr glm::vec4 kWall{0.95f, 0.9f, 0.8f, 1};
    AddSolid(view, "BackWall", P::Box({7.0f, 0.5f, 0.1f}), kWall, {0, 0.25f, 3.1f});
    AddSolid(view, "Wall", P::Box({1.6f, 0.5f, 0.9f}), kWall, {0, 0.25f, 2.65f});
    for (float x : {-3.1f, 3.1f}) AddSolid(view, "SideWall", P::Box({0.1f, 0.5f, 3.2f}), kWall, {x, 0.25f, 1.5f});
    // A teddy in the corner a robot bumps into anyway.
    constexpr glm::vec4 kFur{0.6f, 0.4f, 0.25f, 1};
    auto& teddy = AddSolid(view, "Teddy", P::Sphere(0.2f, 16, 12), kFur, {2.7f, 0.2f, 0.3f});
    eng::SceneObject& bear = teddy.sceneObject();
    AddSolid(bear, "Head", P::Sphere(0.13f, 14, 10), kFur, {0, 0.25f, -0.05f});
    for (float side : {-1.0f, 1.0f}) AddSolid(bear, "Ear", P::Sphere(0.05f, 10, 8), kFur, {0.1f * side, 0.36f, -0.05f});
    AddSolid(bear, "Snout", P::Sphere(0.05f, 10, 8), {0.85f, 0.7f, 0.5f, 1}, {0, 0.23f, -0.17f});
    keys::HideKey(bear, 0.2f, {0, 0, -0.25f});

    auto& litter = scene.CreateObject("Litter", &view.transform());
    chore.levelP = &litter;
    chore.TrashTemplates = {Crumb, PaperBall, ToyBlock, Marble};
    chore.Cleaner = &AddRobot(view);
    AddJoystick(choreObj);

    chore.hand = {.spot = &AddHandSpot(*chore.Cleaner.Get(), {0, 0, 0}), .MinusLimit = -150.0f, .MaxLimit = 150.0f,
                  .IsPositionOnY = true};
    chore.camSpot = &AddCamSpot(choreObj, {0, RoboticCleanSys::kCamHeight, 0}, {0, 0, 1.4f});
    chore.MyCamAndLightProperties.dirEuler = {60, 20, 0};
}

}  // namespace content
