// The juicer, the sandwich and the vegetable cutter. The two recipe chores put their recipe
// row of pictures just below the HUD's panel and their shelf of ingredients at the front of
// the worktop, nearest the finger; the juicer's funnel and the sandwich's bread sit further
// back, where the ingredients are carried. The cutter is seen from the front: a vegetable
// standing in a clear chute over the spinning blade, the slices landing in a bowl beside it.
#include "content/chores/RecipeChores.h"

#include <array>
#include <cmath>

#include "content/chores/ChoreCanvas.h"
#include "content/chores/PaintChoreParts.h"
#include "content/chores/RecipePictures.h"
#include "content/hud/HudWidgets.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "game/chores/recipe/DragObject.h"
#include "game/chores/recipe/FruitDrag.h"
#include "game/chores/recipe/JuicerManager.h"
#include "game/chores/recipe/SandwichManager.h"
#include "game/chores/recipe/VegChopManager.h"
#include "game/chores/recipe/VegSlice.h"

namespace content {
namespace {

using eng::Primitives::Box;
using eng::Primitives::Capsule;
using eng::Primitives::Cylinder;
using eng::Primitives::Sphere;

constexpr glm::vec4 kWorktop{0.78f, 0.6f, 0.42f, 1};
constexpr glm::vec4 kWood{0.62f, 0.42f, 0.24f, 1};
// The alpha of 0.3 goes with the transparent flag that AddGlass sets on the material; a part given
// this colour through plain AddSolid does not get that flag.
constexpr glm::vec4 kGlass{0.75f, 0.88f, 0.95f, 0.3f};
constexpr glm::vec4 kLeaf{0.3f, 0.62f, 0.2f, 1};
constexpr glm::vec4 kStem{0.45f, 0.3f, 0.15f, 1};

eng::MeshRenderer& AddGlass(eng::SceneObject& parent, const char* name, eng::MeshPtr mesh, glm::vec3 at,
                            glm::vec4 colour = kGlass) {
    eng::MeshRenderer& r = AddSolid(parent, name, std::move(mesh), colour, at);
    r.material()->transparent = true;
    return r;
}

// Gravity is set as the opposite of kinematic, once, when the body is made. A body that starts
// kinematic therefore has useGravity off, and clearing isKinematic later does not turn it on; code
// that lets such a part fall has to set both, as BuildSlice does for its half.
void AddBody(eng::SceneObject& o, glm::vec3 size, bool kinematic, float mass = 1.0f) {
    o.AddComponent<eng::BoxCollider>().SetSize(size);
    auto& body = o.AddComponent<eng::Rigidbody>();
    body.isKinematic = kinematic;
    body.useGravity = !kinematic;
    body.mass = mass;
}

// A box collider with no mesh and no Rigidbody, so it is unseen. BoardTop, WorktopTop and BodyTop
// repeat the centre and size of the part drawn beside them, so a change to one has to be made to
// the other.
void AddStatic(eng::SceneObject& parent, const char* name, glm::vec3 at, glm::vec3 size) {
    eng::SceneObject& o = parent.scene().CreateObject(name, &parent.transform());
    o.transform().SetLocalPosition(at);
    o.AddComponent<eng::BoxCollider>().SetSize(size);
}

eng::ParticleSystem& AddSparkle(eng::SceneObject& parent, const char* name, glm::vec4 colour, float size) {
    eng::SceneObject& o = parent.scene().CreateObject(name, &parent.transform());
    auto& ps = o.AddComponent<eng::ParticleSystem>();
    ps.shape = eng::ParticleShape::Sphere;
    ps.radius = 0.5f * size;
    ps.rateOverTime = 20.0f;
    ps.startSpeed = {0.1f * size, 0.5f * size};
    ps.startLifetime = {0.3f, 0.6f};
    ps.startSize = {0.04f * size, 0.1f * size};
    ps.startColor = {colour, {1, 1, 1, 1}};
    return ps;
}

// The row of recipe slots under the HUD's panel: a picture per slot with its tick, and the
// marker ring over the slot to fill next.
void AddRecipeRow(RecipeChore& chore, eng::SceneObject& canvas, int slots, float slot) {
    // Slot centres lie 1.12 slots apart and the panel is one gap per slot plus 40 wide. For the
    // juicer, 170 gives a gap of 190.4 and a panel of 801.6 by 210.
    const float gap = slot * 1.12f;
    eng::SceneObject& row = hud::Element("RecipeRow", canvas, {0.5f, 1.0f}, {0, -kHudTop - 30.0f},
                                         {gap * static_cast<float>(slots) + 40.0f, slot + 40.0f});
    // The panel is a backdrop, so it is kept from catching pointer events meant for what lies
    // behind it.
    hud::Panel(row, {1, 1, 1, 0.75f}).raycastTarget = false;
    // Added before the slots, so it comes ahead of them among the row's children. At 1.1 slots
    // against a picture's 0.86 it shows around the picture, and it still clears the neighbours:
    // for a slot of 170 the ring reaches 93.5 from its centre, and the next picture begins at
    // about 117.
    eng::Image& marker = hud::Picture("Highlight", row, {0.5f, 0.5f}, {0, 0}, glm::vec2(slot * 1.1f),
                                      eng::Sprites::Ring());
    marker.color = {1.0f, 0.62f, 0.1f, 1};
    chore.CurrentHighlightPart = marker.sceneObject().GetComponent<eng::RectTransform>();
    for (int i = 0; i < slots; ++i) {
        // Centres the row on zero for odd and even counts alike. Four slots with a gap of 190.4
        // give -285.6, -95.2, 95.2 and 285.6.
        const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(slots - 1)) * gap;
        eng::Image& picture = hud::Picture("Slot", row, {0.5f, 0.5f}, {x, 0}, glm::vec2(slot * 0.86f));
        // The tick is a child of its picture, anchored to the bottom right corner, so it moves and
        // hides with the picture. The list below holds only the picture; the tick is reached
        // through it.
        eng::Image& tick = hud::Picture("Tick", picture.sceneObject(), {1.0f, 0.0f}, {0, 0}, glm::vec2(slot * 0.5f),
                                        eng::Sprites::Check());
        tick.color = {0.2f, 0.75f, 0.25f, 1};
        chore.partImageList.push_back(&picture);
    }
}

// ---- The juicer ----

constexpr int kJuicerSlots = 4;
// Shared by the models, the colliders and the height at which a fruit stands on the board, so a
// new radius carries through to those, though the smaller offsets inside the banana and the grapes
// are written out and do not follow.
constexpr float kFruitRadius = 0.1f;
// On the funnel's axis and 0.09 above its rim, which is at 0.55 + 0.19 = 0.74. Move it along with
// the funnel in BuildJuicer.
constexpr glm::vec3 kFunnelTop{0.0f, 0.83f, 0.3f};

// Indexed by the value of Fruit: orange, apple, banana, grapes. The array takes its size from
// Count, so a fruit added without a colour still compiles and gets zeros, which is transparent
// black.
constexpr std::array<glm::vec4, static_cast<size_t>(Fruit::Count)> kJuice = {
    glm::vec4{1.0f, 0.6f, 0.1f, 1}, glm::vec4{0.95f, 0.85f, 0.45f, 1}, glm::vec4{1.0f, 0.95f, 0.6f, 1},
    glm::vec4{0.55f, 0.15f, 0.45f, 1}};

// Builds the parts around the fruit's own origin, so the caller places the centre of the fruit and
// not its foot. The default branch stands for the grapes.
void FruitModel(eng::SceneObject& fruit, Fruit kind) {
    const float r = kFruitRadius;
    switch (kind) {
        case Fruit::Orange:
            AddSolid(fruit, "Peel", Sphere(r, 24, 16), {1.0f, 0.55f, 0.08f, 1}, {0, 0, 0});
            AddSolid(fruit, "Leaf", Box({0.05f, 0.01f, 0.025f}), kLeaf, {0.02f, r, 0}, {0, 0, 20});
            break;
        case Fruit::Apple:
            AddSolid(fruit, "Skin", Sphere(r, 24, 16), {0.85f, 0.1f, 0.1f, 1}, {0, 0, 0});
            AddSolid(fruit, "Stem", Cylinder(0.008f, 0.05f, 8), kStem, {0, r + 0.015f, 0});
            AddSolid(fruit, "Leaf", Box({0.04f, 0.008f, 0.02f}), kLeaf, {0.025f, r + 0.02f, 0}, {0, 0, -25});
            // Flattens the skin alone, leaving stem and leaf unscaled. The front child is the skin
            // because it is the first part added, which holds as long as the fruit has no children
            // when this function is called.
            fruit.transform().children().front()->SetLocalScale({1.0f, 0.88f, 1.0f});
            break;
        case Fruit::Banana:
            // Three pieces along a gentle arc, green-brown at the ends.
            for (int i = -1; i <= 1; ++i) {
                // The angle is in radians, on an arc of radius 0.15. For i = 1 it is 0.45, which
                // puts the piece at x 0.065 and y -0.015, turned by -90 - 25.8 degrees so that the
                // upright capsule lies along the arc. Pieces 0.14 long set about 0.067 apart
                // overlap, which hides the joints.
                const float a = 0.45f * static_cast<float>(i);
                AddSolid(fruit, "Piece", Capsule(0.035f, 0.14f, 16, 4), {1.0f, 0.86f, 0.2f, 1},
                         {0.15f * std::sin(a), -0.15f * (1.0f - std::cos(a)), 0}, {0, 0, -90.0f - glm::degrees(a)});
            }
            AddSolid(fruit, "Tip", Cylinder(0.012f, 0.03f, 8), kStem, {0.13f, -0.046f, 0}, {0, 0, 64});
            break;
        default:
            for (const glm::vec3 c : {glm::vec3{-0.04f, 0.04f, 0}, glm::vec3{0.04f, 0.04f, 0}, glm::vec3{0, 0.04f, 0.04f},
                                      glm::vec3{-0.02f, -0.02f, -0.02f}, glm::vec3{0.03f, -0.02f, 0.02f},
                                      glm::vec3{0, -0.07f, 0}})
                AddSolid(fruit, "Grape", Sphere(0.04f, 12, 8), {0.5f, 0.2f, 0.6f, 1}, c);
            AddSolid(fruit, "Stem", Cylinder(0.006f, 0.05f, 8), kStem, {0, 0.09f, 0});
            break;
    }
}

// Builds the machine and hands its moving parts to the manager: the liquid and its material, the
// stream and the splash. Heights count from the worktop's upper face at y = 0; the body stands at
// z 0.3 and the jug in front of it at z -0.05.
void BuildJuicer(eng::SceneObject& set, JuicerManager& juicer) {
    eng::Scene& scene = set.scene();
    constexpr glm::vec4 kBody{0.95f, 0.95f, 0.93f, 1};
    AddSolid(set, "Body", Cylinder(0.28f, 0.55f, 32), kBody, {0, 0.275f, 0.3f});
    AddSolid(set, "Band", Cylinder(0.285f, 0.08f, 32), {0.95f, 0.55f, 0.15f, 1}, {0, 0.48f, 0.3f});
    // Pairs of radius and height, turned about the vertical axis: a flat bottom out to 0.14, a
    // short upright neck, the slope out to 0.31, then a step in to 0.28 that gives the rim its
    // thickness.
    const std::array<glm::vec2, 5> funnel = {glm::vec2{0.0f, 0.0f}, {0.14f, 0.0f}, {0.14f, 0.04f}, {0.31f, 0.19f},
                                             {0.28f, 0.19f}};
    AddSolid(set, "Funnel", eng::Primitives::Lathe(funnel, 32), {0.85f, 0.9f, 0.95f, 1}, {0, 0.55f, 0.3f});
    // Its upper face is at 0.65, inside the funnel. A fruit's box is 0.24 high, so one resting on
    // it has its centre at 0.77, a little above the rim at 0.74, and stays in view.
    AddStatic(set, "FunnelFloor", {0, 0.63f, 0.3f}, {0.3f, 0.04f, 0.3f});
    // Turned to lie along z, it runs from z 0.18, inside the body, to z -0.04, just over the jug's
    // middle. The stream's upper end at y 0.42 meets it there.
    AddSolid(set, "Spout", Cylinder(0.03f, 0.22f, 12), {0.6f, 0.6f, 0.63f, 1}, {0, 0.42f, 0.07f}, {90, 0, 0});
    // The jug in front of the spout, with the juice inside rising from its bottom.
    AddGlass(set, "Jug", Cylinder(0.13f, 0.34f, 32), {0, 0.17f, -0.05f});
    AddSolid(set, "Handle", eng::Primitives::Torus(0.06f, 0.014f, 24, 8), {0.8f, 0.9f, 0.95f, 1},
             {-0.17f, 0.2f, -0.05f}, {90, 0, 0});
    // An empty pivot at the bottom of the jug. The liquid hangs above it by half its own height,
    // so scaling the pivot in y raises the surface and leaves the bottom in place. At full scale
    // the surface is at 0.01 + 0.31 = 0.32, below the jug's rim at 0.34.
    auto& juice = scene.CreateObject("Juice", &set.transform());
    juice.transform().SetLocalPosition({0, 0.01f, -0.05f});
    eng::MeshRenderer& liquid = AddSolid(juice, "Liquid", Cylinder(0.12f, 0.31f, 32), {1, 1, 1, 0.95f}, {0, 0.155f, 0});
    // Liquid, stream and splash begin white; the juice colours travel separately, in the manager's
    // partsColors.
    juicer.waterMat = liquid.materials.front();
    juicer.jugJuice = &juice;
    juice.SetActive(false);
    eng::MeshRenderer& stream = AddSolid(set, "Stream", Cylinder(0.015f, 0.12f, 12), {1, 1, 1, 1}, {0, 0.36f, -0.04f});
    juicer.juiceMovement = &stream.sceneObject();
    stream.sceneObject().SetActive(false);
    eng::ParticleSystem& splash = AddSparkle(set, "Splash", {1, 1, 1, 1}, 0.3f);
    splash.transform().SetLocalPosition({0, 0.34f, -0.05f});
    // Turns the sparkle into a single burst that waits to be played: 60 a second for 0.3 seconds
    // is about 18 drops, thrown from the height of the jug's rim.
    splash.looping = false;
    splash.playOnAwake = false;
    splash.duration = 0.3f;
    splash.rateOverTime = 60.0f;
    splash.gravityModifier = 0.5f;
    juicer.juicePS = &splash;

    // The zone a fruit is let go in: over the funnel and in front of it, at every depth a
    // carried fruit passes at on its way there.
    auto& zone = scene.CreateObject("HitZone", &set.transform());
    zone.SetTag("HitZone");
    // With the size below, the zone spans x -0.45 to 0.45, y 0.55 to 1.25 and z -0.75 to 0.55. Its
    // depth reaches over the shelf at z -0.72, so height is what keeps a waiting fruit out: the
    // top of its box is at 0.26.
    zone.transform().SetLocalPosition({0, 0.9f, -0.1f});
    auto& zoneBox = zone.AddComponent<eng::BoxCollider>();
    zoneBox.SetSize({0.9f, 0.7f, 1.3f});
    // A trigger reports overlaps without pushing, so a carried fruit can pass into it.
    zoneBox.SetTrigger(true);
}

}  // namespace

// The manager goes on an object that is already switched off, and its references are filled in
// afterwards. The kitchen is switched off separately, so turning on the chore object alone does
// not show it; canvas and camera spot belong to the chore object and not to the kitchen.
void BuildJuicerChore(eng::SceneObject& root) {
    eng::Scene& scene = root.scene();
    auto& choreObj = scene.CreateObject("Chore", &root.transform());
    choreObj.SetActive(false);  // nothing runs before StartGame
    auto& juicer = choreObj.AddComponent<JuicerManager>();
    auto& set = scene.CreateObject("Kitchen", &choreObj.transform());
    set.SetActive(false);
    juicer.Game = &set;
    AddSolid(set, "Worktop", Box({3.0f, 0.1f, 2.4f}), kWorktop, {0, -0.05f, 0});
    BuildJuicer(set, juicer);

    auto& target = scene.CreateObject("Target", &set.transform());
    target.transform().SetLocalPosition(kFunnelTop);
    auto& shelf = scene.CreateObject("Shelf", &set.transform());
    shelf.transform().SetLocalPosition({0, 0, -0.72f});
    AddSolid(shelf, "Board", Box({1.1f, 0.04f, 0.3f}), kWood, {0, 0.02f, 0});
    // The id is the Fruit value, the drag's myID and the position in both partsSprites and
    // partsColors. The lists are filled in this one loop to keep them in step; skipping a fruit
    // would shift the later entries against their ids.
    for (int id = 0; id < static_cast<int>(Fruit::Count); ++id) {
        const Fruit kind = static_cast<Fruit>(id);
        auto& fruit = scene.CreateObject(FruitName(kind), &shelf.transform());
        // Four fruits 0.26 apart starting at -0.39 end at 0.39, so the row is centred on the
        // board. The height is the board's upper face, 0.04, plus the radius. The start is written
        // for four fruits and needs changing with their number.
        fruit.transform().SetLocalPosition({-0.39f + 0.26f * static_cast<float>(id), 0.04f + kFruitRadius, 0});
        FruitModel(fruit, kind);
        // The box is 0.24 wide around a fruit 0.2 across, which gives the finger some margin and
        // still leaves 0.02 between neighbours at a spacing of 0.26.
        AddBody(fruit, glm::vec3(2.4f * kFruitRadius), true);
        auto& drag = fruit.AddComponent<FruitDrag>();
        drag.myID = id;
        drag.manager = &juicer;
        drag.TargetTrans = &target;
        juicer.partsSprites.push_back(FruitPicture(kind));
        juicer.partsColors.push_back(kJuice[static_cast<size_t>(id)]);
    }

    eng::SceneObject& canvas = AddChoreCanvas(choreObj);
    AddRecipeRow(juicer, canvas, kJuicerSlots, 170.0f);
    juicer.camSpot = &AddCamSpot(choreObj, {0, 2.45f, -3.5f}, {0, 0.5f, -0.25f});
    juicer.MyCamAndLightProperties.dirEuler = {45, 20, 0};
    // From the first fruit up to the funnel.
    juicer.hand = {.spot = &AddHandSpot(set, {-0.39f, 0.5f, -0.5f}), .MinusLimit = -200.0f, .MaxLimit = 150.0f,
                   .IsPositionOnY = true};
}

// ---- The sandwich ----

namespace {

constexpr float kPartSpacing = 0.62f;
// Thin enough that layers stacked 0.05 apart (at 0.7 scale) do not overlap and burst apart
// when the finished stack settles under physics.
constexpr glm::vec3 kPartBox{1.0f, 0.06f, 1.0f};

// Draws a filling about one unit wide, lying flat around its origin; the part's own scale brings
// it down to shelf size. The default branch stands for the cucumber.
void FillingModel(eng::SceneObject& part, Filling kind) {
    switch (kind) {
        case Filling::Cheese:
            AddSolid(part, "Slice", Box({0.95f, 0.05f, 0.95f}), {1.0f, 0.8f, 0.22f, 1}, {0, 0, 0});
            break;
        case Filling::Tomato:
            for (const float x : {-0.25f, 0.25f}) {
                AddSolid(part, "Slice", Cylinder(0.24f, 0.06f, 24), {0.88f, 0.14f, 0.1f, 1}, {x, 0, 0});
                // Thicker than the slice by 0.002, so its faces stand 0.001 proud on both sides.
                // Equal heights would put two surfaces in one plane and make them flicker. The
                // cucumber, the bread and the cut vegetable slices do the same.
                AddSolid(part, "Flesh", Cylinder(0.18f, 0.062f, 24), {1.0f, 0.42f, 0.32f, 1}, {x, 0, 0});
            }
            break;
        case Filling::Lettuce:
            AddSolid(part, "Leaf", Sphere(0.5f, 24, 12), {0.45f, 0.8f, 0.3f, 1}, {0, 0, 0});
            part.transform().children().front()->SetLocalScale({1.0f, 0.08f, 1.0f});
            break;
        case Filling::Ham:
            AddSolid(part, "Slice", Cylinder(0.48f, 0.04f, 32), {0.95f, 0.55f, 0.6f, 1}, {0, 0, 0});
            AddSolid(part, "Rim", eng::Primitives::Torus(0.48f, 0.025f, 32, 6), {1.0f, 0.85f, 0.85f, 1}, {0, 0, 0});
            break;
        default:
            // Each pair is a place on the flat, so its y is used as z below.
            for (const glm::vec2 c : {glm::vec2{-0.24f, -0.2f}, glm::vec2{0.24f, -0.2f}, glm::vec2{0.0f, 0.22f}}) {
                AddSolid(part, "Skin", Cylinder(0.18f, 0.05f, 24), {0.18f, 0.45f, 0.18f, 1}, {c.x, 0, c.y});
                AddSolid(part, "Flesh", Cylinder(0.155f, 0.052f, 24), {0.82f, 0.95f, 0.62f, 1}, {c.x, 0, c.y});
            }
            break;
    }
}

// One filling, shelf-sized; its first child is the sparkle shown while it is carried.
DragObject& BuildFilling(eng::SceneObject& parent, int id) {
    const Filling kind = static_cast<Filling>(id);
    auto& part = parent.scene().CreateObject(FillingName(kind), &parent.transform());
    part.transform().SetLocalScale(glm::vec3(DragObject::kShelfScale));
    AddSparkle(part, "Sparkle", {1.0f, 0.95f, 0.6f, 1}, 1.0f).sceneObject().SetActive(false);
    FillingModel(part, kind);
    // The box is given in the part's unscaled units, like the model, so shelf size must not be
    // worked into it a second time.
    AddBody(part, kPartBox, true);
    auto& drag = part.AddComponent<DragObject>();
    drag.myID = id;
    return drag;
}

// The crumb is 0.08 narrower than the crust and 0.002 thicker, so both faces show a pale square
// inside a brown border 0.04 wide.
eng::SceneObject& AddBread(eng::SceneObject& parent, const char* name) {
    auto& bread = parent.scene().CreateObject(name, &parent.transform());
    AddSolid(bread, "Crust", Box({0.9f, 0.05f, 0.9f}), {0.78f, 0.5f, 0.22f, 1}, {0, 0, 0});
    AddSolid(bread, "Crumb", Box({0.82f, 0.052f, 0.82f}), {0.98f, 0.9f, 0.72f, 1}, {0, 0, 0});
    AddBody(bread, {0.9f, 0.05f, 0.9f}, true);
    return bread;
}

}  // namespace

void BuildSandwichChore(eng::SceneObject& root) {
    eng::Scene& scene = root.scene();
    auto& choreObj = scene.CreateObject("Chore", &root.transform());
    choreObj.SetActive(false);  // nothing runs before StartGame
    auto& sandwich = choreObj.AddComponent<SandwichManager>();
    auto& set = scene.CreateObject("Kitchen", &choreObj.transform());
    set.SetActive(false);
    sandwich.Game = &set;
    // The worktop's upper face is at -0.06, which is also the board's underside, so the board lies
    // on it and y = 0 is the board's upper face. Layer heights count from there.
    AddSolid(set, "Worktop", Box({5.0f, 0.1f, 4.0f}), kWorktop, {0, -0.11f, 0});
    AddSolid(set, "Board", Box({1.5f, 0.06f, 1.3f}), kWood, {0, -0.03f, 0.3f});
    AddStatic(set, "BoardTop", {0, -0.03f, 0.3f}, {1.5f, 0.06f, 1.3f});

    auto& whole = scene.CreateObject("Sandwich", &set.transform());
    sandwich.sandwichGO = &whole;
    sandwich.downBread = &AddBread(whole, "BottomBread");
    sandwich.topBread = &AddBread(whole, "TopBread");
    sandwich.downBread->transform().SetLocalPosition({0, 0.05f, 0});

    for (int id = 0; id < static_cast<int>(Filling::Count); ++id) {
        DragObject& part = BuildFilling(set, id);
        // Three at the back of the shelf and two in front, between them.
        const bool back = id % 2 == 0;
        // The division is of integers. Ids 0, 2 and 4 give -1, 0 and 1, so x is -0.62, 0 and 0.62;
        // ids 1 and 3 give -0.5 and 0.5, so x is -0.31 and 0.31. The layout is for five fillings:
        // a sixth would land at 0.93 in front and unbalance the row.
        const float x = (back ? static_cast<float>(id / 2) - 1.0f : static_cast<float>(id / 2) - 0.5f) * kPartSpacing;
        part.transform().SetLocalPosition({x, 0.05f, back ? -0.85f : -1.35f});
        // BuildFilling sets just the id on the drag. The manager, the target and the builder are
        // wired in this loop, so a copy made through BuildCopy begins without them.
        part.manager = &sandwich;
        part.TargetTrans = sandwich.downBread;
        part.BuildCopy = BuildFilling;
        // Pushed in id order together with the picture, so one index fits both lists and the
        // Filling enum.
        sandwich.mainparts.push_back(&part);
        sandwich.partsSprites.push_back(FillingPicture(static_cast<Filling>(id)));
    }

    eng::SceneObject& canvas = AddChoreCanvas(choreObj);
    AddRecipeRow(sandwich, canvas, SandwichManager::kLayers, 88.0f);
    sandwich.camSpot = &AddCamSpot(choreObj, {0, 4.5f, -3.1f}, {0, 0, -0.3f});
    sandwich.MyCamAndLightProperties.dirEuler = {55, 20, 0};
    // From the shelf's tomatoes up to the bread.
    sandwich.hand = {.spot = &AddHandSpot(set, {-0.5f * kPartSpacing, 0.1f, -0.6f}), .MinusLimit = -180.0f, .MaxLimit = 160.0f,
                     .IsPositionOnY = true};
}

// ---- The vegetable cutter ----

namespace {

// The order is shared by kSliceSkin, kSliceFlesh and the manager's vegGo and vegSlice, so a new
// kind needs an entry in both colour tables, in the same position.
enum class Vegetable { Carrot, Cucumber, Aubergine, Count };
// The carrot's profile and the aubergine's cap have half of this, 0.2, written out, so they do not
// follow a change here.
constexpr float kVegHeight = 0.4f;
constexpr float kBladeTop = 0.1f;

void VegetableModel(eng::SceneObject& veg, Vegetable kind) {
    switch (kind) {
        case Vegetable::Carrot: {
            // Pairs of radius and height from the tip at -0.2 up to the flat top at 0.2, so the
            // thin end stands on the blade. Starting and ending at radius zero closes the shape.
            const std::array<glm::vec2, 4> profile = {glm::vec2{0.0f, -0.2f}, {0.02f, -0.19f}, {0.065f, 0.2f},
                                                      {0.0f, 0.2f}};
            AddSolid(veg, "Root", eng::Primitives::Lathe(profile, 24), {1.0f, 0.5f, 0.1f, 1}, {0, 0, 0});
            for (const float a : {-25.0f, 0.0f, 25.0f})
                AddSolid(veg, "Top", Box({0.015f, 0.12f, 0.015f}), kLeaf, {0, 0.25f, 0}, {0, 0, a});
            break;
        }
        case Vegetable::Cucumber:
            AddSolid(veg, "Skin", Capsule(0.06f, kVegHeight, 24, 6), {0.2f, 0.48f, 0.2f, 1}, {0, 0, 0});
            break;
        default:
            AddSolid(veg, "Skin", Capsule(0.075f, kVegHeight, 24, 6), {0.38f, 0.14f, 0.42f, 1}, {0, 0, 0});
            AddSolid(veg, "Cap", Cylinder(0.045f, 0.05f, 16), kLeaf, {0, 0.2f, 0});
            break;
    }
}

// The same colours as in VegetableModel, so a slice matches the vegetable it comes from.
constexpr std::array<glm::vec4, static_cast<size_t>(Vegetable::Count)> kSliceSkin = {
    glm::vec4{1.0f, 0.5f, 0.1f, 1}, glm::vec4{0.2f, 0.48f, 0.2f, 1}, glm::vec4{0.38f, 0.14f, 0.42f, 1}};
constexpr std::array<glm::vec4, static_cast<size_t>(Vegetable::Count)> kSliceFlesh = {
    glm::vec4{1.0f, 0.62f, 0.25f, 1}, glm::vec4{0.82f, 0.95f, 0.62f, 1}, glm::vec4{0.95f, 0.92f, 0.75f, 1}};

// A round slice, lying flat as the blade cut it: skin around, flesh on its faces.
eng::SceneObject& BuildSlice(eng::SceneObject& parent, int kind) {
    // Used as an index without a check, so the kind must be 0, 1 or 2.
    const size_t k = static_cast<size_t>(kind);
    auto& slice = parent.scene().CreateObject("Slice", &parent.transform());
    AddSolid(slice, "Skin", Cylinder(0.16f, 0.04f, 16), kSliceSkin[k], {0, 0, 0});
    AddSolid(slice, "Flesh", Cylinder(0.14f, 0.042f, 16), kSliceFlesh[k], {0, 0, 0});
    // Light enough that the one push clears the exit before the next slice comes, and lands
    // it in the bowl.
    AddBody(slice, {0.32f, 0.04f, 0.32f}, true, 1.5f);
    // Has to follow AddBody, which switched gravity off because the slice starts kinematic.
    slice.GetComponent<eng::Rigidbody>()->useGravity = true;  // it falls once it is flung
    slice.AddComponent<VegSlice>();
    return slice;
}

}  // namespace

// Here y = 0 is not the worktop: that lies at kTable, -0.3, and the machine rises from it to
// kBladeTop, 0.1. The chute, the exit and the vegetable are placed from kBladeTop, the bowl from
// kTable.
void BuildVegChopChore(eng::SceneObject& root) {
    eng::Scene& scene = root.scene();
    auto& choreObj = scene.CreateObject("Chore", &root.transform());
    choreObj.SetActive(false);  // nothing runs before StartGame
    auto& chop = choreObj.AddComponent<VegChopManager>();
    auto& set = scene.CreateObject("Kitchen", &choreObj.transform());
    set.SetActive(false);
    chop.Game = &set;
    constexpr float kTable = -0.3f;
    AddSolid(set, "Worktop", Box({3.0f, 0.1f, 2.0f}), kWorktop, {0, kTable - 0.05f, 0.3f});
    AddStatic(set, "WorktopTop", {0, kTable - 0.05f, 0.3f}, {3.0f, 0.1f, 2.0f});
    // The machine: a body the vegetable goes down into, the blade on top, the clear chute.
    constexpr glm::vec4 kBody{0.9f, 0.25f, 0.2f, 1};
    // From table to blade is 0.4, and the centre is the mean of the two heights, -0.1, so the body
    // stands exactly on the worktop.
    AddSolid(set, "Body", Box({0.6f, kBladeTop - kTable, 0.5f}), kBody, {0, 0.5f * (kBladeTop + kTable), 0.08f});
    AddStatic(set, "BodyTop", {0, 0.5f * (kBladeTop + kTable), 0.08f}, {0.6f, kBladeTop - kTable, 0.5f});
    auto& cutter = scene.CreateObject("Cutter", &set.transform());
    cutter.transform().SetLocalPosition({0, kBladeTop + 0.01f, 0.08f});
    cutter.transform().SetLocalEulerAngles({-90, 0, 0});  // its forward points up: it spins flat
    // Turned back by 90 degrees against the cutter's own tilt, so the disc lies flat while the
    // cutter's forward axis points up.
    AddSolid(cutter, "Disc", Cylinder(0.22f, 0.015f, 32), {0.78f, 0.8f, 0.84f, 1}, {0, 0, 0}, {90, 0, 0});
    // Each bar is centred on the axis, so three bars 120 degrees apart look like a star with six
    // arms. Their offset along the cutter's forward axis lifts them above the disc's face.
    for (const float a : {0.0f, 120.0f, 240.0f})
        AddSolid(cutter, "Blade", Box({0.2f, 0.02f, 0.01f}), {0.4f, 0.42f, 0.46f, 1}, {0, 0, 0.012f}, {0, 0, a});
    chop.cutter = &cutter;
    // Starts at 0.11, just over the body, and ends at 0.53. The radius of 0.11 leaves room around
    // the thickest vegetable, whose radius is 0.075.
    AddGlass(set, "Chute", Cylinder(0.11f, 0.42f, 32), {0, kBladeTop + 0.22f, 0.08f});
    AddSolid(set, "Exit", Box({0.18f, 0.04f, 0.16f}), kBody, {0.36f, kBladeTop - 0.02f, 0.08f});
    // The bowl the slices land in.
    constexpr glm::vec3 kBowl{0.8f, kTable, 0.1f};
    AddSolid(set, "Bowl", eng::Primitives::Torus(0.27f, 0.03f, 32, 8), {0.95f, 0.95f, 0.9f, 1}, kBowl + glm::vec3(0, 0.04f, 0));
    AddSolid(set, "BowlFloor", Cylinder(0.27f, 0.02f, 32), {0.95f, 0.95f, 0.9f, 1}, kBowl + glm::vec3(0, 0.01f, 0));
    // A square of 0.5 under the round floor of radius 0.27; its upper face is level with the
    // floor's at -0.28, so a slice comes to rest on what is drawn.
    AddStatic(set, "BowlBed", kBowl + glm::vec3(0, 0.01f, 0), {0.5f, 0.02f, 0.5f});

    auto& veg = scene.CreateObject("Veg", &set.transform());
    chop.veg = &veg;
    for (int k = 0; k < static_cast<int>(Vegetable::Count); ++k) {
        auto& model = scene.CreateObject("Vegetable", &veg.transform());
        // Chosen so that the vegetable's lower end is level with kBladeTop when Veg is at height
        // kTopPos: the centre is then at 0.2 + 0.1 = 0.3 and the end at 0.1. Lowering Veg from
        // there pushes the vegetable down past the blade by the same distance.
        model.transform().SetLocalPosition({0, 0.5f * kVegHeight - (VegChopManager::kTopPos - kBladeTop), 0});
        VegetableModel(model, static_cast<Vegetable>(k));
        chop.vegGo.push_back(&model);
        // Where this kind's slices come out: from the exit, flung towards the bowl.
        auto& place = scene.CreateObject("SliceExit", &set.transform());
        // At the outer edge of the exit and 0.04 above its surface. A slice is 0.04 thick, so its
        // underside starts 0.02 clear.
        place.transform().SetLocalPosition({0.45f, kBladeTop + 0.04f, 0.08f});
        // Turns the forward axis from z to +x, the side on which the bowl stands.
        place.transform().SetLocalEulerAngles({0, 90, 0});
        chop.vegSlice.push_back(&place);
    }
    // Handed over as a function, so the manager can ask for a slice by parent and kind without
    // knowing how one is built.
    chop.BuildSlice = BuildSlice;

    chop.camSpot = &AddCamSpot(choreObj, {0.4f, 1.05f, -2.35f}, {0.4f, 0.02f, 0.1f});
    chop.MyCamAndLightProperties.dirEuler = {45, -20, 0};
    // The hand starts in front of the chute, whose near side is at z -0.03, at about the middle of
    // its height, and moves along y.
    chop.hand = {.spot = &AddHandSpot(set, {0, 0.35f, -0.1f}), .MinusLimit = -220.0f, .MaxLimit = 120.0f,
                 .IsPositionOnY = true};
}

}  // namespace content
