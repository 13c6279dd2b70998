// The oven and the toaster. Both stand on a kitchen worktop under the heat scale: a bar of
// yellow, green and red below the HUD's panel, with the marker that runs while the finger is
// held. The oven is open at the front so the bake on its turning plate is seen rising and
// browning; the toaster is seen from above its slots so the slices show going in and out.
#include "content/chores/HeatBarChores.h"

#include "content/chores/ChoreCanvas.h"
#include "content/chores/PaintChoreParts.h"
#include "content/hud/HudWidgets.h"
#include "engine/core/Scene.h"
#include "engine/render/Primitives.h"
#include "game/chores/heat/BakingManager.h"
#include "game/chores/heat/ToasterManager.h"
#include "game/tutorial/HandTutorial.h"

namespace content {
namespace {

constexpr float kScaleTop = kHudTop + 70.0f;  // below the HUD's set markers
constexpr glm::vec2 kScaleSize{HeatBarChore::kScaleLength, 80.0f};
constexpr glm::vec4 kYellow{1.0f, 0.86f, 0.2f, 1};
constexpr glm::vec4 kGreen{0.3f, 0.82f, 0.32f, 1};
constexpr glm::vec4 kRed{0.9f, 0.2f, 0.16f, 1};
constexpr glm::vec4 kWorktop{0.78f, 0.6f, 0.42f, 1};

eng::Image& Fill(const char* name, eng::SceneObject& scale, glm::vec4 colour, float amount,
                 glm::vec2 size = kScaleSize) {
    eng::SceneObject& o = hud::Element(name, scale, {0.0f, 0.5f}, {0, 0}, size);
    eng::Image& image = hud::Panel(o, colour, {});
    image.type = eng::Image::Type::Filled;
    image.fillMethod = eng::FillMethod::Horizontal;
    image.fillOrigin = eng::FillOrigin::Left;
    image.fillAmount = amount;
    image.raycastTarget = false;
    return image;
}

// The scale: red behind, green over it, yellow in front, the marker on top; and under it, for
// the oven, the bake's own progress.
void AddHeatScale(HeatBarChore& chore, eng::SceneObject& canvas, eng::Ref<eng::Image>* progressBar) {
    eng::SceneObject& frame = hud::Element("HeatScale", canvas, {0.5f, 1.0f}, {0, -kScaleTop},
                                           kScaleSize + glm::vec2(24.0f, 24.0f));
    hud::Panel(frame, hud::kPanel).raycastTarget = false;
    eng::SceneObject& scale = hud::Element("Scale", frame, {0.5f, 0.5f}, {0, 0}, kScaleSize);
    chore.red = &Fill("Red", scale, kRed, 1.0f);
    chore.greenBar = &Fill("Green", scale, kGreen, chore.greenAmount);
    chore.yellowBar = &Fill("Yellow", scale, kYellow, chore.yellowAmount);
    eng::SceneObject& marker = hud::Element("Marker", scale, {0.0f, 0.5f}, {0, 0}, {16, 130});
    hud::Panel(marker, {0.12f, 0.1f, 0.14f, 1}, {}).raycastTarget = false;
    chore.bar = marker.GetComponent<eng::RectTransform>();
    chore.bar->pivot = {0.5f, 0.5f};
    eng::Image& tip = hud::Picture("Tip", marker, {0.5f, 0.5f}, {0, 95}, {56, 56}, eng::Sprites::Arrow());
    tip.color = {0.12f, 0.1f, 0.14f, 1};
    tip.transform().SetLocalEulerAngles({0, 0, -90});
    if (progressBar) {
        eng::SceneObject& under = hud::Element("Baked", frame, {0.5f, 0.0f}, {0, -40}, {kScaleSize.x, 22});
        hud::Panel(under, {1, 1, 1, 0.35f}, {}).raycastTarget = false;
        *progressBar = &Fill("Fill", under, {0.95f, 0.55f, 0.15f, 1}, 0.0f, {kScaleSize.x, 22});
    }
}

// The press-and-hold hint: a hand over a ring, pulsing in the middle of the screen.
eng::SceneObject& AddHoldHint(eng::SceneObject& canvas) {
    eng::SceneObject& hint = hud::Element("HoldHint", canvas, {0.5f, 0.0f}, {0, kHudBottom + 120.0f}, {220, 220});
    hud::Picture("Ring", hint, {0.5f, 0.5f}, {0, 0}, {200, 200}, eng::Sprites::Ring()).color = {1, 1, 1, 0.8f};
    hud::Picture("Hand", hint, {0.5f, 0.5f}, {40, -60}, {170, 170}, eng::Sprites::Hand());
    auto& pulse = hint.AddComponent<HandTutorial>();
    pulse.IsScaleOne = true;
    pulse.IsIndependantofTask = true;  // the chore's own stored flag decides when it goes
    return hint;
}

eng::ParticleSystem& AddSmoke(eng::SceneObject& parent, glm::vec3 at, float size) {
    eng::SceneObject& o = parent.scene().CreateObject("Smoke", &parent.transform());
    o.transform().SetLocalPosition(at);
    auto& smoke = o.AddComponent<eng::ParticleSystem>();
    smoke.playOnAwake = false;
    smoke.rateOverTime = 60.0f;
    smoke.shape = eng::ParticleShape::Sphere;
    smoke.radius = 0.3f * size;
    smoke.startSpeed = {0.1f * size, 0.4f * size};
    smoke.startLifetime = {0.8f, 1.6f};
    smoke.startSize = {0.06f * size, 0.16f * size};
    smoke.startColor = {{0.35f, 0.33f, 0.33f, 0.8f}, {0.6f, 0.58f, 0.56f, 0.6f}};
    smoke.gravityModifier = -0.05f;  // it rises
    return smoke;
}

eng::SceneObject& AddGlow(eng::SceneObject& parent, eng::MeshPtr shape, glm::vec3 at) {
    eng::MeshRenderer& glow = AddSolid(parent, "RedGlow", std::move(shape), {1.0f, 0.15f, 0.05f, 0.35f}, at);
    glow.material()->transparent = true;
    glow.sceneObject().SetActive(false);
    return glow.sceneObject();
}

eng::MaterialPtr Glowing(eng::MeshRenderer& renderer) {
    renderer.material()->EnableKeyword("_EMISSION");
    return renderer.materials.front();
}

// A round cake tin of batter, or a loaf of dough in its tin. The dough is made first: it is
// the renderer the chore finds first in the model, the one that rises and browns.
eng::SceneObject& AddBake(eng::SceneObject& plate, const char* name, bool loaf) {
    eng::SceneObject& bake = plate.scene().CreateObject(name, &plate.transform());
    bake.transform().SetLocalPosition({0, 0.03f, 0});
    constexpr glm::vec4 kTin{0.3f, 0.3f, 0.33f, 1};
    constexpr glm::vec4 kDough{0.98f, 0.92f, 0.74f, 1};
    if (loaf) {
        AddSolid(bake, "Dough", eng::Primitives::Capsule(0.15f, 0.62f, 24, 8), kDough, {0, 0.14f, 0}, {0, 0, 90});
        AddSolid(bake, "Tin", eng::Primitives::Box({0.62f, 0.14f, 0.34f}), kTin, {0, 0.07f, 0});
    } else {
        AddSolid(bake, "Dough", eng::Primitives::Cylinder(0.33f, 0.16f, 32), kDough, {0, 0.1f, 0});
        AddSolid(bake, "Tin", eng::Primitives::Cylinder(0.36f, 0.12f, 32), kTin, {0, 0.06f, 0});
    }
    return bake;
}

}  // namespace

void BuildBakingChore(eng::SceneObject& root) {
    eng::Scene& scene = root.scene();
    auto& choreObj = scene.CreateObject("Chore", &root.transform());
    choreObj.SetActive(false);  // nothing runs before StartGame
    auto& chore = choreObj.AddComponent<BakingManager>();

    auto& set = scene.CreateObject("Kitchen", &choreObj.transform());
    set.SetActive(false);
    chore.Game = &set;
    AddSolid(set, "Worktop", eng::Primitives::Box({4.0f, 0.1f, 2.0f}), kWorktop, {0, -0.05f, 0.2f});
    // The oven, open at the front: floor, roof, sides and back, its door lowered towards us.
    constexpr glm::vec4 kEnamel{0.93f, 0.93f, 0.9f, 1};
    AddSolid(set, "Floor", eng::Primitives::Box({1.7f, 0.1f, 1.2f}), kEnamel, {0, 0.05f, 0});
    AddSolid(set, "Roof", eng::Primitives::Box({1.7f, 0.25f, 1.2f}), kEnamel, {0, 1.12f, 0});
    AddSolid(set, "Left", eng::Primitives::Box({0.1f, 1.2f, 1.2f}), kEnamel, {-0.8f, 0.6f, 0});
    AddSolid(set, "Right", eng::Primitives::Box({0.1f, 1.2f, 1.2f}), kEnamel, {0.8f, 0.6f, 0});
    chore.OvenMat = Glowing(AddSolid(set, "Back", eng::Primitives::Box({1.6f, 1.0f, 0.1f}), {0.2f, 0.18f, 0.17f, 1},
                                     {0, 0.6f, 0.55f}));
    AddSolid(set, "Element", eng::Primitives::Box({1.3f, 0.03f, 0.03f}), {0.85f, 0.3f, 0.12f, 1}, {0, 0.96f, 0.1f});
    AddSolid(set, "Door", eng::Primitives::Box({1.6f, 0.06f, 0.8f}), {0.25f, 0.25f, 0.28f, 1}, {0, 0.03f, -1.0f});
    AddSolid(set, "Handle", eng::Primitives::Cylinder(0.03f, 1.0f, 12), {0.75f, 0.75f, 0.78f, 1}, {0, 0.09f, -1.32f},
             {0, 0, 90});
    for (int i = 0; i < 3; ++i)
        AddSolid(set, "Knob", eng::Primitives::Cylinder(0.07f, 0.05f, 16), {0.2f, 0.2f, 0.22f, 1},
                 {-0.4f + 0.4f * static_cast<float>(i), 1.12f, -0.62f}, {90, 0, 0});

    auto& plate = scene.CreateObject("Plate", &set.transform());
    plate.transform().SetLocalPosition({0, 0.1f, 0});
    AddSolid(plate, "Glass", eng::Primitives::Cylinder(0.55f, 0.03f, 40), {0.85f, 0.9f, 0.92f, 1}, {0, 0.015f, 0});
    chore.plate = &plate;
    chore.bakeObjects = {&AddBake(plate, "Cake", false), &AddBake(plate, "Loaf", true)};
    chore.g_RedGlow = &AddGlow(set, eng::Primitives::Box({1.5f, 0.9f, 1.0f}), {0, 0.6f, 0});
    chore.smokePS = &AddSmoke(set, {0, 0.9f, -0.3f}, 1.0f);

    eng::SceneObject& canvas = AddChoreCanvas(choreObj);
    AddHeatScale(chore, canvas, &chore.mainBar);
    chore.g_Tutorial = &AddHoldHint(canvas);
    chore.camSpot = &AddCamSpot(choreObj, {0, 2.3f, -4.4f}, {0, 0.75f, 0});
    chore.MyCamAndLightProperties.dirEuler = {40, 25, 0};
}

void BuildToasterChore(eng::SceneObject& root) {
    eng::Scene& scene = root.scene();
    auto& choreObj = scene.CreateObject("Chore", &root.transform());
    choreObj.SetActive(false);  // nothing runs before StartGame
    auto& chore = choreObj.AddComponent<ToasterManager>();

    auto& set = scene.CreateObject("Kitchen", &choreObj.transform());
    set.SetActive(false);
    chore.game = &set;
    AddSolid(set, "Worktop", eng::Primitives::Box({1.4f, 0.04f, 0.8f}), kWorktop, {0, -0.02f, 0.1f});
    // The toaster: a chrome body with two dark slots on top, a lamp at the front and the
    // lever on its side. The slices are tall enough that their crusts peek out of the slots
    // while they toast.
    constexpr glm::vec4 kChrome{0.82f, 0.84f, 0.88f, 1};
    AddSolid(set, "Body", eng::Primitives::Box({0.32f, 0.2f, 0.2f}), kChrome, {0, 0.1f, -0.02f});
    AddSolid(set, "Base", eng::Primitives::Box({0.34f, 0.02f, 0.22f}), {0.25f, 0.25f, 0.27f, 1}, {0, 0.01f, -0.02f});
    for (const float z : {-0.055f, 0.015f})
        AddSolid(set, "Slot", eng::Primitives::Box({0.24f, 0.004f, 0.03f}), {0.1f, 0.08f, 0.08f, 1},
                 {0, 0.2f, z});
    chore.toasterLight = Glowing(AddSolid(set, "Lamp", eng::Primitives::Sphere(0.012f, 12, 8),
                                          {0.3f, 0.1f, 0.1f, 1}, {0.1f, 0.06f, -0.125f}));
    auto& lever = scene.CreateObject("Lever", &set.transform());
    AddSolid(lever, "Knob", eng::Primitives::Box({0.05f, 0.02f, 0.04f}), {0.15f, 0.15f, 0.17f, 1}, {0.185f, 0.15f, -0.02f});
    chore.toasterPush = &lever;

    auto& breads = scene.CreateObject("Breads", &set.transform());
    chore.matBread = eng::Material::Make({0.98f, 0.94f, 0.82f, 1});
    for (const float z : {-0.035f, 0.035f}) {
        auto& slice = scene.CreateObject("Slice", &breads.transform());
        slice.transform().SetLocalPosition({0, 0, z});
        slice.AddComponent<eng::MeshRenderer>(eng::Primitives::Box({0.2f, 0.24f, 0.018f}, 2), chore.matBread);
        AddSolid(slice, "Crust", eng::Primitives::Box({0.21f, 0.014f, 0.02f}), {0.72f, 0.48f, 0.22f, 1}, {0, 0.12f, 0});
    }
    chore.breads = &breads;
    chore.g_RedGlow = &AddGlow(set, eng::Primitives::Box({0.3f, 0.12f, 0.16f}), {0, 0.25f, -0.02f});
    chore.ps_Smoke = &AddSmoke(set, {0, 0.26f, -0.02f}, 0.25f);

    eng::SceneObject& canvas = AddChoreCanvas(choreObj);
    AddHeatScale(chore, canvas, nullptr);
    chore.TutorialText = &AddHoldHint(canvas);
    chore.camSpot = &AddCamSpot(choreObj, {0, 0.62f, -0.95f}, {0, 0.16f, 0});
    chore.MyCamAndLightProperties.dirEuler = {50, 30, 0};
}

}  // namespace content
