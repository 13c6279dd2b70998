/*
 * Builds the props that wander about: a clockwork mouse, a toy duck and a dog. Each has a still
 * root carrying the mover, an Area child that gives the ground it may use, and a model child that
 * the mover is told to move. A touch part under the model travels with it and carries the
 * colliders and the contact component. AddRoamingProp and AddDog return that touch part and not
 * the root. For mouse and duck the look has to be built before the clips, which start from its
 * body's position.
 */
#include "content/chores/RoamingProps.h"

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "content/chores/DogModel.h"
#include "content/chores/PaintChoreParts.h"
#include "content/keys/KeyHider.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/chores/roaming/CollideIntractable.h"
#include "game/chores/roaming/MovingObject.h"
#include "game/chores/roaming/MovingObjectDog.h"

namespace roaming {
namespace {

namespace P = eng::Primitives;
using content::AddSolid;
using Clip = eng::AnimationClip;

constexpr glm::vec4 kMouseGrey{0.62f, 0.63f, 0.66f, 1};
constexpr glm::vec4 kPink{0.95f, 0.62f, 0.68f, 1};
constexpr glm::vec4 kBrass{0.85f, 0.68f, 0.25f, 1};
constexpr glm::vec4 kBlack{0.05f, 0.05f, 0.06f, 1};
constexpr glm::vec4 kDuckYellow{1.0f, 0.86f, 0.12f, 1};
constexpr glm::vec4 kBeak{1.0f, 0.5f, 0.08f, 1};

eng::SceneObject& Pivot(eng::SceneObject& parent, const char* name, glm::vec3 at) {
    auto& pivot = parent.scene().CreateObject(name, &parent.transform());
    pivot.transform().SetLocalPosition(at);
    return pivot;
}

// A primitive stretched by `stretch` (a sphere into an egg, a cylinder into a disc).
void AddShaped(eng::SceneObject& parent, const char* name, eng::MeshPtr mesh, glm::vec4 color, glm::vec3 at,
               glm::vec3 stretch, glm::vec3 eulers = glm::vec3(0.0f)) {
    // The stretch works along the part's own axes, before its turn: the duck's tail is lengthened
    // first and then tilted.
    AddSolid(parent, name, std::move(mesh), color, at, eulers).transform().SetLocalScale(stretch);
}

// Takes Euler angles in degrees and stores quaternions, so a key keeps an orientation and not a
// number of turns: 0 and 360 come out as the same pose.
std::vector<eng::RotationKey> Turns(std::initializer_list<std::pair<float, glm::vec3>> keys) {
    std::vector<eng::RotationKey> out;
    for (const auto& [time, euler] : keys) out.push_back({time, eng::Transform::EulerToQuat(euler)});
    return out;
}

// Faces −z (the way MovingObject turns its model), nose to tail about one unit.
void BuildMouse(eng::SceneObject& look) {
    // Parts that move as one hang from this pivot, so a clip can bob the whole mouse by a single
    // path. At height 0.24 the back, 0.21 from middle to underside, clears the ground by 0.03.
    auto& body = Pivot(look, "Body", {0, 0.24f, 0});
    AddShaped(body, "Back", P::Sphere(0.5f, 20, 12), kMouseGrey, {0, 0, 0.05f}, {0.5f, 0.42f, 0.9f});
    AddShaped(body, "Snout", P::Sphere(0.2f, 16, 10), kMouseGrey, {0, -0.02f, -0.42f}, {0.85f, 0.8f, 1.4f});
    AddSolid(body, "Nose", P::Sphere(0.05f, 10, 6), kPink, {0, -0.02f, -0.7f});
    for (float x : {-0.09f, 0.09f}) AddSolid(body, "Eye", P::Sphere(0.035f, 10, 6), kBlack, {x, 0.07f, -0.5f});
    for (float x : {-0.15f, 0.15f}) {
        // Round ears half turned out, so they read from the side as well as from the front.
        const glm::vec3 turn{90, 0, x > 0 ? -40.0f : 40.0f};
        AddSolid(body, "Ear", P::Cylinder(0.15f, 0.03f, 16), kMouseGrey, {x, 0.2f, -0.3f}, turn);
        // Slightly further forward and outward than the grey ear and of the same thickness, so the
        // pink comes out at the front and stays hidden behind.
        AddSolid(body, "EarInside", P::Cylinder(0.1f, 0.03f, 16), kPink, {x * 1.08f, 0.2f, -0.32f}, turn);
    }
    // Placed where the tail joins the body, so turning the pivot swings the strand from its root.
    auto& tail = Pivot(body, "Tail", {0, -0.08f, 0.46f});
    AddSolid(tail, "Strand", P::Capsule(0.025f, 0.55f, 8, 3), kPink, {0, 0.05f, 0.25f}, {75, 0, 0});
    // The stem stands on this pivot's y axis with a bow on either side, so a turn about y winds
    // the key in place.
    auto& winder = Pivot(body, "Winder", {0, 0.2f, 0.12f});
    AddSolid(winder, "Stem", P::Cylinder(0.03f, 0.14f, 10), kBrass, {0, 0.05f, 0});
    for (float x : {-0.07f, 0.07f})
        AddSolid(winder, "Bow", P::Torus(0.065f, 0.02f, 16, 6), kBrass, {x, 0.16f, 0}, {90, 0, 0});
}

// Faces −z, about one unit long and one tall.
void BuildDuck(eng::SceneObject& look) {
    // The belly reaches 0.275 below the pivot, just off the ground, and the head ends at 0.3 +
    // 0.42 + 0.26 = 0.98, which makes the duck about one unit tall.
    auto& body = Pivot(look, "Body", {0, 0.3f, 0});
    AddShaped(body, "Belly", P::Sphere(0.5f, 20, 12), kDuckYellow, {0, 0, 0.05f}, {0.75f, 0.55f, 0.95f});
    AddShaped(body, "TailTip", P::Sphere(0.15f, 12, 8), kDuckYellow, {0, 0.14f, 0.45f}, {1, 0.8f, 1.2f},
              {-30, 0, 0});
    AddSolid(body, "Head", P::Sphere(0.26f, 20, 12), kDuckYellow, {0, 0.42f, -0.28f});
    AddShaped(body, "Beak", P::Sphere(0.12f, 12, 8), kBeak, {0, 0.36f, -0.55f}, {1.4f, 0.5f, 1.3f});
    for (float x : {-0.12f, 0.12f}) AddSolid(body, "Eye", P::Sphere(0.04f, 10, 6), kBlack, {x, 0.5f, -0.48f});
}

// "Walk" plays while the "walk" flag is up: the mouse bobs, wags its tail and turns its key,
// the duck waddles.
void AddRoamClips(eng::Animator& animator, Look look, glm::vec3 bodyAt) {
    Clip rest{"Idle", {}};
    Clip walk{"Walk", {}};
    constexpr float kStep = 0.3f;
    // Position keys replace the body's local position, so they are built on bodyAt; keys starting
    // from zero would sink the body into the ground. The mouse rests at 0.24 and peaks at 0.27.
    // Paths count from the object with the Animator, hence the names Look and Body.
    rest.tracks.push_back({.path = "Look/Body", .position = {{0, bodyAt}}, .rotation = Turns({{0, {0, 0, 0}}})});
    walk.tracks.push_back({.path = "Look/Body",
                           .position = {{0, bodyAt}, {0.5f * kStep, bodyAt + glm::vec3(0, 0.03f, 0)}, {kStep, bodyAt}},
                           .rotation = look == Look::Duck
                                           ? Turns({{0, {0, 0, -9}}, {kStep, {0, 0, 9}}, {2 * kStep, {0, 0, -9}}})
                                           : Turns({{0, {0, 0, 0}}})});
    if (look == Look::Mouse) {
        // A single key that brings the tail back to the middle once the walk ends.
        rest.tracks.push_back({.path = "Look/Body/Tail", .rotation = Turns({{0, {0, 0, 0}}})});
        walk.tracks.push_back(
            {.path = "Look/Body/Tail", .rotation = Turns({{0, {0, -25, 0}}, {kStep, {0, 25, 0}}, {2 * kStep, {0, -25, 0}}})});
        // A full turn is split into steps of 120 degrees, because blending between orientations
        // takes the shorter way round: with keys at 0 and 360 alone the key would not turn.
        walk.tracks.push_back({.path = "Look/Body/Winder",
                               .rotation = Turns({{0, {0, 0, 0}}, {kStep, {0, 120, 0}}, {2 * kStep, {0, 240, 0}},
                                                  {3 * kStep, {0, 360, 0}}})});
    }
    animator.AddState({.name = "Idle", .clip = std::make_shared<const Clip>(std::move(rest)), .loop = true});
    animator.AddState({.name = "Walk", .clip = std::make_shared<const Clip>(std::move(walk)), .loop = true});
    animator.AddTransition({.from = "Idle", .to = "Walk", .when = eng::AnimatorCondition::Bool("walk", true),
                            .fadeSeconds = 0.1f});
    animator.AddTransition({.from = "Walk", .to = "Idle", .when = eng::AnimatorCondition::Bool("walk", false),
                            .fadeSeconds = 0.1f});
}

// The part a ray or a tool meets: a solid box for rays, a trigger box for contacts.
eng::SceneObject& AddTouchPart(eng::SceneObject& model, glm::vec3 size, float scale, bool hidesKey) {
    auto& touch = Pivot(model, "Touch", {0, 0, 0});
    touch.SetTag(CollideIntractable::kTag);
    // Two boxes of the same size, the first solid and the second a trigger. Both are raised by
    // half their height, so they stand on the model's origin.
    for (bool trigger : {false, true}) {
        auto& box = touch.AddComponent<eng::BoxCollider>();
        box.SetSize(size);
        box.SetCenter({0, 0.5f * size.y, 0});
        box.SetTrigger(trigger);
    }
    if (hidesKey) keys::HideKey(touch, 0.7f * scale, {0, 0.5f * size.y, 0});
    return touch;
}

eng::SceneObject& AddArea(eng::SceneObject& root, glm::vec2 size) {
    auto& area = Pivot(root, "Area", {0, 0, 0});
    // The ground is expressed as a scale: size.x becomes the width and size.y the depth along z.
    // Being a child of the root, the area stays put while the model moves.
    area.transform().SetLocalScale({size.x, 1.0f, size.y});
    return area;
}

}  // namespace

eng::SceneObject& AddRoamingProp(eng::SceneObject& parent, glm::vec3 centre, glm::vec2 size, Look look, float scale,
                                 bool hidesKey) {
    auto& root = Pivot(parent, look == Look::Mouse ? "RoamingMouse" : "RoamingDuck", centre);
    auto& model = Pivot(root, "Model", {0, 0, 0});
    auto& shape = Pivot(model, "Look", {0, 0, 0});
    // The scale is on Look and not on the model, so the clips can use unscaled positions. The
    // touch part is outside Look, which is why its box is multiplied by the scale separately.
    shape.transform().SetLocalScale(glm::vec3(scale));
    if (look == Look::Mouse) BuildMouse(shape);
    else BuildDuck(shape);

    auto& animator = model.AddComponent<eng::Animator>();
    // Needs the look to be built already; both builders add a child named Body, so the search
    // finds one.
    AddRoamClips(animator, look, shape.FindChild("Body")->transform().localPosition());
    auto& mover = root.AddComponent<MovingObject>();
    mover.Area = &AddArea(root, size);
    mover.moveObject = &model;
    mover.anim = &animator;

    // In the look's unscaled units. At scale 0.5 the mouse's box is 0.275 wide, 0.25 high and 0.7
    // long.
    const glm::vec3 box = look == Look::Mouse ? glm::vec3(0.55f, 0.5f, 1.4f) : glm::vec3(0.8f, 1.0f, 1.1f);
    auto& touch = AddTouchPart(model, box * scale, scale, hidesKey);
    touch.AddComponent<CollideIntractable>();
    return touch;
}

// The same arrangement with the dog's own mover and contact component. BuildDog takes the scale
// itself and brings its animator, so no Look object or clips are made here, but the touch box
// still has to be scaled.
eng::SceneObject& AddDog(eng::SceneObject& parent, glm::vec3 centre, glm::vec2 size, float scale, bool hidesKey) {
    auto& root = Pivot(parent, "RoamingDog", centre);
    auto& model = Pivot(root, "Dog", {0, 0, 0});
    const content::Dog dog = content::BuildDog(model, scale);
    auto& mover = root.AddComponent<MovingObjectDog>();
    mover.Area = &AddArea(root, size);
    mover.moveObject = &model;
    mover.anim = dog.animator;

    auto& touch = AddTouchPart(model, glm::vec3(0.5f, 1.0f, 1.2f) * scale, scale, hidesKey);
    touch.AddComponent<CollideIntractableDog>();
    return touch;
}

}  // namespace roaming
