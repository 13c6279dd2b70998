// The dragged-tool chores' sets. Each dirty surface is one dense sheet (or a lathed plate) so
// the dirt comes off in small steps; each layout is a look of its own, picked per play.
#include "content/chores/DraggedToolChores.h"

#include <array>
#include <cmath>

#include "content/chores/PaintChoreParts.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "game/chores/dragged/CarpetSystem.h"
#include "game/chores/dragged/DishWashSystem.h"
#include "game/chores/dragged/IroningSystem.h"
#include "game/chores/dragged/windowSys2.h"

namespace content {
namespace {

constexpr glm::vec4 kDefaultTool{0.85f, 0.2f, 0.2f, 1};
constexpr glm::vec4 kGoldenTool{0.95f, 0.78f, 0.25f, 1};

struct ChoreParts {
    eng::SceneObject& chore;
    eng::SceneObject& view;
};

// Lays out the skeleton the four chores share, root > Chore > View, and hands the component back
// through `chore`, whose pointer type selects the class. The object is switched off before the
// component is added; keep that order, or the chore could start while it is still half built.
template <class Chore>
ChoreParts MakeChore(eng::SceneObject& root, Chore*& chore) {
    eng::Scene& scene = root.scene();
    auto& choreObj = scene.CreateObject("Chore", &root.transform());
    choreObj.SetActive(false);  // nothing runs before StartGame
    chore = &choreObj.AddComponent<Chore>();
    auto& view = scene.CreateObject("View", &choreObj.transform());
    chore->view = &view;
    return {choreObj, view};
}

// A tool's two looks, the default and the golden one won in the cupboard; both on `tool`.
void AddGoldenLooks(ChoreAbstractClass& chore, eng::SceneObject& tool, void (*look)(eng::SceneObject&, glm::vec4),
                    glm::vec4 plainColor = kDefaultTool) {
    // Runs the same look function twice, so the two tools differ in colour alone. A part that
    // should stay the same on both, such as a black grip, has its colour fixed inside the look
    // function.
    AddToolLooks(
        tool, chore, [&](eng::SceneObject& plain) { look(plain, plainColor); },
        [&](eng::SceneObject& golden) { look(golden, kGoldenTool); });
}

// The surfaces' parent, and the tool at `toolAt` carrying its brush volume; the hand starts
// on the tool.
eng::SceneObject& RigTool(DraggedToolChore& chore, eng::SceneObject& view, const char* surfaces, glm::vec3 toolAt,
                          glm::vec3 brushSize) {
    // Starts empty: the surface functions listed by each builder fill it with a copy when one is
    // wanted.
    chore.levelP = &view.scene().CreateObject(surfaces, &view.transform());
    chore.spr = &AddBrushVolume(view, toolAt, brushSize);
    chore.hand = {.spot = &AddHandSpot(view, toolAt), .MinusLimit = -180.0f, .MaxLimit = 180.0f};
    // The brush volume's own object is the tool, so looks hung on it travel with the volume that
    // does the cleaning.
    return chore.spr->sceneObject();
}

// The camera spot hangs on the chore object, beside the view and not inside it, so moving the
// view's contents doesn't carry the camera along.
void AimCamera(DragPaintChore& chore, eng::SceneObject& choreObj, glm::vec3 at, glm::vec3 target, glm::vec3 light) {
    chore.camSpot = &AddCamSpot(choreObj, at, target);
    chore.camFOV = 50.0f;
    chore.MyCamAndLightProperties.dirEuler = light;
}

// ---- Carpet -------------------------------------------------------------------------------

constexpr glm::vec2 kCarpetSize{3.0f, 4.0f};

// Look is a template argument so that each colour becomes a plain function of the same shape,
// which can sit in the chore's AllCarpets list. It indexes kWool: a new look needs a colour there
// and an entry in BuildCarpetChore.
template <int Look>
eng::MeshRenderer& Carpet(eng::SceneObject& copy) {
    constexpr std::array<glm::vec4, 3> kWool{{{0.75f, 0.2f, 0.25f, 1}, {0.2f, 0.45f, 0.7f, 1}, {0.3f, 0.6f, 0.35f, 1}}};
    constexpr glm::vec4 kDust{0.42f, 0.38f, 0.33f, 1};
    auto& obj = copy.scene().CreateObject("Carpet", &copy.transform());
    // Raises the pile just above the border at 0 and the floor at -0.01, so the flat sheets don't
    // flicker through each other.
    obj.transform().SetLocalPosition({0, 0.01f, 0});
    // The first colour is the dirty state and the second the clean one. 36 by 48 cells over 3 by 4
    // units gives squares of about 0.083, small enough for the dirt to come off gradually.
    eng::MeshRenderer& painted = AddPaintedModel(obj, eng::Primitives::Plane(kCarpetSize, 36, 48), kDust, kWool[Look]);
    // A woven border round the pile and tassels along both short ends.
    const glm::vec4 border = kWool[Look] * glm::vec4(0.55f, 0.55f, 0.55f, 1);
    // The centre lines of the 0.15 wide strips: 1.5 + 0.075 = 1.575 across and 2.075 along, so
    // each strip's inner edge meets the pile. The end strips are 0.15 longer than the distance
    // between the side lines, which fills the corners.
    const glm::vec2 half = 0.5f * kCarpetSize + glm::vec2(0.075f);
    for (float side : {-1.0f, 1.0f}) {  // strips round the pile, not a sheet under it: less to draw
        AddSolid(copy, "Border", eng::Primitives::Plane({2 * half.x + 0.15f, 0.15f}), border, {0, 0.0f, side * half.y});
        AddSolid(copy, "Border", eng::Primitives::Plane({0.15f, 2 * half.y}), border, {side * half.x, 0.0f, 0});
    }
    for (float end : {-1.0f, 1.0f})
        for (int i = 0; i < 10; ++i) {
            // The middle of each of ten 0.3 wide slots, from -1.35 to 1.35. Along z the tassels
            // span 2.15 to 2.37, starting where the border ends.
            const float x = -0.5f * kCarpetSize.x + (static_cast<float>(i) + 0.5f) * kCarpetSize.x / 10.0f;
            AddSolid(copy, "Tassel", eng::Primitives::Box({0.05f, 0.02f, 0.22f}), {0.93f, 0.88f, 0.75f, 1},
                     {x, 0.005f, end * (0.5f * kCarpetSize.y + 0.26f)});
        }
    // Only the pile is handed back; the border and tassels are plain solids that take no dirt.
    return painted;
}

void CleanerLook(eng::SceneObject& obj, glm::vec4 color) {
    AddSolid(obj, "Head", eng::Primitives::Box({0.75f, 0.14f, 0.35f}), color, {0, 0.0f, 0});
    AddSolid(obj, "Brushes", eng::Primitives::Box({0.7f, 0.04f, 0.3f}), {0.15f, 0.15f, 0.15f, 1}, {0, -0.08f, 0});
    // Leaning back by 35 degrees, the handle's top comes out near y 1.17, z -0.75, which is where
    // the grip is placed. The grip's 55 degrees set it square to the handle.
    AddSolid(obj, "Handle", eng::Primitives::Cylinder(0.035f, 1.4f, 12), {0.7f, 0.7f, 0.72f, 1}, {0, 0.6f, -0.35f},
             {-35, 0, 0});
    AddSolid(obj, "Grip", eng::Primitives::Capsule(0.06f, 0.3f, 12, 4), {0.15f, 0.15f, 0.15f, 1}, {0, 1.2f, -0.78f},
             {55, 0, 0});
}

// ---- Window -------------------------------------------------------------------------------

constexpr glm::vec2 kPaneSize{2.4f, 3.0f};

template <int Look>
eng::MeshRenderer& Window(eng::SceneObject& copy) {
    constexpr std::array<glm::vec4, 2> kFrame{{{0.95f, 0.95f, 0.95f, 1}, {0.55f, 0.35f, 0.2f, 1}}};
    eng::Scene& scene = copy.scene();
    // The pane first: the chore takes the copy's first child.
    auto& pane = scene.CreateObject("Pane", &copy.transform());
    pane.transform().SetLocalEulerAngles({-90, 0, 0});  // the sheet stands up, facing the room
    // 30 by 38 cells keep the squares near 0.08 a side, about as fine as the carpet's.
    eng::MeshRenderer& painted =
        AddPaintedModel(pane, eng::Primitives::Plane(kPaneSize, 30, 38), {0.55f, 0.52f, 0.45f, 1}, {0.7f, 0.88f, 1.0f, 1});
    // Half the pane's width and height, and the frame's thickness. Top and sill are 2w + 2t = 2.68
    // wide and cover the corners, so the side posts need only the pane's own height of 3.
    const float w = 0.5f * kPaneSize.x, h = 0.5f * kPaneSize.y, t = 0.14f;
    AddSolid(copy, "Top", eng::Primitives::Box({2 * w + 2 * t, t, 0.2f}), kFrame[Look], {0, h + 0.5f * t, 0.05f});
    // Deeper than the other bars and centred further forward, so the sill stands out from the
    // frame towards the room.
    AddSolid(copy, "Sill", eng::Primitives::Box({2 * w + 2 * t, t, 0.35f}), kFrame[Look], {0, -h - 0.5f * t, 0.0f});
    AddSolid(copy, "Left", eng::Primitives::Box({t, 2 * h, 0.2f}), kFrame[Look], {-w - 0.5f * t, 0, 0.05f});
    AddSolid(copy, "Right", eng::Primitives::Box({t, 2 * h, 0.2f}), kFrame[Look], {w + 0.5f * t, 0, 0.05f});
    return painted;
}

// The blade's upper edge is at 0.15 and its width is 0.8, matching the top and width of the 0.8 by
// 0.3 brush volume. Change one with the other, or the wiper will seem to clean where it doesn't
// touch.
void WiperLook(eng::SceneObject& obj, glm::vec4 color) {
    AddSolid(obj, "Blade", eng::Primitives::Box({0.8f, 0.06f, 0.06f}), {0.1f, 0.1f, 0.12f, 1}, {0, 0.12f, 0});
    AddSolid(obj, "Holder", eng::Primitives::Box({0.8f, 0.1f, 0.1f}), color, {0, 0.04f, -0.02f});
    AddSolid(obj, "Handle", eng::Primitives::Cylinder(0.045f, 0.55f, 12), color, {0, -0.28f, -0.06f});
}

// ---- Ironing ------------------------------------------------------------------------------

constexpr glm::vec2 kClothSize{2.2f, 2.8f};

// Works like Carpet, with one colour of kClean for each look and a single sheet with no trim.
template <int Look>
eng::MeshRenderer& Cloth(eng::SceneObject& copy) {
    constexpr std::array<glm::vec4, 3> kClean{{{0.95f, 0.95f, 0.98f, 1}, {0.55f, 0.75f, 0.95f, 1}, {0.95f, 0.7f, 0.75f, 1}}};
    auto& obj = copy.scene().CreateObject("Cloth", &copy.transform());
    obj.transform().SetLocalEulerAngles({-90, 0, 0});  // lies on the board, facing the camera
    // The creased state is the cloth's own colour at 62 percent, 0.95 becoming about 0.59, so
    // ironing brightens the cloth without changing its hue. Alpha stays at 1.
    const glm::vec4 crumpled = kClean[Look] * glm::vec4(0.62f, 0.62f, 0.62f, 1);
    return AddPaintedModel(obj, eng::Primitives::Plane(kClothSize, 28, 36), crumpled, kClean[Look]);
}

void IronLook(eng::SceneObject& obj, glm::vec4 color) {
    // Nose up the screen (+y), the plate against the cloth (+z), the handle toward the camera.
    AddSolid(obj, "Plate", eng::Primitives::Box({0.5f, 0.7f, 0.06f}), {0.8f, 0.8f, 0.82f, 1}, {0, 0, 0.05f});
    // A cylinder with three sides is a triangular slab, which makes the pointed tip; the quarter
    // turn lays it flat in the plane of the plate.
    AddSolid(obj, "Nose", eng::Primitives::Cylinder(0.25f, 0.06f, 3), {0.8f, 0.8f, 0.82f, 1}, {0, 0.35f, 0.05f},
             {90, 0, 0});
    AddSolid(obj, "Body", eng::Primitives::Box({0.44f, 0.62f, 0.18f}), color, {0, -0.03f, -0.07f});
    AddSolid(obj, "Handle", eng::Primitives::Box({0.1f, 0.45f, 0.1f}), {0.15f, 0.15f, 0.15f, 1}, {0, -0.05f, -0.3f});
}

// ---- Dish ---------------------------------------------------------------------------------

constexpr float kPlateRadius = 0.75f;

// Makes the plate as a profile of radius and height spun about the y axis, with 48 segments
// around.
eng::MeshPtr PlateMesh() {
    std::vector<glm::vec2> profile;
    // From the rim's lip in to the middle of the well, walked so the top faces up.
    for (int i = 20; i >= 0; --i) {
        // 21 points, 0.0375 apart. The many rings are there for the dirt, since the flat well
        // alone would need far fewer.
        const float r = kPlateRadius * static_cast<float>(i) / 20.0f;
        // Flat out to 65 percent of the radius, 0.4875, then a straight slope up to 0.12 at the
        // lip. At i = 15, r is 0.5625 and the height 0.12 * 0.075 / 0.2625, about 0.034. Both
        // branches give 0 at the join, so there is no step.
        const float lip = r > 0.65f * kPlateRadius ? 0.12f * (r - 0.65f * kPlateRadius) / (0.35f * kPlateRadius) : 0.0f;
        profile.push_back({r, lip});
    }
    return eng::Primitives::Lathe(profile, 48);
}

template <int Look>
eng::MeshRenderer& Dish(eng::SceneObject& copy) {
    constexpr std::array<glm::vec4, 3> kGlaze{{{0.97f, 0.97f, 0.95f, 1}, {0.7f, 0.85f, 0.95f, 1}, {0.95f, 0.88f, 0.6f, 1}}};
    auto& obj = copy.scene().CreateObject("Plate", &copy.transform());
    return AddPaintedModel(obj, PlateMesh(), {0.55f, 0.4f, 0.25f, 1}, kGlaze[Look]);
}

constexpr glm::vec4 kChrome{0.78f, 0.8f, 0.84f, 1};

// Post and spout meet at y 1.8, z 1.5, and the spout runs forward to put the mouth over x = z = 0.
// The stream and the brush volume in BuildDishChore rely on that column.
void TapLook(eng::SceneObject& obj, glm::vec4 color) {
    AddSolid(obj, "Post", eng::Primitives::Cylinder(0.08f, 1.6f, 16), color, {0, 1.0f, 1.5f});
    AddSolid(obj, "Spout", eng::Primitives::Cylinder(0.07f, 1.5f, 16), color, {0, 1.8f, 0.75f}, {90, 0, 0});
    AddSolid(obj, "Mouth", eng::Primitives::Cylinder(0.1f, 0.12f, 16), color, {0, 1.75f, 0.0f});
}

eng::ParticleSystem& AddStream(eng::SceneObject& parent, const char* name, float rate, glm::vec4 tint) {
    auto& obj = parent.scene().CreateObject(name, &parent.transform());
    obj.transform().SetLocalEulerAngles({90, 0, 0});  // the cone points down
    auto& p = obj.AddComponent<eng::ParticleSystem>();
    // Silent until started, so no water runs merely because the set exists.
    p.playOnAwake = false;
    p.rateOverTime = rate;
    p.angle = 6.0f;
    p.radius = 0.08f;
    p.startSpeed = {2.5f, 3.5f};
    // Together with the speed this lets a drop travel about 0.75 to 1.6 units before gravity adds
    // its share, around the 1.1 between the mouth and the dish.
    p.startLifetime = {0.3f, 0.45f};
    p.startSize = {0.04f, 0.08f};
    p.startColor = {tint, {0.85f, 0.95f, 1.0f, 0.8f}};
    p.gravityModifier = 0.5f;
    return p;
}

}  // namespace

void BuildCarpetChore(eng::SceneObject& root) {
    CarpetSystem* chore = nullptr;
    auto [choreObj, view] = MakeChore(root, chore);
    AddSolid(view, "Floor", eng::Primitives::Plane({7, 7}), {0.72f, 0.55f, 0.36f, 1}, {0, -0.01f, 0});
    // These are functions, not carpets: nothing is created here, and each call makes a fresh,
    // dirty copy under the parent it is given.
    chore->AllCarpets = {Carpet<0>, Carpet<1>, Carpet<2>};
    // The cleaner starts at the near edge; its brush volume reaches through the carpet.
    AddGoldenLooks(*chore, RigTool(*chore, view, "Carpets", {0, 0.12f, -1.7f}, {0.72f, 0.5f, 0.34f}), CleanerLook);
    AimCamera(*chore, choreObj, {0, 5.8f, -4.6f}, {0, 0, 0.1f}, {55, -20, 0});
}

void BuildWindowChore(eng::SceneObject& root) {
    windowSys2* chore = nullptr;
    auto [choreObj, view] = MakeChore(root, chore);
    // The front face is at z 0.15, behind the pane at 0 and level with the back of the frame.
    AddSolid(view, "Wall", eng::Primitives::Box({6, 6, 0.2f}), {0.93f, 0.88f, 0.75f, 1}, {0, 0, 0.25f});
    chore->AllCarpets = {Window<0>, Window<1>};
    // The volume is 0.6 deep and centred at -0.15, so it spans z -0.45 to 0.15 and passes through
    // the pane while the wiper itself stays in front of it.
    AddGoldenLooks(*chore, RigTool(*chore, view, "Windows", {0, -1.0f, -0.15f}, {0.8f, 0.3f, 0.6f}), WiperLook);
    AimCamera(*chore, choreObj, {0, 0.2f, -6.0f}, {0, 0.2f, 0}, {30, 15, 0});
}

void BuildIroningChore(eng::SceneObject& root) {
    IroningSystem* chore = nullptr;
    auto [choreObj, view] = MakeChore(root, chore);
    eng::Scene& scene = root.scene();
    // The front is at z 0.02, just behind the cloth at 0. The tip's radius of 1.35 is half the
    // board's width and its centre lies on the top edge, so the two form one rounded shape.
    AddSolid(view, "Board", eng::Primitives::Box({2.7f, 3.8f, 0.12f}), {0.35f, 0.5f, 0.75f, 1}, {0, 0, 0.08f});
    AddSolid(view, "BoardTip", eng::Primitives::Cylinder(1.35f, 0.12f, 32), {0.35f, 0.5f, 0.75f, 1}, {0, 1.9f, 0.08f},
             {90, 0, 0});
    chore->Allcloths = {Cloth<0>, Cloth<1>, Cloth<2>};
    eng::SceneObject& iron = RigTool(*chore, view, "Cloths", {0, -1.2f, -0.2f}, {0.5f, 0.7f, 0.6f});
    // A joint between the brush volume and the iron's looks: turning it swings the iron and its
    // steam, while the volume keeps its own orientation.
    auto& turn = scene.CreateObject("IronParent", &iron.transform());
    chore->tr_IronParent = &turn;
    AddGoldenLooks(*chore, turn, IronLook);
    auto& steam = turn.AddComponent<eng::ParticleSystem>();
    steam.playOnAwake = false;
    steam.rateOverTime = 30.0f;
    steam.shape = eng::ParticleShape::Sphere;
    steam.radius = 0.2f;
    steam.startSpeed = {0.3f, 0.7f};
    steam.startLifetime = {0.5f, 1.0f};
    steam.startSize = {0.08f, 0.18f};
    steam.startColor = {{1, 1, 1, 0.6f}, {0.9f, 0.95f, 1.0f, 0.5f}};
    // Negative gravity makes the steam drift upwards.
    steam.gravityModifier = -0.05f;
    chore->steam = &steam;
    AimCamera(*chore, choreObj, {0, -0.3f, -6.6f}, {0, 0.3f, 0}, {20, 10, 0});
}

void BuildDishChore(eng::SceneObject& root) {
    DishWashSystem* chore = nullptr;
    auto [choreObj, view] = MakeChore(root, chore);
    eng::Scene& scene = root.scene();
    // The height shared by the dish, its bounds, the brush volume and the hand, so they stay in
    // one plane if it changes.
    constexpr float kDishY = 0.6f;
    AddSolid(view, "Counter", eng::Primitives::Box({6, 0.3f, 4}), {0.85f, 0.85f, 0.82f, 1}, {0, 0.05f, 0.5f});
    AddSolid(view, "Basin", eng::Primitives::Box({3.2f, 0.05f, 2.8f}), {0.6f, 0.65f, 0.7f, 1}, {0, 0.22f, 0.2f});
    // The tap over the middle of the basin; its stream is the brush.
    auto& tap = scene.CreateObject("Tap", &view.transform());
    // Must come before the streams are added, since those hang on the chore's default and upgraded
    // items.
    AddGoldenLooks(*chore, tap, TapLook, kChrome);
    // A solid core for the particles, reaching from y 1.7 at the mouth down to the dish at 0.6.
    AddSolid(view, "Stream", eng::Primitives::Cylinder(0.06f, 1.1f, 12), {0.6f, 0.8f, 1.0f, 1}, {0, 1.15f, 0.0f});
    // Here the brush stays put and the dish moves, so RigTool isn't used. The volume spans y 0.3
    // to 0.9, enough for both the flat well at 0.6 and the lip at 0.72.
    chore->waterFlow = &AddBrushVolume(view, {0, kDishY, 0}, {0.34f, 0.6f, 0.34f});
    // Index 0 belongs to the default tap and 1 to the golden one, which pours nearly twice as many
    // drops.
    chore->waters = {&AddStream(*chore->myDefaultItem, "Water", 60.0f, {0.7f, 0.85f, 1.0f, 0.8f}),
                     &AddStream(*chore->myUpgradedItem, "Water", 110.0f, {0.75f, 0.95f, 1.0f, 0.9f})};
    for (eng::ParticleSystem* w : {chore->waters[0].Get(), chore->waters[1].Get()})
        w->sceneObject().transform().SetLocalPosition({0, 1.7f, 0});
    chore->water = chore->waters[0];
    // The dish may go as far as puts its rim under the stream on every side.
    chore->moveBounds = &AddBrushVolume(view, {0, kDishY, 0}, {2 * kPlateRadius + 0.1f, 0.01f, 2 * kPlateRadius + 0.1f});
    auto& levelParent = scene.CreateObject("Dishes", &view.transform());
    // Off to one side by about 0.53, inside the plate's radius of 0.75: the stream first lands on
    // the sloping rim, and the player has to move the dish to reach the rest.
    levelParent.transform().SetLocalPosition({0.4f, kDishY, -0.35f});
    chore->levelParent = &levelParent;
    chore->dishTemplates = {Dish<0>, Dish<1>, Dish<2>};
    // The hand starts on the dish, not on the tap, because the dish is what gets dragged.
    chore->hand = {.spot = &AddHandSpot(view, {0.4f, kDishY, -0.35f}), .MinusLimit = -160.0f, .MaxLimit = 160.0f};
    AimCamera(*chore, choreObj, {0, 5.6f, -3.6f}, {0, 0.5f, 0.35f}, {55, -25, 0});
}

}  // namespace content
