// The hand-washing chores ("Chore_HANDWASH_DRYER", "Chore_HANDWASH_TOWEL"): a washbasin
// under a tiled wall with a tap, and two sets in front of it, one with a soap dispenser and
// a hand dryer on the wall, one with a soap bar and a towel on a rail. Each set has its own
// pair of hands ("Hand"), water stream and lather. The step buttons sit at the right edge,
// clear of the HUD, with the pointing hand beside them.
#include <initializer_list>
#include <utility>

#include "content/chores/HandWashAndFlossChores.h"
#include "content/chores/PaintChoreParts.h"
#include "content/hud/HudWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "game/chores/handwash/HandWashManager.h"
#include "game/localisation/LocalizationUIText.h"
#include "game/tutorial/HandTutorial.h"

namespace content {
namespace {

constexpr glm::vec4 kSkin{0.98f, 0.78f, 0.64f, 1};
constexpr glm::vec4 kSleeve{0.35f, 0.55f, 0.9f, 1};
constexpr glm::vec4 kChrome{0.78f, 0.8f, 0.84f, 1};
constexpr glm::vec4 kPorcelain{0.96f, 0.97f, 0.98f, 1};
constexpr glm::vec4 kWater{0.55f, 0.8f, 1.0f, 1};
constexpr glm::vec4 kTowel{0.98f, 0.72f, 0.25f, 1};
constexpr glm::vec3 kUnderTap{0.0f, -0.18f, 0.2f};  // where the hands wash, in the chore's space

using Keys = std::initializer_list<std::pair<float, glm::vec3>>;

std::vector<eng::VectorKey> Move(Keys keys) {
    std::vector<eng::VectorKey> out;
    for (const auto& [time, value] : keys) out.push_back({time, value});
    return out;
}

std::vector<eng::RotationKey> Turn(Keys keys) {
    std::vector<eng::RotationKey> out;
    for (const auto& [time, euler] : keys) out.push_back({time, eng::Transform::EulerToQuat(euler)});
    return out;
}

constexpr glm::vec3 kLeftRest{-0.07f, 0.0f, 0.0f};
constexpr glm::vec3 kRightRest{0.07f, 0.0f, 0.0f};

// A clip moving each palm through its keys.
std::shared_ptr<const eng::AnimationClip> PalmsClip(const char* name, Keys left, Keys right, Keys leftTurn = {},
                                                    Keys rightTurn = {}) {
    eng::AnimationClip clip{name, {}};
    clip.tracks.push_back({.path = "PalmL", .position = Move(left), .rotation = Turn(leftTurn)});
    clip.tracks.push_back({.path = "PalmR", .position = Move(right), .rotation = Turn(rightTurn)});
    return std::make_shared<const eng::AnimationClip>(std::move(clip));
}

// The hands' states; `reach` is where the right hand goes for the soap, `dry` where both go
// to dry (the dryer's mouth, or the towel's folds round them).
void AddHandStates(eng::Animator& a, glm::vec3 reach, glm::vec3 dry) {
    const glm::vec3 l = kLeftRest, r = kRightRest;
    a.AddState({.name = "IDLE", .clip = PalmsClip("IDLE", {{0, l}}, {{0, r}}, {{0, {0, 0, 0}}}, {{0, {0, 0, 0}}})});
    a.AddState({.name = "OPEN_TAP", .clip = PalmsClip("OPEN_TAP", {{0, l}}, {{0, r}, {0.4f, {0.03f, 0.22f, 0.18f}}, {0.7f, {0.03f, 0.22f, 0.18f}}, {1.0f, r}},
                                                     {}, {{0, {0, 0, 0}}, {0.4f, {0, 0, 10}}, {0.7f, {0, 0, 30}}, {1.0f, {0, 0, 0}}})});
    a.AddState({.name = "TAP_SOAP", .clip = PalmsClip("TAP_SOAP", {{0, l}}, {{0, r}, {0.4f, reach}, {0.55f, reach - glm::vec3(0, 0.04f, 0)}, {1.0f, r}})});
    a.AddState({.name = "SOAP", .clip = PalmsClip("SOAP", {{0, l}, {0.5f, reach + glm::vec3(-0.06f, 0, 0)}, {1.0f, l}},
                                                 {{0, r}, {0.5f, reach + glm::vec3(0.06f, 0, 0)}, {1.0f, r}})});
    a.AddState({.name = "RUBBING",
                .clip = PalmsClip("RUBBING", {{0, l + glm::vec3(0.02f, 0.03f, 0)}, {0.25f, l + glm::vec3(0.02f, -0.03f, 0.02f)}, {0.5f, l + glm::vec3(0.02f, 0.03f, 0)}},
                                  {{0, r + glm::vec3(-0.02f, -0.03f, 0.02f)}, {0.25f, r + glm::vec3(-0.02f, 0.03f, 0)}, {0.5f, r + glm::vec3(-0.02f, -0.03f, 0.02f)}},
                                  {{0, {0, 0, -8}}, {0.25f, {0, 0, 8}}, {0.5f, {0, 0, -8}}}, {{0, {0, 0, 8}}, {0.25f, {0, 0, -8}}, {0.5f, {0, 0, 8}}}),
                .loop = true});
    a.AddState({.name = "WASH",
                .clip = PalmsClip("WASH", {{0, l + glm::vec3(-0.02f, 0, 0)}, {0.3f, l + glm::vec3(0.01f, 0.02f, 0)}, {0.6f, l + glm::vec3(-0.02f, 0, 0)}},
                                  {{0, r + glm::vec3(0.02f, 0.02f, 0)}, {0.3f, r + glm::vec3(-0.01f, 0, 0)}, {0.6f, r + glm::vec3(0.02f, 0.02f, 0)}}),
                .loop = true});
    for (const char* name : {"WASH_DRY", "WASH_TOWEL"})
        a.AddState({.name = name,
                    .clip = PalmsClip(name, {{0, l}, {0.5f, dry + glm::vec3(-0.06f, 0, 0)}, {0.8f, dry + glm::vec3(-0.05f, 0.03f, 0)}, {1.1f, dry + glm::vec3(-0.06f, 0, 0)}},
                                      {{0, r}, {0.5f, dry + glm::vec3(0.06f, 0, 0)}, {0.8f, dry + glm::vec3(0.05f, -0.03f, 0)}, {1.1f, dry + glm::vec3(0.06f, 0, 0)}})});
}

// One hand: a palm held upright, four fingers and a thumb, mirrored for the left.
void Palm(eng::SceneObject& hands, const char* name, float side) {
    auto& palm = hands.scene().CreateObject(name, &hands.transform());
    palm.transform().SetLocalPosition(side < 0 ? kLeftRest : kRightRest);
    AddSolid(palm, "Palm", eng::Primitives::Box({0.05f, 0.15f, 0.14f}), kSkin, {0, 0, 0});
    for (int f = 0; f < 4; ++f)
        AddSolid(palm, "Finger", eng::Primitives::Capsule(0.017f, 0.11f, 10, 4), kSkin,
                 {-side * 0.005f, 0.11f, -0.05f + 0.034f * static_cast<float>(f)}, {0, 0, -side * 6.0f});
    AddSolid(palm, "Thumb", eng::Primitives::Capsule(0.019f, 0.09f, 10, 4), kSkin, {-side * 0.03f, 0.02f, -0.08f},
             {50, 0, 0});
    AddSolid(palm, "Sleeve", eng::Primitives::Cylinder(0.05f, 0.18f, 16), kSleeve, {side * 0.01f, -0.14f, -0.02f}, {0, 0, 0});
}

eng::ParticleSystem& Droplets(eng::SceneObject& obj, glm::vec4 colour, float rate, float gravity) {
    auto& p = obj.AddComponent<eng::ParticleSystem>();
    p.rateOverTime = rate;
    p.shape = eng::ParticleShape::Sphere;
    p.radius = 0.05f;
    p.startSpeed = {0.05f, 0.25f};
    p.startLifetime = {0.4f, 0.9f};
    p.startSize = {0.015f, 0.04f};
    p.startColor = {colour, glm::vec4(1.0f)};
    p.gravityModifier = gravity;
    return p;
}

// The water from the spout down to the basin, with splashes; hidden until the tap opens.
eng::SceneObject& WaterStream(eng::SceneObject& set) {
    auto& stream = set.scene().CreateObject("Water", &set.transform());
    // From the spout's mouth down onto the fingertips.
    stream.transform().SetLocalPosition({0.0f, 0.16f, 0.0f});
    AddSolid(stream, "Stream", eng::Primitives::Cylinder(0.02f, 0.14f, 12), kWater, {0, 0, 0});
    auto& splash = stream.scene().CreateObject("Splash", &stream.transform());
    splash.transform().SetLocalPosition({0, -0.08f, 0});
    Droplets(splash, kWater, 40.0f, 0.4f);
    stream.SetActive(false);
    return stream;
}

// White bubbles round the palms that follow the hands; hidden until the soap is on.
eng::SceneObject& Lather(eng::SceneObject& hands) {
    auto& lather = hands.scene().CreateObject("Lather", &hands.transform());
    const glm::vec4 foam{1, 1, 1, 1};
    for (const glm::vec3 at : {glm::vec3(0, 0.02f, 0), glm::vec3(0, 0.1f, -0.03f), glm::vec3(0, -0.05f, 0.04f),
                               glm::vec3(0, 0.06f, 0.05f), glm::vec3(0, -0.02f, -0.06f)})
        AddSolid(lather, "Bubble", eng::Primitives::Sphere(0.035f, 10, 6), foam, at);
    Droplets(lather, {0.9f, 0.95f, 1.0f, 1}, 14.0f, -0.05f);
    lather.SetActive(false);
    return lather;
}

struct WashSet {
    eng::SceneObject* root;
    eng::SceneObject* hands;
    eng::SceneObject* water;
    eng::SceneObject* lather;
};

WashSet AddWashSet(eng::SceneObject& game, const char* name, glm::vec3 soapReach, glm::vec3 dry) {
    auto& set = game.scene().CreateObject(name, &game.transform());
    set.transform().SetLocalPosition(kUnderTap);
    auto& hands = set.scene().CreateObject("Hand", &set.transform());
    hands.transform().SetLocalPosition({0.0f, -0.12f, -0.22f});  // resting low, in front of the basin
    hands.transform().SetLocalScale(glm::vec3(1.2f));
    Palm(hands, "PalmL", -1.0f);
    Palm(hands, "PalmR", 1.0f);
    AddHandStates(hands.AddComponent<eng::Animator>(), soapReach, dry);
    return {&set, &hands, &WaterStream(set), &Lather(hands)};
}

// The basin, the counter, the wall and the tap, shared by both sets.
void Washbasin(eng::SceneObject& game) {
    AddSolid(game, "Wall", eng::Primitives::Box({3.2f, 3.0f, 0.05f}), {0.72f, 0.86f, 0.9f, 1}, {0, 0.4f, 0.55f});
    for (int row = 0; row < 5; ++row)  // the tiles' grout lines
        AddSolid(game, "Grout", eng::Primitives::Box({3.2f, 0.01f, 0.01f}), {0.92f, 0.96f, 0.98f, 1},
                 {0, -0.2f + 0.25f * static_cast<float>(row), 0.52f});
    AddSolid(game, "Counter", eng::Primitives::Box({2.4f, 0.12f, 0.9f}), {0.55f, 0.42f, 0.32f, 1}, {0, -0.42f, 0.15f});
    auto bowl = eng::Primitives::Sphere(0.5f, 32, 16);
    for (glm::vec3& p : bowl->positions) p *= glm::vec3(0.9f, 0.18f, 0.55f);
    bowl->normals.clear();
    bowl->CompleteStreams();
    bowl->GeometryChanged();
    AddSolid(game, "Basin", bowl, kPorcelain, {0, -0.36f, 0.15f});
    // A tall tap at the back whose spout reaches over the basin, above the hands.
    AddSolid(game, "TapPost", eng::Primitives::Cylinder(0.035f, 0.5f, 16), kChrome, {0, -0.12f, 0.45f});
    AddSolid(game, "Spout", eng::Primitives::Cylinder(0.03f, 0.26f, 16), kChrome, {0, 0.1f, 0.33f}, {90, 0, 0});
    AddSolid(game, "Mouth", eng::Primitives::Cylinder(0.034f, 0.05f, 16), kChrome, {0, 0.08f, 0.21f});
    AddSolid(game, "TapHandle", eng::Primitives::Box({0.18f, 0.035f, 0.05f}), {0.85f, 0.25f, 0.25f, 1}, {0, 0.15f, 0.45f});
}

// A round step button at the right edge with its word under the icon colour.
eng::SceneObject& StepButton(eng::SceneObject& canvas, const char* name, const char* labelKey, glm::vec4 colour,
                             HandWashManager& chore, void (HandWashManager::*onClick)()) {
    eng::SceneObject& o = hud::Element(name, canvas, {1.0f, 0.5f}, {-150, -400}, {260, 260});
    hud::Panel(o, colour, eng::Sprites::Circle());
    eng::Text& label = hud::OneLineLabel(o.scene(), o, 52.0f);
    Localize(label, labelKey);
    const eng::Ref<HandWashManager> ref(&chore);
    o.AddComponent<eng::Button>().onClick += [ref, onClick] {
        if (HandWashManager* c = ref.Get()) (c->*onClick)();
    };
    o.SetActive(false);
    return o;
}

// The pointing hand beside the step buttons, pressing towards them.
eng::SceneObject& PointingHand(eng::SceneObject& canvas) {
    eng::Image& picture = hud::Picture("PointingHand", canvas, {1.0f, 0.5f}, {-300, -560}, {220, 220}, eng::Sprites::Hand());
    auto& rect = *picture.sceneObject().GetComponent<eng::RectTransform>();
    rect.pivot = {0.4f, 0.94f};
    picture.transform().SetLocalEulerAngles({0, 0, -35});
    auto& tutorial = picture.sceneObject().AddComponent<HandTutorial>();
    tutorial.IsScaleOne = true;
    tutorial.IsIndependantofTask = true;
    picture.sceneObject().SetActive(false);
    return picture.sceneObject();
}

void BuildHandWash(eng::SceneObject& root, HandWashType type) {
    eng::Scene& scene = root.scene();
    auto& choreObj = scene.CreateObject("Chore", &root.transform());
    choreObj.SetActive(false);  // nothing runs before StartGame
    auto& chore = choreObj.AddComponent<HandWashManager>();
    chore.WashType = type;
    chore.MyCamAndLightProperties.camFOV = 50.0f;
    chore.MyCamAndLightProperties.dirEuler = {40, -20, 0};

    auto& game = scene.CreateObject("Game", &choreObj.transform());
    Washbasin(game);
    chore.Game = &game;

    // The dryer set: the dispenser at the right of the tap, the dryer on the wall above it.
    const WashSet dryer = AddWashSet(game, "DryerSet", {0.24f, 0.12f, 0.1f}, {0.22f, 0.12f, 0.2f});
    AddSolid(*dryer.root, "Dispenser", eng::Primitives::Cylinder(0.06f, 0.2f, 16), {0.95f, 0.55f, 0.75f, 1}, {0.26f, -0.08f, 0.12f});
    AddSolid(*dryer.root, "Pump", eng::Primitives::Cylinder(0.015f, 0.08f, 8), kChrome, {0.26f, 0.06f, 0.12f});
    auto& dryerBox = scene.CreateObject("HandDryer", &dryer.root->transform());
    dryerBox.transform().SetLocalPosition({0.24f, 0.42f, 0.3f});
    AddSolid(dryerBox, "Body", eng::Primitives::Box({0.24f, 0.18f, 0.14f}), {0.9f, 0.9f, 0.92f, 1}, {0, 0, 0});
    AddSolid(dryerBox, "Nozzle", eng::Primitives::Cylinder(0.05f, 0.08f, 12), kChrome, {0, -0.11f, -0.02f});

    // The towel set: the soap bar on its dish at the left, the towel on a rail at the left.
    const WashSet towel = AddWashSet(game, "TowelSet", {-0.24f, -0.1f, 0.0f}, {0.0f, 0.02f, 0.0f});
    auto& dish = scene.CreateObject("SoapDish", &towel.root->transform());
    dish.transform().SetLocalPosition({-0.27f, -0.09f, 0.0f});
    AddSolid(dish, "Dish", eng::Primitives::Box({0.2f, 0.02f, 0.14f}), kPorcelain, {0, -0.02f, 0});
    auto& bar = scene.CreateObject("Bar", &dish.transform());
    AddSolid(bar, "Soap", eng::Primitives::Box({0.13f, 0.05f, 0.08f}), {0.5f, 0.85f, 0.6f, 1}, {0, 0.02f, 0});
    auto& soap = dish.AddComponent<eng::Animator>();
    soap.AddState({.name = "Rest", .clip = std::make_shared<const eng::AnimationClip>(eng::AnimationClip{
                                       "Rest", {{.path = "Bar", .position = Move({{0, glm::vec3(0)}}), .scale = Move({{0, glm::vec3(1)}})}}})});
    soap.AddState({.name = "Soap Pick",
                   .clip = std::make_shared<const eng::AnimationClip>(eng::AnimationClip{
                       "Soap Pick",
                       {{.path = "Bar",
                         .position = Move({{0, glm::vec3(0)}, {0.5f, {0.27f, 0.09f, 0.0f}}, {1.4f, {0.27f, 0.09f, 0.0f}}, {1.8f, glm::vec3(0)}}),
                         .scale = Move({{0, glm::vec3(1)}, {1.4f, glm::vec3(0.7f)}, {1.8f, glm::vec3(0.7f)}})}}})});
    chore.soapAnimator = &soap;
    auto& rail = scene.CreateObject("TowelRail", &towel.root->transform());
    rail.transform().SetLocalPosition({-0.27f, 0.4f, 0.3f});
    AddSolid(rail, "Rail", eng::Primitives::Cylinder(0.012f, 0.26f, 8), kChrome, {0, 0, 0}, {0, 0, 90});
    chore.g_Towel1 = &AddSolid(rail, "Towel", eng::Primitives::Box({0.2f, 0.3f, 0.03f}), kTowel, {0, -0.15f, 0}).sceneObject();
    chore.g_Towel2 = &AddSolid(*towel.hands, "Towel", eng::Primitives::Box({0.32f, 0.2f, 0.24f}), kTowel, {0, 0.04f, 0}).sceneObject();
    chore.g_Towel2->SetActive(false);

    chore.g_WashParents = {dryer.root, towel.root};
    chore.g_WaterStream1 = dryer.water;
    chore.g_WaterStream2 = towel.water;
    chore.g_SoapBubble1 = dryer.lather;
    chore.g_SoapBubble2 = towel.lather;
    chore.camSpot = &AddCamSpot(choreObj, {0.0f, 0.5f, -1.45f}, {0.0f, -0.06f, 0.15f});
    // While rubbing, the looping hand strokes across the soapy hands.
    chore.hand = {.spot = &AddHandSpot(choreObj, kUnderTap), .MinusLimit = -160.0f, .MaxLimit = 160.0f};

    auto& canvas = scene.CreateObject("StepButtons", &choreObj.transform());
    canvas.AddComponent<eng::Canvas>();
    canvas.AddComponent<eng::RectTransform>().StretchToParent();
    constexpr glm::vec4 kBlue{0.3f, 0.6f, 0.95f, 1}, kPink{0.95f, 0.5f, 0.7f, 1}, kGrey{0.55f, 0.6f, 0.68f, 1};
    chore.g_WaterBtn = &StepButton(canvas, "WaterBtn", "wash_water", kBlue, chore, &HandWashManager::WashButton);
    chore.g_liquidSoapBtn = &StepButton(canvas, "LiquidSoapBtn", "wash_soap", kPink, chore, &HandWashManager::LiquidWash);
    chore.g_SoapBtn = &StepButton(canvas, "SoapBtn", "wash_soap", kPink, chore, &HandWashManager::SoapButton);
    chore.g_DryerBtn = &StepButton(canvas, "DryerBtn", "wash_dry", kGrey, chore, &HandWashManager::DryerButton);
    chore.g_TowelBtn = &StepButton(canvas, "TowelBtn", "wash_towel", kTowel, chore, &HandWashManager::TowelButton);
    chore.g_Hand = &PointingHand(canvas);
}

}  // namespace

void BuildHandWashDryerChore(eng::SceneObject& root) { BuildHandWash(root, HandWashType::DRYER); }
void BuildHandWashTowelChore(eng::SceneObject& root) { BuildHandWash(root, HandWashType::TOWEL); }

}  // namespace content
