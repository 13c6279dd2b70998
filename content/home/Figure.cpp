/*
 * Builds a figure from primitive shapes: a root with the Animator, under it a scaled Rig, and in
 * that the joints for body, head, arms and legs. The names given to joints and parts are a
 * contract, because the clothes functions find them again by paths such as Rig/Body/Shirt. An
 * outfit's clothes come from the same helpers as the figure's own, so they have the same size and
 * place. The front of the figure faces negative z.
 */
#include "content/home/Figure.h"

#include <array>
#include <string>

#include "content/home/FigureClips.h"
#include "content/home/Parts.h"
#include "engine/anim/Animator.h"
#include "engine/render/Primitives.h"

namespace home {
namespace {

namespace P = eng::Primitives;

constexpr glm::vec4 kEye{0.16f, 0.12f, 0.10f, 1};
constexpr glm::vec4 kCheek{1.0f, 0.62f, 0.58f, 1};
constexpr glm::vec4 kShoe{0.30f, 0.22f, 0.20f, 1};

// Joint heights above the rig's origin, before `look.height` scales them. The legs are also kHip
// long, so a shoe's middle ends up one leg radius, 0.085, above the origin whatever the hip
// height.
constexpr float kHip = 0.72f;
constexpr float kShoulder = 1.30f;
constexpr float kNeck = 1.42f;
constexpr float kHeadRadius = kFigureHeadRadius;

// An arm or a leg: a joint at `pivot` with a capsule hanging `length` down from it and a
// ball (hand or shoe) at its end.
constexpr float kArmLength = 0.6f, kArmRadius = 0.065f;
constexpr float kLegRadius = 0.085f;
constexpr std::array<const char*, 2> kArms{"ArmL", "ArmR"};
constexpr std::array<const char*, 2> kLegs{"LegL", "LegR"};

// The cloth of an arm or a leg: a capsule hanging `length` down from its joint.
eng::SceneObject& Sleeve(eng::Transform& joint, float length, float radius, glm::vec4 colour) {
    // The middle lies half the length below the joint, raised by one radius so that the rounded
    // top covers the joint: for an arm -0.3 + 0.065 = -0.235.
    return Part(joint, "Limb", P::Capsule(radius, length), colour, {0, -length * 0.5f + radius, 0});
}

// An arm or a leg: a joint at `pivot` with its sleeve and a ball (hand or shoe) at its end.
void Limb(eng::Transform& rig, const char* name, glm::vec3 pivot, float length, float radius, glm::vec4 sleeve,
          glm::vec4 end) {
    eng::Transform& joint = Pivot(rig, name, pivot).transform();
    Sleeve(joint, length, radius, sleeve);
    // A quarter wider than the sleeve, so it shows around the end, and moved a little to the
    // front: a shoe has radius 0.106 and sits about 0.026 forward.
    Part(joint, "End", P::Sphere(radius * 1.25f, 16, 10), end, {0, -length + radius, -radius * 0.3f});
}

eng::SceneObject& Shirt(eng::Transform& body, glm::vec4 colour) {
    return Part(body, "Shirt", P::Capsule(0.21f, 0.78f, 24, 8), colour, {0, 0.36f, 0});
}

eng::SceneObject& Belt(eng::Transform& body, glm::vec4 colour) {
    return Part(body, "Belt", P::Cylinder(0.2f, 0.12f, 24), colour, {0, 0.04f, 0});
}

void Body(eng::Transform& rig, const FigureLook& look) {
    eng::Transform& body = Pivot(rig, "Body", {0, kHip, 0}).transform();
    if (look.dress) {
        // Pairs of radius and height, from the hem up. The first and last have radius 0, which
        // closes the dress below and above. This branch makes no Shirt and no Belt.
        const std::array<glm::vec2, 6> dress{{{0, -0.02f}, {0.34f, -0.02f}, {0.26f, 0.3f}, {0.2f, 0.56f}, {0.14f, 0.72f}, {0, 0.72f}}};
        Part(body, "Dress", P::Lathe(dress, 32), look.top, {0, 0, 0});
    } else {
        Shirt(body, look.top);
        Belt(body, look.bottom);
    }
}

void Head(eng::Transform& rig, const FigureLook& look) {
    eng::Transform& head = Pivot(rig, "Head", {0, kNeck, 0}).transform();
    const float r = kHeadRadius;
    Part(head, "Neck", P::Cylinder(0.06f, 0.1f, 12), look.skin, {0, 0.02f, 0});
    // Raised by its own radius, so the lowest point rests on the joint and the head turns about
    // the neck.
    Part(head, "Face", P::Sphere(r, 24, 16), look.skin, {0, r, 0});
    // The hair is one object, so an outfit's hat hides or keeps all of it.
    eng::Transform& hair = Pivot(head, "Hair", {}).transform();
    // Larger than the face but shifted up and back, so the face stays bare: the cap reaches
    // forward to 0.22r - 1.08r = -0.86r, the face to -r.
    Part(hair, "Cap", P::Sphere(r * 1.08f, 24, 16), look.hair, {0, r * 1.18f, r * 0.22f});
    if (look.longHair) Part(hair, "Ponytail", P::Capsule(r * 0.45f, r * 2.2f), look.hair, {0, r * 0.6f, r * 0.95f}, {25, 0, 0});
    for (const float side : {-1.0f, 1.0f}) {
        // The factors put eyes and cheeks almost on the face's surface, half sunk in: the eye's
        // middle is about 0.99r from the face's. A change to one factor needs the others adjusted
        // to keep it there.
        Part(head, "Eye", P::Sphere(r * 0.13f, 10, 8), kEye, {side * r * 0.36f, r * 1.05f, -r * 0.92f});
        Part(head, "Cheek", P::Sphere(r * 0.14f, 10, 8), kCheek, {side * r * 0.58f, r * 0.78f, -r * 0.78f});
    }
}

void AddStates(eng::Animator& animator) {
    animator.AddState({.name = "IDLE", .clip = IdleClip(), .loop = true});
    animator.AddState({.name = "TALK", .clip = TalkClip(), .loop = true});
    animator.AddState({.name = "ASKS", .clip = AsksClip(), .loop = true});
    animator.AddState({.name = "READY_CHORES", .clip = ReadyChoresClip(), .loop = true});
    animator.AddState({.name = "CHORES_DONE", .clip = ChoresDoneClip(), .loop = true});
    // Once through, then back to breathing.
    animator.AddState({.name = "DECOR_ROOM", .clip = DecorRoomClip()});
    animator.AddState({.name = "EXCITE", .clip = ExciteClip()});
    // A new state that plays once has to be listed here too, or it gets no transition back to
    // IDLE.
    for (const char* once : {"DECOR_ROOM", "EXCITE"})
        animator.AddTransition({.from = once, .to = "IDLE", .when = eng::AnimatorCondition::ClipEnds(), .fadeSeconds = 0.2f});
}

}  // namespace

eng::SceneObject& BuildFigure(eng::Transform& parent, const char* name, const FigureLook& look, glm::vec3 position) {
    eng::SceneObject& figure = Pivot(parent, name, position);
    eng::Transform& rig = Pivot(figure.transform(), "Rig", {}).transform();
    // The scale sits on the rig and not on the root, so whatever hangs on the root itself keeps
    // the parent's units.
    rig.SetLocalScale(glm::vec3(look.height));
    Body(rig, look);
    Head(rig, look);
    for (const float side : {-1.0f, 1.0f}) {
        // `side > 0` serves as the index, 0 for -1 and 1 for 1, so ArmL hangs at x = -0.27 and
        // ArmR at 0.27.
        Limb(rig, kArms[side > 0], {side * 0.27f, kShoulder, 0}, kArmLength, kArmRadius, look.top, look.skin);
        Limb(rig, kLegs[side > 0], {side * 0.1f, kHip, 0}, kHip, kLegRadius, look.bottom, kShoe);
    }
    AddStates(figure.AddComponent<eng::Animator>());
    return figure;
}

std::vector<eng::SceneObject*> OwnClothes(eng::SceneObject& figure) {
    std::vector<eng::SceneObject*> own;
    // Parts that are not there are left out: a full figure gives seven, one in a dress five, the
    // hair and four limbs. Collect them before PutOnClothes, which adds parts with the same names
    // under the same joints.
    for (const char* path : {"Rig/Body/Shirt", "Rig/Head/Hair", "Rig/Body/Belt", "Rig/ArmL/Limb", "Rig/ArmR/Limb",
                             "Rig/LegL/Limb", "Rig/LegR/Limb"})
        if (eng::SceneObject* part = figure.FindChild(path)) own.push_back(part);
    return own;
}

// Only adds parts and hides none. They coincide with the figure's own, so the caller should show
// one set at a time, using the returned list. A full rig gives six: shirt, belt, two arms and two
// legs; without a body nothing is made.
std::vector<eng::SceneObject*> PutOnClothes(eng::SceneObject& figure, glm::vec4 top, glm::vec4 bottom) {
    std::vector<eng::SceneObject*> made;
    eng::SceneObject* body = figure.FindChild("Rig/Body");
    if (!body) return made;
    made.push_back(&Shirt(body->transform(), top));
    made.push_back(&Belt(body->transform(), bottom));
    for (size_t side = 0; side < 2; ++side) {
        if (eng::SceneObject* arm = figure.FindChild(std::string("Rig/") + kArms[side]))
            made.push_back(&Sleeve(arm->transform(), kArmLength, kArmRadius, top));
        if (eng::SceneObject* leg = figure.FindChild(std::string("Rig/") + kLegs[side]))
            made.push_back(&Sleeve(leg->transform(), kHip, kLegRadius, bottom));
    }
    return made;
}

eng::SceneObject& SpeechSpot(eng::Transform& parent, const FigureLook& look, glm::vec3 at) {
    // The hair's top is at 1.18r + 1.08r = 2.26r above the neck, so 2.4r lies just over it. The
    // height is multiplied in here because the spot hangs on `parent`, not on the scaled rig.
    return Pivot(parent, "SpeechSpot", at + glm::vec3(0, (kNeck + 2.4f * kHeadRadius) * look.height, 0));
}

}  // namespace home
