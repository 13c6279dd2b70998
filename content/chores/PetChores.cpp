// The dog's corner of the kitchen and the garden path, with the dog from DogModel.
#include "content/chores/PetChores.h"

#include <cmath>

#include "content/chores/BowlParts.h"
#include "content/chores/DogModel.h"
#include "content/chores/PaintChoreParts.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Primitives.h"
#include "game/chores/pets/DogBelt.h"
#include "game/chores/pets/DogFollowCam.h"
#include "game/chores/pets/DogFoodManager.h"
#include "game/chores/pets/Dogmovement.h"
#include "game/chores/pets/FoodPacketController.h"
#include "game/chores/pets/PetBowl.h"
#include "game/chores/pets/WalkTheDogManager.h"

namespace content {
namespace {

namespace P = eng::Primitives;

// Shared by the poured pieces and the mound, so the heap matches what fell into the bowl.
constexpr glm::vec4 kKibble{0.55f, 0.33f, 0.16f, 1};
constexpr float kKibbleRadius = 0.02f;
constexpr float kBowlRadius = 0.2f;
constexpr float kBowlHeight = 0.1f;
constexpr float kPacketHeight = 0.75f;
// Both the camera spot and the leash handle are placed from this, so moving it keeps them
// together.
constexpr glm::vec3 kCamStart{0.0f, 1.75f, -10.8f};  // where the walk's camera starts, in the set

// A cone lying along +y: the leash hint's arrows.
eng::MeshPtr Arrow() {
    // Profile points are radius and height: centre of the base, rim, rim again, tip at 0.16. The
    // doubled rim lets the flat base and the slanted side keep separate normals at the edge.
    const glm::vec2 profile[] = {{0.0f, 0.0f}, {0.07f, 0.0f}, {0.07f, 0.0f}, {0.0f, 0.16f}};
    return P::Lathe(profile, 16);
}

// Both builders start here, and the object is switched off before they add any component to it.
eng::SceneObject& Chore(eng::SceneObject& root) {
    auto& choreObj = root.scene().CreateObject("Chore", &root.transform());
    choreObj.SetActive(false);  // nothing runs before StartGame
    return choreObj;
}

// The heap the dog eats: a mound and the lumps on it, hidden one by one.
void AddKibbleHeap(eng::SceneObject& bowl) {
    auto& heap = bowl.scene().CreateObject("Heap", &bowl.transform());
    // Only the parent is switched off, so switching it on brings up the mound and its lumps
    // together.
    heap.SetActive(false);
    AddSolid(heap, "Mound", P::Sphere(0.75f * kBowlRadius, 20, 8), kKibble, {0, 0.02f, 0});
    // Child 0 is the mound, as it was added first. Squashed to 0.45 its radius of 0.15 gives a
    // height of 0.0675, so the top lies at 0.0875, just under the bowl's rim at 0.1.
    heap.transform().GetChild(0)->SetLocalScale({1, 0.45f, 1});
    // Ten lumps, 36 degrees apart, alternate between two rings: even ones at 0.096 from the
    // middle, odd ones at 0.054. Lump 1 lands at about x 0.032, z 0.044.
    for (int i = 0; i < 10; ++i) {
        const float a = glm::radians(36.0f * static_cast<float>(i));
        const float r = (i % 2 ? 0.45f : 0.8f) * 0.6f * kBowlRadius;
        AddSolid(heap, "Lump", P::Sphere(0.03f, 8, 5), {0.62f, 0.4f, 0.2f, 1}, {r * std::sin(a), 0.06f, r * std::cos(a)});
    }
}

void BuildKibble(eng::SceneObject& piece) {
    // Mesh and material are made on the first call and shared by all pieces, so pouring many costs
    // no new ones; a change to the material would show on every piece.
    static const eng::MeshPtr mesh = P::IcoSphere(kKibbleRadius, 1);
    static const eng::MaterialPtr look = eng::Material::Make(kKibble);
    piece.AddComponent<eng::MeshRenderer>(mesh, look);
    piece.AddComponent<eng::SphereCollider>().SetRadius(kKibbleRadius);
    auto& body = piece.AddComponent<eng::Rigidbody>();
    body.mass = 0.01f;
    body.drag = 0.3f;
    // The strong angular drag makes a round piece stop rolling soon.
    body.angularDrag = 3.0f;
}

// A stretch of garden 30 long around its origin: grass, the gravel path with its "Path"
// trigger, hedges, flowers, and the "Next" marker across its middle.
eng::SceneObject& AddGardenTile(eng::SceneObject& game) {
    // The grass lies this far below the origin of `game`; the walk's camera target uses the same
    // height.
    constexpr float kGround = -3.1f;
    constexpr float kLength = WalkTheDogManager::kTileLength;
    constexpr float kPathWidth = 3.2f;
    auto& tile = game.scene().CreateObject("Garden", &game.transform());
    AddSolid(tile, "Grass", P::Plane({14, kLength}), {0.4f, 0.72f, 0.32f, 1}, {0, kGround, 0});
    // Raised by 0.01, because two planes at one height would flicker through each other.
    AddSolid(tile, "Gravel", P::Plane({kPathWidth, kLength}), {0.8f, 0.7f, 0.52f, 1},
             {WalkTheDogManager::kPathMiddle, kGround + 0.01f, 0});
    AddTrigger(tile, "Path", {WalkTheDogManager::kPathMiddle, kGround + 0.5f, 0}, {kPathWidth, 1.0f, kLength});
    // As wide as the grass, so a dog that has strayed off the gravel still crosses it.
    AddTrigger(tile, "Next", {0, kGround + 0.5f, 0}, {14, 1.0f, 0.4f});
    for (float x : {-4.0f, 4.5f})
        AddSolid(tile, "Hedge", P::Box({0.8f, 0.9f, kLength}), {0.2f, 0.48f, 0.22f, 1}, {x, kGround + 0.45f, 0});
    const glm::vec4 petals[] = {{0.95f, 0.3f, 0.4f, 1}, {1.0f, 0.85f, 0.2f, 1}, {0.7f, 0.4f, 0.95f, 1}};
    // 24 flowers at 1.25 fill the 30 of a tile, from z -14.4 to 14.35. Tiles laid end to end keep
    // both the spacing and the change of sides across the seam. The sideways sway depends on z
    // alone, so all tiles look alike.
    for (int i = 0; i < 24; ++i) {
        const float side = i % 2 ? -2.4f : 2.9f;
        const float z = -0.5f * kLength + 1.25f * static_cast<float>(i) + 0.6f;
        AddSolid(tile, "Flower", P::Sphere(0.12f, 10, 6), petals[i % 3], {side + 0.3f * std::sin(z), kGround + 0.15f, z});
    }
    return tile;
}

}  // namespace

void BuildDogFoodChore(eng::SceneObject& root) {
    eng::Scene& scene = root.scene();
    auto& choreObj = Chore(root);
    // The manager comes first because the bowl and the packet built below keep pointers to it.
    auto& chore = choreObj.AddComponent<DogFoodManager>();
    auto& game = scene.CreateObject("Game", &choreObj.transform());
    chore.Game = &game;
    AddSolid(game, "Floor", P::Plane({6, 6}), {0.9f, 0.86f, 0.78f, 1}, {0, 0, 0})
        .sceneObject()
        .AddComponent<eng::BoxCollider>()
        .SetSize({6, 0.01f, 6});
    AddSolid(game, "Wall", P::Box({6, 3, 0.1f}), {0.95f, 0.82f, 0.62f, 1}, {0, 1.5f, 2.3f});
    AddSolid(game, "Mat", P::Box({1.4f, 0.01f, 0.7f}), {0.35f, 0.55f, 0.85f, 1}, {0, 0.005f, -0.45f});

    auto& dogObj = scene.CreateObject("Dog", &game.transform());
    dogObj.transform().SetLocalEulerAngles({0, 180, 0});  // facing the bowl and the camera
    chore.dog = BuildDog(dogObj, 0.6f).animator;

    auto& bowl = scene.CreateObject("PetBowl", &game.transform());
    // The mat is 0.01 thick and lies on the floor, so this height sets the bowl on top of it.
    bowl.transform().SetLocalPosition({0, 0.01f, -0.5f});
    // Kinematic, so falling kibble can't push the bowl away; it moves only when its transform is
    // set.
    bowl.AddComponent<eng::Rigidbody>().isKinematic = true;
    AddKibbleHeap(bowl);  // first child
    AddBowl(bowl, {.radius = kBowlRadius, .height = kBowlHeight, .color = {0.9f, 0.25f, 0.25f, 1}});
    // Reaches from the bowl's base to its rim, with sides 0.16 from the middle against a radius of
    // 0.2. As a child it slides along with the bowl.
    auto& inside = AddTrigger(bowl, "Inside", {0, 0.5f * kBowlHeight, 0}, {1.6f * kBowlRadius, kBowlHeight, 1.6f * kBowlRadius});
    auto& petBowl = inside.AddComponent<PetBowl>();
    petBowl.foodManager = &chore;
    // Here and in the chore, the bowl means the moving parent object, not this trigger.
    petBowl.bowl = &bowl;
    chore.petBowl = &bowl;

    // The packet: upright at (0, 0, 30), so its model leans back by as much.
    auto& packetObj = scene.CreateObject("Packet", &game.transform());
    packetObj.transform().SetLocalPosition({0.2f, kPacketHeight, -0.5f});
    packetObj.transform().SetLocalEulerAngles({0, 0, 30});
    constexpr glm::vec3 kPacket{0.2f, 0.3f, 0.1f};
    // This box sits on the packet itself and so leans by its 30 degrees, while the bag inside
    // looks straight.
    packetObj.AddComponent<eng::BoxCollider>().SetSize(kPacket + glm::vec3(0.1f, 0.05f, 0.1f));  // a finger's margin
    auto& model = scene.CreateObject("Model", &packetObj.transform());
    // Both turns are about z and cancel out, so the bag starts upright although the packet's own
    // angle reads 30.
    model.transform().SetLocalEulerAngles({0, 0, -30});
    AddSolid(model, "Bag", P::Box(kPacket), {0.2f, 0.55f, 0.3f, 1}, {0, 0, 0});
    AddSolid(model, "Label", P::Sphere(0.06f, 16, 8), {0.98f, 0.9f, 0.3f, 1}, {0, 0.02f, -0.045f});
    AddSolid(model, "Fold", P::Box({0.2f, 0.03f, 0.06f}), {0.15f, 0.42f, 0.22f, 1}, {0, 0.165f, 0});
    auto& packet = packetObj.AddComponent<FoodPacketController>();
    // The controller gets the function that dresses a piece, not a finished piece to copy.
    packet.food = BuildKibble;
    packet.foodManager = &chore;
    for (float z : {-0.02f, 0.02f, 0.0f, 0.0f}) {  // the last two never pour: only the first half does
        auto& point = scene.CreateObject("FoodPoint", &model.transform());
        // At 0.18 the points are level with the top of the fold. The first two lie 0.04 apart,
        // twice a piece's radius, so pieces poured from both at once touch without overlapping.
        point.transform().SetLocalPosition({0, 0.5f * kPacket.y + 0.03f, z});
        packet.foodPoints.emplace_back(&point);
    }
    chore.go_FoodPacket = &packet;
    chore.hand = {.spot = &AddHandSpot(packetObj, {0, 0, 0}), .MinusLimit = -150.0f, .MaxLimit = 150.0f};
    chore.camSpot = &AddCamSpot(choreObj, {0, 1.8f, -2.75f}, {0, 0.22f, 0.2f});  // the bowl clear of the buttons, the dog of the HUD
    chore.MyCamAndLightProperties.dirEuler = {50, -20, 0};
}

void BuildWalkTheDogChore(eng::SceneObject& root) {
    eng::Scene& scene = root.scene();
    auto& choreObj = Chore(root);
    auto& chore = choreObj.AddComponent<WalkTheDogManager>();
    auto& game = scene.CreateObject("Game", &choreObj.transform());
    chore.Game = &game;
    // Neither tile is given a position here, so both start at the same spot and have to be set
    // apart before the walk shows them.
    chore.Garden1 = &AddGardenTile(game);
    chore.Garden2 = &AddGardenTile(game);

    auto& dogObj = scene.CreateObject("Dog", &game.transform());
    // The manager and the walker share this one animator, so a state set by either shows on the
    // same dog.
    const Dog looks = BuildDog(dogObj, 1.0f);
    chore.dogAnimator = looks.animator;
    dogObj.AddComponent<eng::Rigidbody>().isKinematic = true;
    auto& feet = dogObj.AddComponent<eng::BoxCollider>();  // what meets the path's triggers
    // With the centre below, the box spans 0.1 to 0.7 above the dog's origin, within the 1.0
    // height of the tile's triggers once the dog stands on the ground.
    feet.SetSize({0.4f, 0.6f, 0.9f});
    feet.SetCenter({0, 0.4f, 0});
    auto& walker = dogObj.AddComponent<Dogmovement>();
    walker.WalkTheDog = &chore;
    walker.animator = looks.animator;
    chore.dog = &walker;

    // The handle of the leash, ahead of the camera; its hint arrows point both ways.
    auto& handle = scene.CreateObject("Handle", &game.transform());
    handle.transform().SetLocalPosition({0, DogBelt::kHeight, kCamStart.z + DogBelt::kAhead});
    AddSolid(handle, "Grip", P::Capsule(0.05f, 0.22f, 12, 4), {0.85f, 0.1f, 0.15f, 1}, {0, 0, 0}, {0, 0, 90});
    handle.AddComponent<eng::SphereCollider>().SetRadius(0.16f);  // a finger's reach around the grip
    auto& belt = handle.AddComponent<DogBelt>();
    // The arrow mesh points along +y. For side -1 it sits at x -0.22 and a turn of +90 about z
    // aims it at -x; side 1 mirrors that.
    for (float side : {-1.0f, 1.0f}) {
        auto& arrow = AddSolid(handle, "Hint", Arrow(), {1.0f, 1.0f, 1.0f, 1}, {0.22f * side, 0.0f, 0.0f},
                               {0, 0, -90.0f * side});
        belt.g_TutObjs.emplace_back(&arrow.sceneObject());
    }
    // The leash hangs under `game`, not under the handle, so it doesn't inherit the handle's
    // movement and can be laid between handle and collar.
    auto& leash = scene.CreateObject("Leash", &game.transform());
    // One unit long, so a z scale on the leash is its length.
    AddSolid(leash, "Strap", P::Box({0.025f, 0.025f, 1.0f}), {0.85f, 0.1f, 0.15f, 1}, {0, 0, 0});
    belt.leash = &leash;
    belt.collar = looks.collar;
    chore.handBelt = handle.GetComponent<eng::SphereCollider>();
    walker.belt = &handle;

    auto& followObj = scene.CreateObject("Follow", &game.transform());
    auto& follow = followObj.AddComponent<DogFollowCam>();
    follow.dog = &dogObj;
    chore.follow = &follow;
    // The view drops 4.85 over 3.5 ahead, about 54 degrees below level. The spot shares the
    // handle's parent, so both positions are in one space.
    chore.cam = &AddCamSpot(game, kCamStart, {0, -3.1f, -7.3f});  // steep: the handle below shows too
    chore.MyCamAndLightProperties.dirEuler = {55, -25, 0};
}

}  // namespace content
