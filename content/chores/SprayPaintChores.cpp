// The spray-gun sets. Each stands the object to paint facing the camera, with the gun between
// them: the gun's nozzle ray leans with its place so that it meets the object about where the
// nozzle shows on screen, a little above it, so neither the gun nor the finger under it hides
// the spray. The painted meshes are dense enough for a 0.17 spray to move progress in small
// steps.
#include "content/chores/SprayPaintChores.h"

#include <cmath>
#include <vector>

#include "content/chores/PaintChoreParts.h"
#include "content/common/PaintedLater.h"
#include "content/sounds/SoundLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "game/chores/spray/RotateMe.h"
#include "game/chores/spray/SprayChores.h"
#include "game/chores/spray/addColor2.h"

namespace content {
namespace {

constexpr float kCameraDistance = 6.0f;
constexpr float kGunDepth = -1.2f;     // in front of the object, towards the camera
constexpr float kAimUp = 8.0f;         // degrees the nozzle points above straight ahead
constexpr int kPaletteSortOrder = 5;   // over the HUD's canvas

// A painted object: vertex colours shown as they are, a collider the spray ray meets, and the
// brown of bare wood whenever it is shown.
eng::MeshRenderer& AddSprayedModel(eng::SceneObject& parent, const char* name, eng::MeshPtr mesh, glm::vec3 at,
                                   glm::vec3 eulers = glm::vec3(0.0f)) {
    auto& obj = parent.scene().CreateObject(name, &parent.transform());
    obj.transform().SetLocalPosition(at);
    obj.transform().SetLocalEulerAngles(eulers);
    auto& renderer = obj.AddComponent<eng::MeshRenderer>(mesh, eng::Material::Make());
    obj.AddComponent<eng::MeshCollider>().SetMesh(mesh);
    obj.AddComponent<addColor2>();
    return renderer;
}

// The gun's tilt leans the nozzle ray the way a ray from the camera through the nozzle goes,
// over the whole range the gun may be dragged, so the spray lands where the nozzle shows.
void SetGunRange(SprayPaintSystem& chore, glm::vec2 xRange, glm::vec2 yRange) {
    DragHandler& drag = *chore.gun;
    drag.XclampValue = xRange;
    drag.YclampValue = yRange;
    auto& tilt = drag.sceneObject().AddComponent<RotateGunBasedOnPos>();
    const float depth = kCameraDistance + kGunDepth;  // camera to gun
    const auto lean = [depth](float at) { return glm::degrees(std::atan(at / depth)); };
    tilt.screenWidth = xRange;
    tilt.yawValues = {lean(xRange.x), lean(xRange.y)};
    tilt.screenHeight = yRange;
    tilt.pitchValues = {-lean(yRange.x) - kAimUp, -lean(yRange.y) - kAimUp};
    tilt.Tilt();
}

// The spray gun: a body with a grip below, the colour cup on top (the Spraysphere) and the
// nozzle in front, with the spray cone, the splash and the aim ring on the nozzle.
void AddGun(SprayPaintSystem& chore, eng::SceneObject& view) {
    eng::Scene& scene = view.scene();
    auto& gun = scene.CreateObject("Gun", &view.transform());
    gun.transform().SetLocalPosition({0.0f, -0.5f, kGunDepth});
    chore.gun = &gun.AddComponent<DragHandler>();
    const glm::vec4 red{0.86f, 0.22f, 0.18f, 1}, dark{0.2f, 0.2f, 0.24f, 1}, steel{0.75f, 0.77f, 0.8f, 1};
    AddSolid(gun, "Body", eng::Primitives::Box({0.12f, 0.13f, 0.36f}), red, {0, 0, 0});
    AddSolid(gun, "Grip", eng::Primitives::Box({0.09f, 0.3f, 0.11f}), dark, {0, -0.19f, -0.1f}, {-15, 0, 0});
    AddSolid(gun, "Trigger", eng::Primitives::Box({0.03f, 0.1f, 0.03f}), steel, {0, -0.1f, 0.0f}, {15, 0, 0});

    auto& nozzle = scene.CreateObject("Nozzle", &gun.transform());
    nozzle.transform().SetLocalPosition({0, 0.02f, 0.2f});
    AddSolid(nozzle, "Tip", eng::Primitives::Cylinder(0.025f, 0.1f, 12), steel, {0, 0, 0}, {90, 0, 0});
    auto& cup = AddSolid(nozzle, "Spraysphere", eng::Primitives::Sphere(0.075f, 16, 10), {1, 0, 0, 1}, {0, 0.12f, -0.2f});
    chore.Spraysphere = &cup;
    chore.prnt = &nozzle;

    auto& sprayObj = scene.CreateObject("Spray", &nozzle.transform());
    sprayObj.transform().SetLocalPosition({0, 0, 0.05f});
    auto& cone = sprayObj.AddComponent<eng::ParticleSystem>();
    cone.playOnAwake = false;
    cone.rateOverTime = 90.0f;
    cone.angle = 9.0f;
    cone.radius = 0.01f;
    cone.startSpeed = {4.0f, 5.0f};
    cone.startLifetime = {0.2f, 0.28f};
    cone.startSize = {0.02f, 0.05f};
    chore.sprayParticle = &cone;
    chore.spray = &sprayObj;

    auto& splashObj = scene.CreateObject("Splash", &sprayObj.transform());
    auto& splash = splashObj.AddComponent<eng::ParticleSystem>();
    splash.rateOverTime = 40.0f;
    splash.shape = eng::ParticleShape::Sphere;
    splash.radius = 0.05f;
    splash.startSpeed = {0.2f, 0.5f};
    splash.startLifetime = {0.15f, 0.3f};
    splash.startSize = {0.02f, 0.04f};
    chore.sprayParticleWhenCollide = &splash;
    // The ring shows how far the spray reaches around the point it meets.
    chore.circle = &AddSolid(sprayObj, "Circle", eng::Primitives::Torus(MeshData::kSprayRadius, 0.008f, 32, 4),
                             {1, 1, 1, 1}, {0, 0, 0}, {90, 0, 0})
                        .sceneObject();
    sprayObj.SetActive(false);

    auto& hiss = chore.sceneObject().AddComponent<eng::AudioSource>();
    hiss.SetClip(sounds::FindSound("sprayHiss"));
    hiss.SetLoop(true);
    chore.asSpray = &hiss;
}

// The chore object (hidden until StartGame), its visible set and camera.
template <class Chore>
Chore& AddSprayChore(eng::SceneObject& root, bool varnish) {
    eng::Scene& scene = root.scene();
    auto& choreObj = scene.CreateObject("Chore", &root.transform());
    choreObj.SetActive(false);  // nothing runs before StartGame
    auto& chore = choreObj.AddComponent<Chore>();
    chore.isdefaulrTexture = varnish;
    auto& view = scene.CreateObject("Game", &choreObj.transform());
    chore.Game = &view;
    chore.camSpot = &AddCamSpot(choreObj, {0, 0, -kCameraDistance}, {0, 0, 0});
    chore.MyCamAndLightProperties.dirEuler = {35, 25, 0};
    AddGun(chore, view);
    return chore;
}

// Behind the object a wall (or the sky) fills the screen. It is the camera's background
// colour, as the lit wall looks, and not a drawn wall: a surface across the whole screen costs
// the software rasterizer more than the rest of the set together. Below it a strip of floor.
void AddBackground(SprayPaintSystem& chore, eng::SceneObject& view, glm::vec4 seen, glm::vec4 floor) {
    chore.MyCamAndLightProperties.CameraColor = seen;
    AddSolid(view, "Floor", eng::Primitives::Box({8, 0.1f, 4}), floor, {0, -1.9f, 0});
}

// A workshop: the spray that misses the object splashes on the wall. The wall is only its
// collider; the background shows it.
void AddWorkshop(SprayPaintSystem& chore, eng::SceneObject& view, glm::vec4 seen, glm::vec4 floor) {
    AddBackground(chore, view, seen, floor);
    auto& wall = view.scene().CreateObject("Wall", &view.transform());
    wall.transform().SetLocalPosition({0, 0, 2.0f});
    wall.AddComponent<eng::MeshCollider>().SetMesh(eng::Primitives::Box({8, 8, 0.1f}));
}

// The palette buttons' backs, behind a swatch 0.73 of the button wide: a white rim with a
// faint outline (so a white swatch shows on the sky too) for a colour one may pick, and for
// the chosen one a wider white rim inside a bold dark one.
void PaintPaletteColour(eng::ShapePainter& p) {
    p.Fill([](glm::vec2 q) { return eng::sdf::Circle(q, {0, 0}, 0.86f); }, {0.13f, 0.17f, 0.3f, 0.3f});
    p.Fill([](glm::vec2 q) { return eng::sdf::Circle(q, {0, 0}, 0.81f); }, {1, 1, 1, 0.9f});
}

void PaintPaletteChosen(eng::ShapePainter& p) {
    p.Fill([](glm::vec2 q) { return eng::sdf::Circle(q, {0, 0}, 0.98f); }, {0.13f, 0.17f, 0.3f, 1});
    p.Fill([](glm::vec2 q) { return eng::sdf::Circle(q, {0, 0}, 0.86f); }, {1, 1, 1, 1});
}

// The palette down the left edge of the screen, where the finger sprays nothing.
void AddPalette(SprayPaintSystem& chore, std::vector<glm::vec4> palette) {
    eng::Scene& scene = chore.scene();
    auto& canvasObj = scene.CreateObject("Palette", &chore.transform());
    canvasObj.AddComponent<eng::Canvas>().sortOrder = kPaletteSortOrder;
    canvasObj.AddComponent<eng::RectTransform>().StretchToParent();
    static const eng::Sprite normal = PaintedLater("sprite palette colour", 128, PaintPaletteColour);
    static const eng::Sprite selected = PaintedLater("sprite palette chosen", 128, PaintPaletteChosen);
    chore.normalColorSprite = normal;
    chore.selectedColorSprite = selected;
    chore.colors = palette;
    const float step = 190.0f;
    const float top = 0.5f * step * static_cast<float>(palette.size() - 1);
    for (size_t i = 0; i < palette.size(); ++i) {
        auto& rim = eng::CreateUiElement(canvasObj.transform(), "Colour" + std::to_string(i), {0.0f, 0.5f},
                                         {108.0f, top - step * static_cast<float>(i) - 80.0f}, {170, 170});
        auto& frame = rim.sceneObject().AddComponent<eng::Image>();
        frame.sprite = chore.normalColorSprite;
        frame.raycastTarget = true;
        auto& swatch = eng::CreateUiElement(rim.transform(), "Swatch", {0.5f, 0.5f}, {0, 0}, {124, 124})
                           .sceneObject()
                           .AddComponent<eng::Image>();
        swatch.sprite = eng::Sprites::Circle();
        swatch.color = palette[i];
        chore.currentColors.emplace_back(&frame);
        const eng::Ref<SprayPaintSystem> ref(&chore);
        const int id = static_cast<int>(i);
        rim.sceneObject().AddComponent<eng::Button>().onClick.Add([ref, id] {
            if (ref) ref->BtnChangeColor(id);
        });
    }
}

// A skateboard deck from a dense box: rounded at nose and tail, a little concave.
eng::MeshPtr Deck() {
    constexpr float kLength = 2.2f, kWidth = 0.62f;
    eng::MeshPtr mesh = eng::Primitives::Box({kWidth, kLength, 0.05f}, 28);
    const float r = 0.5f * kWidth, straight = 0.5f * kLength - r;
    for (glm::vec3& p : mesh->positions) {
        const float along = std::abs(p.y) - straight;
        if (along > 0.0f) p.x *= std::sqrt(std::max(0.0f, r * r - along * along)) / r;
        p.z -= 0.05f * (p.x / r) * (p.x / r);  // concave: the edges rise towards the camera
    }
    mesh->normals.clear();
    mesh->CompleteStreams();
    mesh->GeometryChanged();
    return mesh;
}

}  // namespace

void BuildSkateboardChore(eng::SceneObject& root) {
    auto& chore = AddSprayChore<SkateboardSystem>(root, /*varnish=*/true);
    eng::SceneObject& view = *chore.Game;
    AddWorkshop(chore, view, {0.67f, 0.78f, 0.82f, 1}, {0.45f, 0.42f, 0.4f, 1});
    // The deck stands on its tail against the wall, turned a little so the trucks show.
    auto& board = view.scene().CreateObject("Skateboard", &view.transform());
    board.transform().SetLocalEulerAngles({0, 18, 0});
    chore.meshList.emplace_back(&AddSprayedModel(board, "Deck", Deck(), {0, 0, 0}).sceneObject());
    const glm::vec4 metal{0.7f, 0.72f, 0.75f, 1}, wheel{0.95f, 0.85f, 0.3f, 1};
    for (float y : {-0.7f, 0.7f}) {
        AddSolid(board, "Truck", eng::Primitives::Box({0.5f, 0.08f, 0.1f}), metal, {0, y, 0.09f});
        for (float x : {-0.3f, 0.3f})
            AddSolid(board, "Wheel", eng::Primitives::Cylinder(0.07f, 0.07f, 16), wheel, {x, y, 0.15f}, {0, 0, 90});
    }
    SetGunRange(chore, {-0.55f, 0.55f}, {-1.0f, 0.85f});
    chore.hand = {.spot = &AddHandSpot(view, {0.25f, -0.75f, kGunDepth}), .MinusLimit = -150.0f, .MaxLimit = 150.0f};
}

void BuildBaseballChore(eng::SceneObject& root) {
    auto& chore = AddSprayChore<BaseballSystem>(root, /*varnish=*/true);
    eng::SceneObject& view = *chore.Game;
    AddWorkshop(chore, view, {0.75f, 0.87f, 0.65f, 1}, {0.5f, 0.42f, 0.33f, 1});
    // The bat turns on a stand, so every side comes past the gun.
    const std::vector<glm::vec2> corners = {{0.0f, -1.1f}, {0.085f, -1.1f}, {0.085f, -1.05f}, {0.045f, -1.0f},
                                            {0.05f, -0.3f}, {0.11f, 0.3f},   {0.125f, 1.0f},  {0.0f, 1.1f}};
    std::vector<glm::vec2> profile;
    for (size_t i = 0; i + 1 < corners.size(); ++i)
        for (int k = 0; k < 8; ++k) profile.push_back(glm::mix(corners[i], corners[i + 1], static_cast<float>(k) / 8.0f));
    profile.push_back(corners.back());
    auto& stand = view.scene().CreateObject("Stand", &view.transform());
    stand.AddComponent<RotateMe>().SpeedY = 40.0f;
    chore.meshList.emplace_back(&AddSprayedModel(stand, "Bat", eng::Primitives::Lathe(profile, 36), {0, 0, 0}).sceneObject());
    AddSolid(view, "Base", eng::Primitives::Cylinder(0.3f, 0.1f, 24), {0.3f, 0.3f, 0.34f, 1}, {0, -1.15f, 0});
    AddSolid(view, "Ball", eng::Primitives::Sphere(0.14f, 20, 14), {0.97f, 0.96f, 0.92f, 1}, {0.6f, -1.05f, -0.2f});
    SetGunRange(chore, {-0.3f, 0.3f}, {-1.0f, 0.85f});
    chore.hand = {.spot = &AddHandSpot(view, {0.25f, -0.75f, kGunDepth}), .MinusLimit = -150.0f, .MaxLimit = 150.0f};
}

void BuildYardsignChore(eng::SceneObject& root) {
    auto& chore = AddSprayChore<YardsignSystem>(root, /*varnish=*/false);
    eng::SceneObject& view = *chore.Game;
    // A garden: sky and lawn. The sky takes no spray. The nozzle aims a little above where a
    // ray from the camera through it goes, so just under the sign's lower edge its ray passes
    // beneath the sign; a wall there would take that spray where the sign hides it from the
    // camera, and the ring would sit out of sight, as if on the edge.
    AddBackground(chore, view, {0.74f, 0.95f, 1.0f, 1}, {0.36f, 0.62f, 0.3f, 1});
    // The sign on two stakes in the lawn, a little right of the palette.
    auto& sign = view.scene().CreateObject("Yardsign", &view.transform());
    sign.transform().SetLocalPosition({0.15f, 0.2f, 0});
    chore.meshList.emplace_back(
        &AddSprayedModel(sign, "Board", eng::Primitives::Box({1.3f, 1.0f, 0.05f}, 26), {0, 0, 0}).sceneObject());
    for (float x : {-0.45f, 0.45f})
        AddSolid(sign, "Stake", eng::Primitives::Box({0.06f, 1.5f, 0.04f}), {0.55f, 0.4f, 0.25f, 1}, {x, -1.0f, 0.06f});
    AddPalette(chore, {{0.9f, 0.2f, 0.2f, 1}, {0.98f, 0.8f, 0.2f, 1}, {0.3f, 0.75f, 0.35f, 1}, {0.25f, 0.5f, 0.95f, 1},
                       {0.97f, 0.97f, 0.97f, 1}});
    SetGunRange(chore, {-0.5f, 0.72f}, {-0.75f, 0.65f});
    chore.hand = {.spot = &AddHandSpot(view, {0.35f, -0.75f, kGunDepth}), .MinusLimit = -150.0f, .MaxLimit = 150.0f};
}

}  // namespace content
