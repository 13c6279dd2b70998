// The bulb change: a ceiling lamp in a pale room, seen from in front at its height. The dead
// bulb hangs from the socket with a scorch mark that shows it turn; the new bulb waits out of
// sight below; a pull switch's cord hangs beside it; a flat pointing hand shows each step.
#include "content/chores/GrillAndBulbChores.h"
#include "content/chores/PaintChoreParts.h"
#include "content/hud/HudWidgets.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/chores/bulb/ChangeBulbGame.h"
#include "game/localisation/LocalizationUIText.h"

namespace content {
namespace {

constexpr float kLampZ = 0.2f;      // the lamp hangs just behind the hint hand's plane
constexpr float kCeiling = 0.3f;
constexpr float kSocketBottom = 0.2f;
constexpr glm::vec4 kBrass{0.8f, 0.66f, 0.3f, 1};
constexpr glm::vec4 kWhitePlastic{0.93f, 0.93f, 0.9f, 1};
constexpr glm::vec4 kSkin{0.98f, 0.8f, 0.68f, 1};

// A bulb along its own x axis, out of the socket: the screw base just inside the socket at
// x 0, the glass below it. `glass` is its glass's colour.
eng::SceneObject& AddBulb(eng::SceneObject& holder, const char* name, glm::vec4 glass, float x) {
    auto& bulb = holder.scene().CreateObject(name, &holder.transform());
    bulb.transform().SetLocalPosition({x, 0, 0});
    AddSolid(bulb, "Base", eng::Primitives::Cylinder(0.012f, 0.022f, 16), kBrass, {-0.008f, 0, 0}, {0, 0, 90});
    for (float ring : {-0.014f, -0.007f, 0.0f})
        AddSolid(bulb, "Thread", eng::Primitives::Torus(0.012f, 0.0025f, 16, 6), kBrass, {ring, 0, 0}, {0, 0, 90});
    AddSolid(bulb, "Neck", eng::Primitives::Cylinder(0.014f, 0.016f, 16), kWhitePlastic, {0.008f, 0, 0}, {0, 0, 90});
    auto& globe = AddSolid(bulb, "Glass", eng::Primitives::Sphere(0.03f, 20, 14), glass, {0.045f, 0, 0});
    globe.transform().SetLocalScale({1.2f, 1.0f, 1.0f});
    return bulb;
}

// A flat pointing hand, its fingertip on the origin, drawn in units the chore scales by 0.02.
eng::SceneObject& AddHintHand(eng::SceneObject& view) {
    auto& hand = view.scene().CreateObject("Hand", &view.transform());
    AddSolid(hand, "Finger", eng::Primitives::Box({0.55f, 1.9f, 0.02f}), kSkin, {0, -0.95f, 0});
    AddSolid(hand, "Knuckles", eng::Primitives::Box({1.5f, 0.6f, 0.02f}), kSkin, {0.35f, -1.7f, 0});
    AddSolid(hand, "Palm", eng::Primitives::Box({1.6f, 1.5f, 0.02f}), kSkin, {0.3f, -2.6f, 0});
    AddSolid(hand, "Thumb", eng::Primitives::Box({0.5f, 1.1f, 0.02f}), kSkin, {-0.65f, -2.2f, 0}, {0, 0, -35});
    AddSolid(hand, "Cuff", eng::Primitives::Box({1.7f, 0.5f, 0.02f}), {0.3f, 0.55f, 0.9f, 1}, {0.3f, -3.55f, 0});
    hand.SetActive(false);
    return hand;
}

// The pull switch: a cord from the ceiling with a knob at its end. The moving part sits in
// a frame turned so that its local −x is down: pulled, it drops by 0.05.
void AddPullSwitch(eng::SceneObject& view, ChangeBulbGame& chore) {
    eng::Scene& scene = view.scene();
    auto& wire = scene.CreateObject("Wire", &view.transform());
    wire.transform().SetLocalPosition({0.074f, 0, kLampZ});
    AddSolid(wire, "SwitchBox", eng::Primitives::Box({0.03f, 0.015f, 0.03f}), kWhitePlastic, {0, kCeiling - 0.007f, 0});
    auto& frame = scene.CreateObject("PullFrame", &wire.transform());
    frame.transform().SetLocalEulerAngles({0, 0, 90});
    auto& moving = scene.CreateObject("WireMove", &frame.transform());
    auto& upright = scene.CreateObject("Hang", &moving.transform());
    upright.transform().SetLocalEulerAngles({0, 0, -90});
    auto& cord = AddSolid(upright, "Cord", eng::Primitives::Cylinder(0.0015f, 0.25f, 6), kWhitePlastic, {0, 0.235f, 0});
    // A cord is a hair wide on screen: its collider is as wide as a fingertip.
    cord.sceneObject().AddComponent<eng::BoxCollider>().SetSize({0.025f, 0.25f, 0.025f});
    auto& knob = AddSolid(upright, "Knob", eng::Primitives::Capsule(0.007f, 0.03f, 12, 4), kBrass, {0, 0.096f, 0});
    knob.sceneObject().AddComponent<eng::BoxCollider>().SetSize({0.035f, 0.045f, 0.035f});
    chore.g_Wire = &wire;
    chore.g_WireMove = &moving;
}

// "Change the bulb" above the HUD's buttons, clear of the lamp, until the new bulb is in.
eng::SceneObject& AddInstruction(eng::SceneObject& choreObj) {
    auto& canvas = choreObj.scene().CreateObject("BulbCanvas", &choreObj.transform());
    canvas.AddComponent<eng::Canvas>();
    canvas.AddComponent<eng::RectTransform>().StretchToParent();
    eng::SceneObject& line = hud::Element("ChangeTheBulbText", canvas, {0.5f, 0.0f}, {0, 420}, {900, 110});
    eng::Text& label = hud::OneLineLabel(choreObj.scene(), line, 64.0f);
    label.color = {0.2f, 0.2f, 0.3f, 1};
    Localize(label, "bulb_change");
    return line;
}

}  // namespace

void BuildBulbChore(eng::SceneObject& root) {
    eng::Scene& scene = root.scene();
    auto& choreObj = scene.CreateObject("Chore", &root.transform());
    choreObj.SetActive(false);  // nothing runs before StartGame
    auto& chore = choreObj.AddComponent<ChangeBulbGame>();

    auto& view = scene.CreateObject("View", &choreObj.transform());
    AddSolid(view, "Wall", eng::Primitives::Plane({1.5f, 1.0f}), {0.9f, 0.86f, 0.72f, 1}, {0, 0.1f, -0.1f}, {90, 0, 0});
    AddSolid(view, "Ceiling", eng::Primitives::Plane({1.5f, 1.5f}), {0.96f, 0.96f, 0.94f, 1}, {0, kCeiling, 0.3f}, {180, 0, 0});
    AddSolid(view, "Rose", eng::Primitives::Cylinder(0.03f, 0.012f, 20), kWhitePlastic, {0, kCeiling - 0.006f, kLampZ});
    AddSolid(view, "Flex", eng::Primitives::Cylinder(0.003f, kCeiling - kSocketBottom - 0.04f, 8), kWhitePlastic,
             {0, 0.5f * (kCeiling + kSocketBottom + 0.04f), kLampZ});
    AddSolid(view, "Socket", eng::Primitives::Cylinder(0.018f, 0.04f, 20), kWhitePlastic,
             {0, kSocketBottom + 0.02f, kLampZ});

    // The bulbs' local x points down out of the socket.
    auto& holder = scene.CreateObject("BulbHolder", &view.transform());
    holder.transform().SetLocalPosition({0, kSocketBottom, kLampZ});
    holder.transform().SetLocalEulerAngles({0, 0, -90});
    eng::SceneObject& oldBulb = AddBulb(holder, "OldBulb", {0.62f, 0.6f, 0.55f, 1}, 0.0f);
    AddSolid(oldBulb, "Scorch", eng::Primitives::Sphere(0.012f, 10, 8), {0.18f, 0.15f, 0.12f, 1}, {0.05f, 0, 0.029f});
    eng::SceneObject& newBulb = AddBulb(holder, "NewBulb", {1.0f, 0.97f, 0.85f, 1}, ChangeBulbGame::kNewBulbFrom);
    AddSolid(newBulb, "Label", eng::Primitives::Box({0.014f, 0.01f, 0.004f}), {0.3f, 0.6f, 0.95f, 1}, {0.04f, 0, 0.0305f});
    chore.newBulbGlass = newBulb.transform().Find("Glass")->sceneObject().GetComponent<eng::MeshRenderer>()->materials.front();
    auto& light = newBulb.AddComponent<eng::Light>();
    light.type = eng::LightType::Ambient;
    light.color = {1.0f, 0.9f, 0.7f, 1};
    light.intensity = 0.35f;
    light.SetEnabled(false);
    chore.newBulbLight = &light;
    newBulb.SetActive(false);
    chore.g_OldBulb = &oldBulb;
    chore.g_NewBulb = &newBulb;

    AddPullSwitch(view, chore);
    chore.g_Hand = &AddHintHand(view);
    chore.g_ChangeTheBulbText = &AddInstruction(choreObj);
    // Far enough back that the ceiling shows under the HUD's panel and the knob above its buttons.
    chore.camSpot = &AddCamSpot(choreObj, {0, 0.16f, kLampZ + 0.8f}, {0, 0.16f, kLampZ});
    chore.MyCamAndLightProperties.dirEuler = {30, 160, 0};
}

}  // namespace content
