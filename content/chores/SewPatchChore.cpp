// The sewing set. The chore keeps the table and its props; every attempt builds the set anew
// (BuildSewingSet): the machine, its control, the set's screens and the cloth manager, which
// in turn builds one of three cloths. A cloth is modelled at twenty times its size (the
// manager shrinks it), lies in the x-z plane and is seen from above, its far side (-z) up on
// the screen. The edge to stitch is a flat band along the machine's path, painted by the
// machine's brush from a pale guide line to thread.
#include "content/chores/SewPatchChore.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/chores/ChoreCanvas.h"
#include "content/chores/PaintChoreParts.h"
#include "content/hud/HudWidgets.h"
#include "content/keys/KeyHider.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "game/chores/sew/BadgeScript.h"
#include "game/chores/sew/BurningUnit.h"
#include "game/chores/sew/ClothManager.h"
#include "game/chores/sew/MoveObject.h"
#include "game/chores/sew/ObjectRotation.h"
#include "game/chores/sew/PathFollower.h"
#include "game/chores/sew/SewPatchSys.h"
#include "game/chores/sew/SewScreens.h"
#include "game/tutorial/HandTutorial.h"

namespace content {
namespace {

using Outline = std::vector<glm::vec2>;  // closed: the last point is not the first again

// The patches are 0.3 thick and lie on the cloth at zero, so 0.4 lifts the band clear of their
// tops. The path nodes use the same height, which keeps the band and the path level with each
// other.
constexpr float kEdgeY = 0.4f;       // the band's height over the cloth, cloth units
constexpr float kEdgeWidth = 1.2f;   // across the band
// This sets how finely the brush can colour the band: an outline of 40 points gives 240 rows of
// three vertices, 720 in all. A larger value gives smaller steps of thread at the cost of more
// vertices to paint.
constexpr int kAlongPerLeg = 6;      // band vertices along one leg of the path
constexpr float kObstacleY = 1.0f;
constexpr glm::vec4 kGuide{0.93f, 0.93f, 0.88f, 1};  // the line still to sew
// One colour serves the finished edge, the border line, the spool and the strand on the machine,
// so that they match when a set is built.
constexpr glm::vec4 kThread{241.0f / 255.0f, 208.0f / 255.0f, 47.0f / 255.0f, 1.0f};
constexpr glm::vec4 kDenim{0.22f, 0.36f, 0.6f, 1}, kDenimDark{0.16f, 0.27f, 0.47f, 1};
constexpr glm::vec4 kSteel{0.75f, 0.78f, 0.82f, 1};

// Points are spaced evenly by angle and the loop stops one step short of the full turn, so the
// first point is not repeated. Ellipse(10, 10, 40) steps by 9 degrees: it starts at (0, 10),
// reaches (-10, 0) at point 10 and ends one step before (0, 10). The first point matters, because
// the cloth takes its starting node from it.
Outline Ellipse(float rx, float rz, int points) {
    Outline o;
    for (int i = 0; i < points; ++i) {
        // From the near side (+z, low on the screen), going round anticlockwise as seen.
        const float a = 1.5707963f + 6.2831853f * static_cast<float>(i) / static_cast<float>(points);
        o.push_back({rx * std::cos(a), rz * std::sin(a)});
    }
    return o;
}

// Each pass adds a quarter arc and then the straight side to the next corner, both without their
// end point, which the following piece supplies. With 8.5, 2.5, 4 and 6 the arc centres lie at 6
// on either axis and the outline has 4 * (4 + 6) = 40 points, starting at (8.5, 6). Keep the
// corner smaller than half: if they are equal the sides shrink to nothing and repeat points, which
// EdgeBand cannot take.
Outline RoundedSquare(float half, float corner, int pointsPerCorner, int pointsPerSide) {
    Outline o;
    const glm::vec2 centres[4] = {{half - corner, half - corner}, {-(half - corner), half - corner},
                                  {-(half - corner), -(half - corner)}, {half - corner, -(half - corner)}};
    for (int c = 0; c < 4; ++c) {
        const float start = 1.5707963f * static_cast<float>(c);
        for (int i = 0; i < pointsPerCorner; ++i) {
            const float a = start + 1.5707963f * static_cast<float>(i) / static_cast<float>(pointsPerCorner);
            o.push_back(centres[c] + corner * glm::vec2(std::cos(a), std::sin(a)));
        }
        // The side leaves in the direction where this arc ends, which is also where the next arc
        // begins, so both ends use the same angle. For the first corner of the 8.5 square it runs
        // from (6, 8.5) to (-6, 8.5), and six points put them 2 apart.
        const glm::vec2 from = centres[c] + corner * glm::vec2(std::cos(start + 1.5707963f), std::sin(start + 1.5707963f));
        const glm::vec2 to = centres[(c + 1) % 4] + corner * glm::vec2(std::cos(start + 1.5707963f), std::sin(start + 1.5707963f));
        for (int i = 0; i < pointsPerSide; ++i)
            o.push_back(from + (to - from) * (static_cast<float>(i) / static_cast<float>(pointsPerSide)));
    }
    return o;
}

// The flat band along the closed outline, three vertices across, kAlongPerLeg along each leg.
eng::MeshPtr EdgeBand(const Outline& outline) {
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->name = "PatchEdge";
    const size_t n = outline.size();
    // There is no extra row for the closing leg, since the outline does not repeat its first point
    // and the last leg wraps round to it.
    const int rows = static_cast<int>(n) * kAlongPerLeg;
    for (int r = 0; r < rows; ++r) {
        // The row number splits into a leg and a fraction of that leg: row 8 is leg 1 with t =
        // 2/6. The fraction stops at 5/6, because the full step is the first row of the next leg.
        const size_t leg = static_cast<size_t>(r / kAlongPerLeg);
        const float t = static_cast<float>(r % kAlongPerLeg) / static_cast<float>(kAlongPerLeg);
        const glm::vec2 a = outline[leg], b = outline[(leg + 1) % n];
        const glm::vec2 at = a + (b - a) * t;
        // Two equal neighbouring points would make this a division by zero and put invalid
        // positions into the mesh, so an outline must not hold duplicates, not even its first
        // point again at the end.
        const glm::vec2 dir = glm::normalize(b - a);
        // This is the leg's direction turned a quarter. Both outline shapes run by increasing
        // angle, so it points inwards: at (0, 10) on the round patch the three vertices lie near z
        // = 10.6, 10 and 9.4, from the outside in.
        const glm::vec2 side{-dir.y, dir.x};
        for (int across = -1; across <= 1; ++across) {
            const glm::vec2 p = at + side * (0.5f * kEdgeWidth * static_cast<float>(across));
            mesh->positions.push_back({p.x, 0.0f, p.y});
            mesh->normals.push_back({0, 1, 0});
            // Every vertex starts from the same colour, so a new band has no stitched part.
            mesh->colors.push_back({0, 0, 0, 1});
            mesh->uvs.push_back({t, 0.5f + 0.5f * static_cast<float>(across)});
        }
    }
    // The last row joins back to row 0 instead of to a doubled copy of it. With 240 rows, row 239
    // connects to row 0, so the band has no seam where two vertices at one place could be painted
    // differently.
    for (int r = 0; r < rows; ++r) {
        const uint32_t row = static_cast<uint32_t>(r) * 3, next = static_cast<uint32_t>((r + 1) % rows) * 3;
        for (uint32_t k = 0; k < 2; ++k) {
            // Facing up (+y) whichever way the outline runs: `side` turns with it.
            mesh->indices.insert(mesh->indices.end(), {row + k, row + k + 1, next + k, row + k + 1, next + k + 1, next + k});
        }
    }
    return mesh;
}

// An obstacle: a turning arm whose first child is the part that hurts.
ObjectRotation& Obstacle(eng::SceneObject& cloth, glm::vec2 at, bool roller) {
    eng::Scene& scene = cloth.scene();
    eng::SceneObject& arm = scene.CreateObject(roller ? "RollerArm" : "BladeArm", &cloth.transform());
    arm.transform().SetLocalPosition({at.x, kObstacleY, at.y});
    // It is created before the pivot drawn further down, which keeps it the first child of the
    // arm. Anything new that hangs on the arm has to be added after it.
    eng::SceneObject& part = scene.CreateObject(roller ? "Roller" : "Blade", &arm.transform());
    auto& box = part.AddComponent<eng::BoxCollider>();
    if (roller) {
        part.AddComponent<eng::MeshRenderer>(eng::Primitives::Box({7.0f, 0.9f, 0.9f}), eng::Material::Make(kSteel));
        AddSolid(part, "Top", eng::Primitives::Box({7.2f, 0.3f, 0.5f}), kSteel, {0, 0.5f, 0});
        for (const float end : {-3.6f, 3.6f})
            AddSolid(part, "Cap", eng::Primitives::Cylinder(0.55f, 0.3f, 12), {0.3f, 0.3f, 0.32f, 1}, {end, 0, 0}, {0, 0, 90});
        // The box is as long as the roller's body but leaves out most of the end caps, which stand
        // at 3.6. It is 2 high about an arm at height 1, so it reaches from the cloth up past the
        // band.
        box.SetSize({7.0f, 2.0f, 1.0f});
    } else {
        part.AddComponent<eng::MeshRenderer>(eng::Primitives::Cylinder(1.5f, 0.2f, 24), eng::Material::Make(kSteel));
        for (int tooth = 0; tooth < 8; ++tooth)
            AddSolid(part, "Tooth", eng::Primitives::Box({0.5f, 0.2f, 0.5f}), kSteel,
                     {1.5f * std::cos(0.785f * static_cast<float>(tooth)), 0, 1.5f * std::sin(0.785f * static_cast<float>(tooth))},
                     {0, 45.0f * static_cast<float>(tooth) + 45.0f, 0});
        AddSolid(part, "Hub", eng::Primitives::Cylinder(0.4f, 0.3f, 12), {0.3f, 0.3f, 0.32f, 1}, {0, 0.1f, 0});
        // The box is smaller than the disc: its sides lie at 1.2 against a radius of 1.5, and only
        // its corners, at about 1.7, reach out among the teeth. A touch on the rim between the
        // corners therefore falls outside it.
        box.SetSize({2.4f, 2.0f, 2.4f});
    }
    // The arm's pivot, drawn so the sweep reads as a turning arm.
    AddSolid(arm, "Pivot", eng::Primitives::Cylinder(0.5f, 1.2f, 12), {0.25f, 0.25f, 0.28f, 1}, {0, -0.2f, 0});
    return arm.AddComponent<ObjectRotation>();
}

// The colour is a single value here, and BuildCloth puts it into the roller's or the blade's field
// of the effect according to the roller flag.
struct Obstacles {
    glm::vec2 at;
    bool roller;
    EffectTypes type;
    glm::vec4 colour;  // the blade's or the roller's
};

// The outline is the common source for the painted band and the path nodes, so changing it moves
// both. The picture is drawn separately and has to be sized by hand to reach under the band.
struct ClothDesign {
    Outline outline;
    std::function<void(eng::SceneObject& patch)> picture;  // the patch and its emblem
    std::vector<Obstacles> obstacles;
    glm::vec2 spareButton;  // a loose button beside the path: it may hide a key
};

// The disc's radius of 10.9 covers the outer rim of the band, which lies at 10 + 0.6. The rays are
// turned by the negative angle because a positive turn about y swings +x towards -z, while the
// angles here run towards +z.
void SunPatch(eng::SceneObject& patch) {
    AddSolid(patch, "Patch", eng::Primitives::Cylinder(10.9f, 0.3f, 48), {0.95f, 0.45f, 0.2f, 1}, {0, 0.15f, 0});
    AddSolid(patch, "Sun", eng::Primitives::Cylinder(3.6f, 0.1f, 32), {1.0f, 0.85f, 0.2f, 1}, {0, 0.35f, 0});
    for (int ray = 0; ray < 8; ++ray) {
        const float a = 0.785f * static_cast<float>(ray);
        AddSolid(patch, "Ray", eng::Primitives::Box({2.2f, 0.1f, 0.7f}), {1.0f, 0.85f, 0.2f, 1},
                 {5.3f * std::cos(a), 0.35f, 5.3f * std::sin(a)}, {0, -glm::degrees(a), 0});
    }
}

// The square reaches 9.3 from the middle, past the band's outer rim at 8.5 + 0.6 = 9.1. The heart
// is two discs on the far side and a square turned by 45 degrees, whose corner makes the point
// towards the near side.
void HeartPatch(eng::SceneObject& patch) {
    AddSolid(patch, "Patch", eng::Primitives::Box({18.6f, 0.3f, 18.6f}), {0.35f, 0.7f, 0.45f, 1}, {0, 0.15f, 0});
    const glm::vec4 red{0.9f, 0.2f, 0.3f, 1};
    AddSolid(patch, "Lobe", eng::Primitives::Cylinder(2.6f, 0.1f, 24), red, {-2.0f, 0.35f, -1.2f});
    AddSolid(patch, "Lobe", eng::Primitives::Cylinder(2.6f, 0.1f, 24), red, {2.0f, 0.35f, -1.2f});
    AddSolid(patch, "Point", eng::Primitives::Box({4.6f, 0.1f, 4.6f}), red, {0, 0.35f, 1.2f}, {0, 45, 0});
}

void RainbowPatch(eng::SceneObject& patch) {
    eng::MeshRenderer& body = AddSolid(patch, "Patch", eng::Primitives::Cylinder(9.3f, 0.3f, 48), {0.3f, 0.5f, 0.85f, 1}, {0, 0.15f, 0});
    // Stretching the round body gives an oval of about 12.6 by 9.3, to fit the 12 by 8.5 outline.
    // Only the body is scaled, so the bands keep the sizes given below.
    body.transform().SetLocalScale({1.35f, 1.0f, 1.0f});
    const glm::vec4 bands[] = {{0.95f, 0.3f, 0.3f, 1}, {1.0f, 0.65f, 0.2f, 1}, {1.0f, 0.9f, 0.3f, 1}, {0.4f, 0.8f, 0.4f, 1}};
    for (int b = 0; b < 4; ++b)
        AddSolid(patch, "Band", eng::Primitives::Box({13.0f - 2.0f * static_cast<float>(b), 0.1f, 1.0f}), bands[b],
                 {0, 0.35f + 0.01f * static_cast<float>(b), -2.4f + 1.4f * static_cast<float>(b)});
}

// The table is built on the first call and kept, so the returned reference stays valid for later
// attempts. The index is not checked and must be 0 to 2; a new design also needs its own Cloth
// function and an entry in ClothObjects.
const ClothDesign& Design(int index) {
    static const ClothDesign designs[] = {
        {Ellipse(10.0f, 10.0f, 40), SunPatch,
         {{{-6.0f, 3.5f}, false, EffectTypes::Effect_4, kSteel}, {{5.5f, -4.6f}, true, EffectTypes::Effect_3, {0.85f, 0.25f, 0.2f, 1}}},
         {11.3f, 2.0f}},
        {RoundedSquare(8.5f, 2.5f, 4, 6), HeartPatch,
         {{{0.0f, -5.0f}, false, EffectTypes::Effect_2, kSteel}, {{-5.5f, 5.5f}, true, EffectTypes::Effect_3, {0.2f, 0.5f, 0.85f, 1}}},
         {9.8f, -3.0f}},
        {Ellipse(12.0f, 8.5f, 44), RainbowPatch,
         {{{8.0f, 2.5f}, false, EffectTypes::Effect_1, kSteel},
          {{-8.0f, -2.5f}, false, EffectTypes::Effect_4, kSteel},
          {{0.0f, 11.5f}, true, EffectTypes::Effect_3, {0.9f, 0.6f, 0.15f, 1}}},
         {-3.0f, -9.8f}},
    };
    return designs[index];
}

// The cloth: jeans with a rip, the patch (flown in over the rip), the path and the obstacles.
eng::SceneObject& BuildCloth(eng::SceneObject& parent, int index) {
    const ClothDesign& design = Design(index);
    eng::Scene& scene = parent.scene();
    eng::SceneObject& root = scene.CreateObject("Cloth" + std::to_string(index), &parent.transform());
    auto& badge = root.AddComponent<BadgeScript>();

    // The trousers, the patch, the path and the obstacles are separate branches under the root.
    // Moving or hiding the patch therefore leaves the cloth, the nodes and the obstacles where
    // they are.
    eng::SceneObject& cloth = scene.CreateObject("Cloth", &root.transform());
    badge.cloth = &cloth;
    AddSolid(cloth, "Denim", eng::Primitives::Box({60.0f, 0.2f, 60.0f}), kDenim, {0, -0.1f, 0});
    for (int seam = -1; seam <= 1; seam += 2)
        AddSolid(cloth, "Seam", eng::Primitives::Box({0.5f, 0.05f, 60.0f}), {0.85f, 0.6f, 0.25f, 1}, {24.0f * static_cast<float>(seam), 0.02f, 0});
    for (int fold = -2; fold <= 2; ++fold)
        AddSolid(cloth, "Fold", eng::Primitives::Box({60.0f, 0.03f, 0.6f}), kDenimDark, {0, 0.01f, 13.0f * static_cast<float>(fold)});
    // The rip under the patch: a jagged dark tear with pale threads.
    const glm::vec3 rip[] = {{-4.0f, 0, -2.0f}, {-1.5f, 0, 0.5f}, {1.0f, 0, -1.0f}, {3.5f, 0, 1.5f}};
    // Four points give three boxes, each centred between two of them and turned to run from one to
    // the other. The first pair is about 3.54 apart, so its box is 4.14 long at 45 degrees; the
    // extra 0.6 makes neighbours overlap at the bends.
    for (int r = 0; r < 3; ++r) {
        const glm::vec3 a = rip[r], b = rip[r + 1];
        const glm::vec3 mid = 0.5f * (a + b) + glm::vec3(0, 0.03f, 0);
        AddSolid(cloth, "Tear", eng::Primitives::Box({glm::length(b - a) + 0.6f, 0.04f, 1.3f}), {0.07f, 0.08f, 0.12f, 1}, mid,
                 {0, -glm::degrees(std::atan2(b.z - a.z, b.x - a.x)), 0});
    }

    eng::SceneObject& patch = scene.CreateObject("Badge", &root.transform());
    badge.badgerParent = &patch;
    eng::SceneObject& image = scene.CreateObject("Image", &patch.transform());
    design.picture(image);
    badge.imageObject = &image;
    eng::SceneObject& border = scene.CreateObject("Border", &patch.transform());
    AddSolid(border, "Line", eng::Primitives::Torus(11.0f, 0.2f, 48, 4), kThread, {0, 0.3f, 0});
    badge.borderObject = &border;
    eng::SceneObject& edge = scene.CreateObject("Edge", &patch.transform());
    edge.transform().SetLocalPosition({0, kEdgeY, 0});
    // The mesh is flat at zero and gets its height from the object above. It has no material yet;
    // the one with the guide and thread textures is made in BuildSewingSet and handed to the
    // manager.
    edge.AddComponent<eng::MeshRenderer>(EdgeBand(design.outline), nullptr);
    badge.mainObject = &edge;

    eng::SceneObject& path = scene.CreateObject("Path", &root.transform());
    auto& follower = root.AddComponent<PathFollower>();
    badge.pathFollower = &follower;
    // Nodes are appended in the order of the calls, and that order is the order of the path, so
    // the outline has to be fed in from its first point to its last.
    const auto node = [&](glm::vec2 at) {
        eng::MeshRenderer& dot = AddSolid(path, "Node", eng::Primitives::Sphere(0.25f, 8, 6), {1, 1, 1, 1}, {at.x, kEdgeY, at.y});
        follower.PathNode.emplace_back(&dot.sceneObject());
    };
    for (const glm::vec2& at : design.outline) node(at);
    // The band closes itself by wrapping its index, but the path is a plain list and needs the
    // first place once more. An outline of 40 points becomes 41 nodes; without the last one the
    // final leg would have no end node.
    node(design.outline.front());  // round to the start again
    badge.cubePosition = follower.PathNode.front();

    for (const Obstacles& o : design.obstacles) {
        // The effect holds a pointer to a component that the scene owns, so copying the effect
        // into the list is cheap and does not copy the obstacle.
        EffectClass effect{.objectRotation = &Obstacle(root, o.at, o.roller), .effectType = o.type};
        (o.roller ? effect.rollerColor : effect.bladeColor) = o.colour;
        badge.effectClasses.push_back(effect);
    }

    // A loose button by the path, that the machine's foot brushes against.
    eng::MeshRenderer& button =
        AddSolid(root, "SpareButton", eng::Primitives::Cylinder(0.9f, 0.3f, 16), {0.95f, 0.95f, 0.9f, 1},
                 {design.spareButton.x, 0.2f, design.spareButton.y});
    for (const float dx : {-0.3f, 0.3f})
        AddSolid(button.sceneObject(), "Hole", eng::Primitives::Cylinder(0.15f, 0.32f, 8), {0.4f, 0.4f, 0.4f, 1}, {dx, 0, 0});
    keys::HideKey(button.sceneObject(), 6.0f, {0, 3.0f, 0});
    return root;
}

// ClothObjects takes functions that need only a parent, so each of these fixes one index. Their
// order in that list matches the order of the designs.
eng::SceneObject& Cloth0(eng::SceneObject& parent) { return BuildCloth(parent, 0); }
eng::SceneObject& Cloth1(eng::SceneObject& parent) { return BuildCloth(parent, 1); }
eng::SceneObject& Cloth2(eng::SceneObject& parent) { return BuildCloth(parent, 2); }

// The running clip pushes the bar down by 0.03 and back within 0.08 seconds, which is 12.5 strokes
// a second when looped. The idle clip has one key at zero, so the bar is set back to rest rather
// than left partway through a stroke.
std::shared_ptr<eng::AnimationClip> NeedleClip(bool running) {
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = running ? "Sewing" : "Idle";
    // The path is read from the machine, which carries the animator, and must match the object
    // names made in SewingMachine. The clip moves the bar and not the needle object above it,
    // whose own transform stays free for the manager.
    eng::TransformTrack bar{.path = "Needle/Bar"};
    if (running)
        bar.position = {{0.0f, {0, 0, 0}}, {0.04f, {0, -0.03f, 0}}, {0.08f, {0, 0, 0}}};
    else
        bar.position = {{0.0f, {0, 0, 0}}};
    clip->tracks.push_back(bar);
    return clip;
}

// The machine, its needle at its origin: a cream head over the needle with a red stripe, the
// arm reaching to the pillar and the hand wheel, a spool of the thread on top.
eng::SceneObject& SewingMachine(eng::SceneObject& set, ClothManager& cloths) {
    eng::Scene& scene = set.scene();
    eng::SceneObject& machine = scene.CreateObject("SewingMachine", &set.transform());
    const glm::vec4 body{0.96f, 0.94f, 0.88f, 1}, stripe{0.85f, 0.2f, 0.25f, 1}, metal{0.7f, 0.72f, 0.75f, 1};
    AddSolid(machine, "Foot", eng::Primitives::Box({0.05f, 0.006f, 0.04f}), metal, {0, 0.004f, 0});
    AddSolid(machine, "PresserBar", eng::Primitives::Cylinder(0.005f, 0.14f, 8), metal, {-0.014f, 0.08f, 0});
    eng::SceneObject& needle = scene.CreateObject("Needle", &machine.transform());
    eng::SceneObject& bar = scene.CreateObject("Bar", &needle.transform());
    AddSolid(bar, "Shaft", eng::Primitives::Cylinder(0.006f, 0.1f, 8), metal, {0, 0.01f, 0});
    AddSolid(bar, "Point", eng::Primitives::Cylinder(0.002f, 0.05f, 6), {0.9f, 0.9f, 0.92f, 1}, {0, -0.06f, 0});
    cloths.sewingMachineNeedle = &needle;
    AddSolid(machine, "Head", eng::Primitives::Box({0.16f, 0.11f, 0.12f}), body, {0.04f, 0.21f, 0});
    AddSolid(machine, "Face", eng::Primitives::Box({0.12f, 0.07f, 0.005f}), stripe, {0.03f, 0.21f, 0.062f});
    AddSolid(machine, "Arm", eng::Primitives::Box({0.34f, 0.08f, 0.1f}), body, {0.27f, 0.23f, 0});
    AddSolid(machine, "Stripe", eng::Primitives::Box({0.34f, 0.015f, 0.102f}), stripe, {0.27f, 0.2f, 0});
    AddSolid(machine, "Pillar", eng::Primitives::Box({0.1f, 0.26f, 0.12f}), body, {0.42f, 0.12f, 0});
    AddSolid(machine, "Wheel", eng::Primitives::Cylinder(0.065f, 0.025f, 24), {0.35f, 0.35f, 0.4f, 1}, {0.48f, 0.22f, 0}, {0, 0, 90});
    eng::MeshRenderer& spool = AddSolid(machine, "Spool", eng::Primitives::Cylinder(0.025f, 0.045f, 16), kThread, {0.24f, 0.295f, 0});
    // The manager gets the spool's own material. The strand of thread beside it is a separate
    // solid and is not handed over.
    cloths.threadObjectMaterial = spool.materials.front();
    AddSolid(machine, "Thread", eng::Primitives::Box({0.21f, 0.003f, 0.003f}), kThread, {0.13f, 0.28f, 0.0f}, {0, 0, -10});

    auto& animator = machine.AddComponent<eng::Animator>();
    animator.AddState({.name = "Idle", .clip = NeedleClip(false), .loop = true});
    animator.AddState({.name = "Sewing", .clip = NeedleClip(true), .loop = true});
    // Both transitions test the same flag, so setting it true starts the stitching and false stops
    // it. The name has to agree with the one the control sets on this animator.
    animator.AddTransition({.from = "Idle", .to = "Sewing", .when = eng::AnimatorCondition::Bool("isAnimation", true)});
    animator.AddTransition({.from = "Sewing", .to = "Idle", .when = eng::AnimatorCondition::Bool("isAnimation", false)});

    auto& foot = machine.AddComponent<eng::BoxCollider>();
    // As a trigger the foot reports what it overlaps without being pushed aside by it, so an
    // obstacle cannot shove the machine off its path.
    foot.SetTrigger(true);
    foot.SetCenter({0, 0.02f, 0});
    foot.SetSize({0.04f, 0.05f, 0.04f});
    auto& brush = machine.AddComponent<BurningUnit>();
    // The band is 1.2 wide on the cloth, which is 0.06 after the shrinking by twenty. The volume's
    // 0.08 covers that with a little to spare on each side, so one pass along the middle reaches
    // all three vertices of a row.
    brush.sphere = &AddBrushVolume(machine, {0, 0.02f, 0}, {0.08f, 0.06f, 0.08f});
    eng::SceneObject& finder = scene.CreateObject("KeyFinder", &machine.transform());
    keys::MarkKeyFinder(finder, 0.05f);

    eng::MeshRenderer& hint = AddSolid(machine, "StartHere", eng::Primitives::Torus(0.06f, 0.008f, 32, 6), {1, 0.95f, 0.3f, 1}, {0, 0.01f, 0});
    hint.sceneObject().SetActive(false);

    auto& control = scene.CreateObject("Control", &set.transform()).AddComponent<MoveObject>();
    // The control starts switched off, so it does not drive the machine while the patch is still
    // on its way or before the pointers below are set.
    control.SetEnabled(false);
    control.burningUnitScript = &brush;
    control.sewingMachineAnimator = &animator;
    control.moveObjectCollider = &foot;
    control.tut = &hint.sceneObject();
    control.manager = &cloths;
    // The brush and the control point at each other, and the manager points at both the control
    // and the machine. These are plain pointers, which holds together because all of these objects
    // hang under the same set and go when it goes.
    brush.moveObject = &control;
    cloths.moveObjectScript = &control;
    cloths.sewingMachine = &machine;
    return machine;
}

// Both screens are built ahead of time and the manager keeps pointers to them. The hint and the
// completion panel start hidden, while the play screen's root stays active; the panel also points
// back to the manager for its button.
void Screens(eng::SceneObject& set, ClothManager& cloths) {
    eng::SceneObject& canvas = AddChoreCanvas(set);
    eng::SceneObject& playRoot = hud::Element("GamePlay", canvas, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    auto& play = playRoot.AddComponent<SewGamePlayScreen>();
    // Between the HUD's panel and the patch: a hand pressing beside the words.
    eng::SceneObject& overlay = hud::Element("TutorialBadge", playRoot, {0.5f, 1.0f}, {0, -kHudTop - 130.0f}, {1000, 200});
    hud::Panel(overlay, hud::kPanel);
    play.TutorialBadge = &overlay;
    eng::SceneObject& hand = hud::Element("Hand", overlay, {0.5f, 0.5f}, {400, 10}, {150, 150});
    hud::Picture("Ring", hand, {0.5f, 0.5f}, {0, 0}, {130, 130}, eng::Sprites::Ring()).color = {1, 1, 1, 0.8f};
    hud::Picture("Finger", hand, {0.5f, 0.5f}, {30, -40}, {120, 120}, eng::Sprites::Hand());
    auto& pulse = hand.AddComponent<HandTutorial>();
    pulse.IsScaleOne = true;
    pulse.IsIndependantofTask = true;  // "Tutorial_Badge" decides when it goes
    play.handBadge = &hand;
    play.text1Badge = &hud::Words(overlay, "Text", {-80, 0}, {780, 90}, 54, {1, 1, 1, 1}, "sew_hint");
    overlay.SetActive(false);
    cloths.gamePlayView = &play;

    // Below the finished patch, which the camera pulls back from.
    eng::SceneObject& doneRoot = hud::Element("LevelComplete", canvas, {0.5f, 0.0f}, {0, kHudBottom - 20.0f}, {760, 330});
    hud::Panel(doneRoot, hud::kPanel);
    auto& done = doneRoot.AddComponent<SewLevelCompleteScreen>();
    hud::Words(doneRoot, "Title", {0, 80}, {700, 110}, 72, {1, 0.92f, 0.4f, 1}, "patch_sewn");
    eng::SceneObject& next = hud::PanelButton(doneRoot, "Next", {0.5f, 0.5f}, {0, -75}, {380, 120}, hud::kButton, done,
                                              &SewLevelCompleteScreen::OnNextButtonClicked);
    hud::Words(next, "Label", {0, 0}, {340, 100}, 56, {1, 1, 1, 1}, "next");
    done.nextButton = &next;
    done.cloths = &cloths;
    doneRoot.SetActive(false);
    cloths.levelCompleteView = &done;
}

// One attempt's set, built under the chore's view.
eng::SceneObject& BuildSewingSet(eng::SceneObject& view) {
    eng::Scene& scene = view.scene();
    eng::SceneObject& set = scene.CreateObject("SewingSet", &view.transform());
    auto& cloths = scene.CreateObject("ClothManager", &set.transform()).AddComponent<ClothManager>();
    cloths.ClothObjects = {Cloth0, Cloth1, Cloth2};
    // The material is made anew for each set, so a colour or texture changed during one attempt
    // does not carry over to the next. The two textures are single pixels, so the band's texture
    // coordinates have no visible effect with them.
    auto material = eng::Material::Make();
    material->SetTexture("_TexA", eng::Texture::Make("guide", 1, 1, kGuide));
    material->SetTexture("_TexB", eng::Texture::Make("thread", 1, 1, kThread));
    cloths.mainObectMaterial = material;
    eng::SceneObject& machine = SewingMachine(set, cloths);
    // At 0.9 the machine stands 18 cloth units out along both axes, beyond the widest outline,
    // which reaches 12.
    machine.transform().SetLocalPosition({0.9f, 0.0f, 0.9f});  // parked aside until the patch is on
    Screens(set, cloths);
    return set;
}

// The sewing table round the cloth, with the box of sewing things: seen when the camera pulls
// back at the end.
void Table(eng::SceneObject& at) {
    AddSolid(at, "Table", eng::Primitives::Box({90.0f, 0.1f, 90.0f}), {0.78f, 0.6f, 0.42f, 1}, {0, -0.06f, 0});
    for (int board = -22; board <= 22; ++board)
        AddSolid(at, "Board", eng::Primitives::Box({0.02f, 0.01f, 90.0f}), {0.62f, 0.46f, 0.3f, 1}, {2.0f * static_cast<float>(board), -0.005f, 0});
    const glm::vec4 spools[] = {{0.9f, 0.2f, 0.3f, 1}, {0.2f, 0.6f, 0.9f, 1}, {0.3f, 0.75f, 0.35f, 1}};
    for (int s = 0; s < 3; ++s) {
        const glm::vec3 p{-2.2f + 0.35f * static_cast<float>(s), 0.09f, -2.0f};
        AddSolid(at, "Spool", eng::Primitives::Cylinder(0.12f, 0.18f, 16), spools[s], p);
        AddSolid(at, "SpoolEnd", eng::Primitives::Cylinder(0.15f, 0.02f, 16), {0.85f, 0.7f, 0.5f, 1}, p + glm::vec3(0, 0.1f, 0));
    }
    AddSolid(at, "PinCushion", eng::Primitives::Sphere(0.25f, 16, 10), {0.85f, 0.15f, 0.2f, 1}, {2.1f, 0.12f, -1.9f});
    for (int pin = 0; pin < 5; ++pin)
        AddSolid(at, "Pin", eng::Primitives::Sphere(0.04f, 8, 6), {1.0f, 0.9f, 0.2f, 1},
                 {2.1f + 0.12f * std::cos(1.25f * static_cast<float>(pin)), 0.36f, -1.9f + 0.12f * std::sin(1.25f * static_cast<float>(pin))});
    AddSolid(at, "ScissorBlade", eng::Primitives::Box({0.9f, 0.02f, 0.08f}), kSteel, {2.0f, 0.01f, 1.9f}, {0, 20, 0});
    // The second blade lies 0.01 higher than the first, so the two do not share a surface where
    // they cross.
    AddSolid(at, "ScissorBlade", eng::Primitives::Box({0.9f, 0.02f, 0.08f}), kSteel, {2.0f, 0.02f, 1.9f}, {0, -20, 0});
    AddSolid(at, "ScissorRing", eng::Primitives::Torus(0.12f, 0.03f, 16, 6), {0.2f, 0.3f, 0.8f, 1}, {1.5f, 0.03f, 2.05f});
    AddSolid(at, "ScissorRing", eng::Primitives::Torus(0.12f, 0.03f, 16, 6), {0.2f, 0.3f, 0.8f, 1}, {1.5f, 0.03f, 1.75f});
}

}  // namespace

void BuildSewPatchChore(eng::SceneObject& root) {
    eng::Scene& scene = root.scene();
    auto& choreObj = scene.CreateObject("Chore", &root.transform());
    choreObj.SetActive(false);  // nothing runs before StartGame
    auto& chore = choreObj.AddComponent<SewPatchSys>();
    // The table hangs on the chore itself and not on the view, so it stays when a set under the
    // view is replaced.
    Table(choreObj);
    auto& view = scene.CreateObject("View", &choreObj.transform());
    view.SetActive(false);
    chore.view = &view;
    // The builder is stored and not called here. No machine, cloth or screen exists until the
    // chore calls it with the view, and each call makes a complete new set.
    chore.sys = BuildSewingSet;
    // The camera stands on the near side, at z = 2.4, and looks down at the middle. That is what
    // puts -z at the top of the screen, and the hearts and tables are laid out for it.
    chore.camSpot = &AddCamSpot(choreObj, {0.0f, 5.5f, 2.4f}, {0.0f, 0.0f, -0.1f});
    chore.MyCamAndLightProperties.dirEuler = {60, 20, 0};
}

}  // namespace content
