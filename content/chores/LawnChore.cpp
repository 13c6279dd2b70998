// The garden, in the chore's space: the lawn lies round the origin on the ground (y = 0),
// long along z; up the screen is +z, so the joystick's up drives the mower away from the
// camera. The mower starts on the bare strip in front of the lawn. Everything the mower may
// not cross (the fence, the beds, the gnome) is a solid collider standing tall enough to meet
// its controller's capsule, which rides above the ground.
#include "content/chores/LawnChore.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/chores/ChoreCanvas.h"
#include "content/chores/PaintChoreParts.h"
#include "content/chores/RoamingProps.h"
#include "content/hud/HudWidgets.h"
#include "content/keys/KeyHider.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Sprites.h"
#include "game/chores/lawn/CharacterMovement.h"
#include "game/chores/lawn/GrassGen.h"
#include "game/chores/lawn/MobileInputController.h"
#include "game/chores/lawn/OnObjectVisible.h"
#include "game/chores/lawn/moverScript.h"
#include "game/tutorial/HandTutorial.h"

namespace content {
namespace {

constexpr float kStep = GrassGen::kBladeSpacing;
constexpr float kFenceX = 2.55f;      // the side fences
constexpr float kFenceBack = 4.3f;    // the far fence
constexpr float kFenceFront = -4.6f;  // the near fence, low so the camera sees over it
constexpr float kBedX = 2.15f;        // the flower beds' middles, between the lawn and the fence
constexpr glm::vec3 kMowerStart{0.0f, GrassGen::kMoverHeight, -3.95f};
// The ring's middle: low on the left, over the flower bed and above the HUD's buttons.
constexpr glm::vec2 kStickAt{-300.0f, kHudBottom + 190.0f};
constexpr float kRing = 320.0f;
constexpr float kKnob = 140.0f;
constexpr float kDogScale = 0.55f;

// A solid box without a look: what the mower stops at.
void Wall(eng::SceneObject& parent, const char* name, glm::vec3 at, glm::vec3 size) {
    auto& wall = parent.scene().CreateObject(name, &parent.transform());
    wall.transform().SetLocalPosition(at);
    wall.AddComponent<eng::BoxCollider>().SetSize(size);
}

// The blades' parent, first child of the copy, and the layout's own extras after it.
eng::SceneObject& Bush(eng::SceneObject& copy) { return copy.scene().CreateObject("Bush", &copy.transform()); }

// The whole lawn: 23 rows of 12.
void FullLawn(eng::SceneObject& copy) {
    GrassGen::PopulateGrass(Bush(copy), {-5.5f * kStep, 0.0f, 11.0f * kStep}, 23, 12);
}

// The lawn round a bed of roses in its middle.
void BedLawn(eng::SceneObject& copy) {
    eng::SceneObject& bush = Bush(copy);
    GrassGen::PopulateGrass(bush, {-5.5f * kStep, 0.0f, 11.0f * kStep}, 23, 12);
    constexpr glm::vec3 kBed{0.0f, 0.0f, 0.45f};
    std::vector<eng::SceneObject*> underBed;
    for (eng::Transform* blade : bush.transform().children())
        if (glm::distance(blade->localPosition(), kBed) < 0.75f) underBed.push_back(&blade->sceneObject());
    for (eng::SceneObject* blade : underBed) {
        blade->transform().SetParent(nullptr);  // gone from the count at once; destroyed at the frame's end
        copy.scene().Destroy(*blade);
    }
    int count = 0;
    for (eng::Transform* blade : bush.transform().children()) blade->sceneObject().SetName("G-" + std::to_string(++count));
    AddSolid(copy, "RoseBed", eng::Primitives::Cylinder(0.5f, 0.14f, 24), {0.36f, 0.24f, 0.16f, 1}, kBed + glm::vec3(0, 0.07f, 0));
    for (int i = 0; i < 6; ++i) {
        const float a = glm::radians(60.0f * static_cast<float>(i));
        AddSolid(copy, "Rose", eng::Primitives::Sphere(0.1f, 10, 8), {0.95f, 0.25f, 0.35f, 1},
                 kBed + glm::vec3(0.28f * std::cos(a), 0.25f, 0.28f * std::sin(a)));
    }
    AddSolid(copy, "Rose", eng::Primitives::Sphere(0.12f, 10, 8), {1.0f, 0.85f, 0.25f, 1}, kBed + glm::vec3(0, 0.3f, 0));
    Wall(copy, "RoseBedWall", kBed + glm::vec3(0, 0.6f, 0), {1.0f, 1.2f, 1.0f});
}

// Two lawns either side of a stepping-stone path down the middle.
void PathLawn(eng::SceneObject& copy) {
    eng::SceneObject& bush = Bush(copy);
    GrassGen::PopulateGrass(bush, {-5.5f * kStep, 0.0f, 11.0f * kStep}, 23, 5);
    eng::SceneObject& right = copy.scene().CreateObject("Right", &copy.transform());
    GrassGen::PopulateGrass(right, {1.5f * kStep, 0.0f, 11.0f * kStep}, 23, 5);
    // One parent holds every blade: the right half joins the left, named on from it.
    int count = bush.transform().childCount();
    while (right.transform().childCount() > 0) {
        eng::Transform& blade = *right.transform().GetChild(0);
        blade.SetParent(&bush.transform(), true);
        blade.sceneObject().SetName("G-" + std::to_string(++count));
    }
    copy.scene().Destroy(right);
    for (int s = -5; s <= 5; ++s)
        AddSolid(copy, "Stone", eng::Primitives::Cylinder(0.13f, 0.03f, 14), {0.72f, 0.7f, 0.66f, 1},
                 {0.0f, 0.015f, 0.62f * static_cast<float>(s)});
}

// A white picket fence along x or z, from `from` to `to` (the other coordinate fixed), with a
// rail and a solid wall the mower stops at.
void Fence(eng::SceneObject& view, glm::vec3 from, glm::vec3 to, float height) {
    const glm::vec4 white{0.96f, 0.95f, 0.9f, 1};
    const glm::vec3 span = to - from;
    const float length = glm::length(span);
    const int pickets = static_cast<int>(length / 0.28f);
    const bool alongX = std::abs(span.x) > std::abs(span.z);
    for (int i = 0; i <= pickets; ++i) {
        const glm::vec3 at = from + span * (static_cast<float>(i) / static_cast<float>(pickets));
        AddSolid(view, "Picket", eng::Primitives::Box({0.1f, height, 0.1f}), white, at + glm::vec3(0, 0.5f * height, 0));
    }
    const glm::vec3 middle = 0.5f * (from + to);
    const glm::vec3 rail = alongX ? glm::vec3(length, 0.06f, 0.04f) : glm::vec3(0.04f, 0.06f, length);
    AddSolid(view, "Rail", eng::Primitives::Box(rail), white, middle + glm::vec3(0, 0.65f * height, 0));
    Wall(view, "FenceWall", middle + glm::vec3(0, 0.6f, 0), alongX ? glm::vec3(length, 1.2f, 0.3f) : glm::vec3(0.3f, 1.2f, length));
}

// A bed of dark soil with a row of flowers, from the lawn's near end to its far end.
void FlowerBed(eng::SceneObject& view, float x) {
    constexpr float kLength = 7.4f;
    AddSolid(view, "Bed", eng::Primitives::Box({0.5f, 0.12f, kLength}), {0.36f, 0.24f, 0.16f, 1}, {x, 0.06f, 0.0f});
    const glm::vec4 petals[] = {{0.95f, 0.3f, 0.4f, 1}, {1.0f, 0.85f, 0.2f, 1}, {0.6f, 0.4f, 0.95f, 1}, {1, 1, 1, 1}};
    for (int i = 0; i < 12; ++i) {
        const float z = -0.5f * kLength + 0.3f + 0.6f * static_cast<float>(i);
        AddSolid(view, "Stem", eng::Primitives::Cylinder(0.015f, 0.22f, 6), {0.2f, 0.5f, 0.15f, 1}, {x, 0.23f, z});
        AddSolid(view, "Flower", eng::Primitives::Sphere(0.09f, 10, 8), petals[i % 4], {x, 0.36f, z});
    }
    Wall(view, "BedWall", {x, 0.6f, 0.0f}, {0.5f, 1.2f, kLength});
}

// A garden gnome in the left bed, where the mower brushes it mowing the lawn's edge; it may hide a key.
void Gnome(eng::SceneObject& view) {
    auto& gnome = view.scene().CreateObject("Gnome", &view.transform());
    gnome.transform().SetLocalPosition({-kBedX + 0.05f, 0.0f, 1.2f});
    AddSolid(gnome, "Coat", eng::Primitives::Cylinder(0.11f, 0.26f, 14), {0.2f, 0.4f, 0.85f, 1}, {0, 0.25f, 0});
    AddSolid(gnome, "Face", eng::Primitives::Sphere(0.08f, 12, 8), {0.98f, 0.8f, 0.68f, 1}, {0, 0.44f, 0});
    AddSolid(gnome, "Beard", eng::Primitives::Sphere(0.07f, 10, 8), {1, 1, 1, 1}, {0, 0.4f, -0.05f});
    AddSolid(gnome, "Hat", eng::Primitives::Cylinder(0.085f, 0.18f, 12), {0.9f, 0.15f, 0.15f, 1}, {0, 0.58f, 0});
    auto& body = gnome.AddComponent<eng::BoxCollider>();
    body.SetSize({0.26f, 1.2f, 0.26f});
    body.SetCenter({0, 0.6f, 0});
    keys::HideKey(gnome, 0.3f, {0.0f, 0.75f, 0.0f});
}

// The tree at the near corner: it stands in front of the camera while the chore is played
// and only shows from further off.
void NearTree(eng::SceneObject& view) {
    auto& tree = view.scene().CreateObject("Tree", &view.transform());
    tree.transform().SetLocalPosition({-2.9f, 0.0f, -5.4f});
    AddSolid(tree, "Trunk", eng::Primitives::Cylinder(0.16f, 2.4f, 12), {0.45f, 0.3f, 0.18f, 1}, {0, 1.2f, 0});
    AddSolid(tree, "Crown", eng::Primitives::Sphere(1.1f, 16, 12), {0.22f, 0.5f, 0.2f, 1}, {0, 2.9f, 0});
    tree.AddComponent<OnObjectVisible>().distNew = 9.5f;
}

// The mower's two looks: a red one, and the golden one won in the cupboard.
void MowerLook(eng::SceneObject& look, glm::vec4 body, glm::vec4 trim) {
    AddSolid(look, "Deck", eng::Primitives::Box({0.62f, 0.14f, 0.66f}), body, {0, 0.12f, 0});
    AddSolid(look, "Hood", eng::Primitives::Cylinder(0.2f, 0.1f, 18), trim, {0, 0.24f, 0.02f});
    AddSolid(look, "Engine", eng::Primitives::Cylinder(0.11f, 0.16f, 14), {0.25f, 0.25f, 0.28f, 1}, {0, 0.36f, 0.02f});
}

eng::SceneObject& Mower(GrassGen& chore, eng::SceneObject& view) {
    eng::Scene& scene = view.scene();
    auto& mower = scene.CreateObject("Mower", &view.transform());
    mower.transform().SetLocalPosition(kMowerStart);
    // The capsule rides above the ground: it meets walls, never the lawn under it.
    auto& controller = mower.AddComponent<eng::CharacterController>();
    controller.SetRadius(0.34f);
    controller.SetHeight(0.7f);
    controller.SetCenter({0, 0.45f, 0});

    auto& lower = scene.CreateObject("LowerBody", &mower.transform());
    auto& looks = scene.CreateObject("Looks", &lower.transform());
    AddToolLooks(
        looks, chore, [](eng::SceneObject& plain) { MowerLook(plain, {0.85f, 0.18f, 0.15f, 1}, {0.95f, 0.95f, 0.95f, 1}); },
        [](eng::SceneObject& golden) { MowerLook(golden, {0.95f, 0.75f, 0.2f, 1}, {0.3f, 0.3f, 0.35f, 1}); });
    chore.IsUpgradeItemAvailable = true;
    for (const float x : {-0.3f, 0.3f})
        for (const float z : {-0.26f, 0.26f})
            AddSolid(lower, "Wheel", eng::Primitives::Cylinder(0.09f, 0.06f, 14), {0.12f, 0.12f, 0.12f, 1},
                     {x, 0.09f - GrassGen::kMoverHeight * 0.5f, z}, {0, 0, 90});
    // The handle rises behind the deck, towards the camera.
    auto& upper = scene.CreateObject("UpperBody", &mower.transform());
    const glm::vec4 steel{0.7f, 0.72f, 0.75f, 1};
    for (const float x : {-0.2f, 0.2f})
        AddSolid(upper, "Bar", eng::Primitives::Cylinder(0.02f, 0.8f, 8), steel, {x, 0.5f, -0.5f}, {-50, 0, 0});
    AddSolid(upper, "Grip", eng::Primitives::Cylinder(0.03f, 0.5f, 10), {0.1f, 0.1f, 0.1f, 1}, {0, 0.76f, -0.8f}, {0, 0, 90});

    // The cutting deck: blades under this box are cut.
    auto& deck = scene.CreateObject("Cutter", &mower.transform());
    auto& box = deck.AddComponent<eng::BoxCollider>();
    box.SetTrigger(true);
    box.SetSize({0.66f, 0.4f, 0.66f});
    box.SetCenter({0, 0.1f, 0});
    deck.AddComponent<moverScript>().grassGen = &chore;
    keys::MarkKeyFinder(scene.CreateObject("KeyReach", &mower.transform()), 0.5f);

    // Clippings thrown out of the deck as it moves.
    auto& spray = scene.CreateObject("Clippings", &mower.transform());
    spray.transform().SetLocalPosition({0.34f, 0.1f, 0.0f});
    auto& clippings = spray.AddComponent<eng::ParticleSystem>();
    clippings.rateOverTime = 0.0f;
    clippings.rateOverDistance = 14.0f;
    clippings.shape = eng::ParticleShape::Sphere;
    clippings.radius = 0.08f;
    clippings.startSpeed = {0.6f, 1.4f};
    clippings.startLifetime = {0.3f, 0.6f};
    clippings.startSize = {0.03f, 0.06f};
    clippings.startColor = {{0.35f, 0.7f, 0.2f, 1}, {0.6f, 0.85f, 0.3f, 1}};
    clippings.gravityModifier = 0.8f;
    chore.lawn = &clippings;

    auto& drive = mower.AddComponent<CharacterMovement>();
    drive.upperBody = &upper;
    drive.lowerBody = &lower;
    drive.myChore = &chore;
    return mower;
}

// The joystick, centred above the HUD's buttons: a dark ring and a white knob, the hand that
// shows the first drag and the arrows that come back when it is left alone.
MobileInputController& Joystick(GrassGen& chore, eng::SceneObject& canvas) {
    eng::SceneObject& ring = hud::Element("Joystick", canvas, {0.5f, 0.0f}, kStickAt, {kRing, kRing});
    eng::Image& back = ring.AddComponent<eng::Image>();
    back.sprite = eng::Sprites::Circle();
    back.color = {0.1f, 0.15f, 0.1f, 0.25f};
    hud::Tinted(ring, "Rim", {0, 0}, {kRing, kRing}, eng::Sprites::Ring(), {1, 1, 1, 0.7f});
    eng::Image& knob = hud::Tinted(ring, "Knob", {0, 0}, {kKnob, kKnob}, eng::Sprites::Circle(), {1, 1, 1, 0.92f});

    eng::SceneObject& arrows = hud::Element("TutArrow", ring, {0.5f, 0.5f}, {0, 0}, {kRing, kRing});
    const float out = 0.5f * kRing + 45.0f;
    const struct {
        glm::vec2 at;
        float degrees;
    } ways[] = {{{out, 0}, 0.0f}, {{0, out}, 90.0f}, {{-out, 0}, 180.0f}, {{0, -out}, 270.0f}};
    for (const auto& way : ways)
        hud::Tinted(arrows, "Arrow", way.at, {70, 70}, eng::Sprites::Arrow(), {1, 1, 1, 0.9f})
            .transform()
            .SetLocalEulerAngles({0, 0, way.degrees});

    // The hand presses the knob and pushes it up and across, over and over.
    eng::SceneObject& hand = hud::Element("Tut", canvas, {0.5f, 0.0f}, kStickAt + glm::vec2(40, -70), {170, 170});
    hud::Picture("Hand", hand, {0.5f, 0.5f}, {0, 0}, {170, 170}, eng::Sprites::Hand());
    auto& slide = hand.AddComponent<HandTutorial>();
    slide.IsIndependantofTask = true;  // the joystick's own stored flag decides when it goes
    slide.MinusLimit = kStickAt.x - 90.0f;
    slide.MaxLimit = kStickAt.x + 130.0f;

    auto& stick = ring.AddComponent<MobileInputController>();
    stick.Background = ring.GetComponent<eng::RectTransform>();
    stick.Knob = knob.sceneObject().GetComponent<eng::RectTransform>();
    stick.Tut = &hand;
    stick.TutArrow = &arrows;
    stick.myChore = &chore;
    return stick;
}

}  // namespace

void BuildLawnChore(eng::SceneObject& root) {
    eng::Scene& scene = root.scene();
    auto& choreObj = scene.CreateObject("Chore", &root.transform());
    choreObj.SetActive(false);  // nothing runs before StartGame
    auto& chore = choreObj.AddComponent<GrassGen>();
    auto& view = scene.CreateObject("View", &choreObj.transform());
    view.SetActive(false);
    chore.view = &view;
    chore.LevelTemplates = {FullLawn, BedLawn, PathLawn};

    // The ground: mown-grass green under the lawn, so a cut strip reads as mown.
    AddSolid(view, "Ground", eng::Primitives::Box({9.0f, 0.2f, 13.0f}), {0.5f, 0.74f, 0.32f, 1}, {0, -0.1f, -0.5f})
        .sceneObject()
        .AddComponent<eng::BoxCollider>()
        .SetSize({9.0f, 0.2f, 13.0f});
    Fence(view, {-kFenceX, 0, kFenceFront}, {-kFenceX, 0, kFenceBack}, 0.7f);
    Fence(view, {kFenceX, 0, kFenceFront}, {kFenceX, 0, kFenceBack}, 0.7f);
    Fence(view, {-kFenceX, 0, kFenceBack}, {kFenceX, 0, kFenceBack}, 0.7f);
    Fence(view, {-kFenceX, 0, kFenceFront}, {kFenceX, 0, kFenceFront}, 0.35f);
    FlowerBed(view, -kBedX);
    FlowerBed(view, kBedX);
    Gnome(view);
    NearTree(view);
    // The family dog sits on the lawn; the mower sends it off to another spot on it. The mower
    // meets it through the trigger alone: a dog walking into the mower's body would wedge it.
    eng::SceneObject& dog = roaming::AddDog(view, {0.0f, 0.0f, 0.0f}, {3.0f, 6.0f}, kDogScale, /*hidesKey=*/true);
    for (eng::BoxCollider* box : dog.GetComponentsInChildren<eng::BoxCollider>(true))
        if (!box->isTrigger()) box->SetEnabled(false);
    chore.mover = &Mower(chore, view);

    eng::SceneObject& canvas = AddChoreCanvas(choreObj);
    chore.myInputCanvas = canvas.GetComponent<eng::Canvas>();
    chore.mover->GetComponent<CharacterMovement>()->m_inpul_left = &Joystick(chore, canvas);

    chore.camSpot = &AddCamSpot(choreObj, {0.0f, 8.2f, -8.6f}, {0.0f, 0.0f, -0.7f});
    chore.MyCamAndLightProperties.dirEuler = {55, 20, 0};
}

}  // namespace content
