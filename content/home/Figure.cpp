#include "content/home/Figure.h"

#include <array>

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

constexpr float kHip = 0.72f;
constexpr float kShoulder = 1.30f;
constexpr float kNeck = 1.42f;
constexpr float kHeadRadius = 0.19f;

// An arm or a leg: a joint at `pivot` with a capsule hanging `length` down from it and a
// ball (hand or shoe) at its end.
void Limb(eng::Transform& rig, const char* name, glm::vec3 pivot, float length, float radius, glm::vec4 sleeve,
          glm::vec4 end) {
    eng::Transform& joint = Pivot(rig, name, pivot).transform();
    Part(joint, "Limb", P::Capsule(radius, length), sleeve, {0, -length * 0.5f + radius, 0});
    Part(joint, "End", P::Sphere(radius * 1.25f, 16, 10), end, {0, -length + radius, -radius * 0.3f});
}

void Body(eng::Transform& rig, const FigureLook& look) {
    eng::Transform& body = Pivot(rig, "Body", {0, kHip, 0}).transform();
    if (look.dress) {
        const std::array<glm::vec2, 6> dress{{{0, -0.02f}, {0.34f, -0.02f}, {0.26f, 0.3f}, {0.2f, 0.56f}, {0.14f, 0.72f}, {0, 0.72f}}};
        Part(body, "Dress", P::Lathe(dress, 32), look.top, {0, 0, 0});
    } else {
        Part(body, "Shirt", P::Capsule(0.21f, 0.78f, 24, 8), look.top, {0, 0.36f, 0});
        Part(body, "Belt", P::Cylinder(0.2f, 0.12f, 24), look.bottom, {0, 0.04f, 0});
    }
}

void Head(eng::Transform& rig, const FigureLook& look) {
    eng::Transform& head = Pivot(rig, "Head", {0, kNeck, 0}).transform();
    const float r = kHeadRadius;
    Part(head, "Neck", P::Cylinder(0.06f, 0.1f, 12), look.skin, {0, 0.02f, 0});
    Part(head, "Face", P::Sphere(r, 24, 16), look.skin, {0, r, 0});
    Part(head, "Hair", P::Sphere(r * 1.08f, 24, 16), look.hair, {0, r * 1.18f, r * 0.22f});
    if (look.longHair) Part(head, "Ponytail", P::Capsule(r * 0.45f, r * 2.2f), look.hair, {0, r * 0.6f, r * 0.95f}, {25, 0, 0});
    for (const float side : {-1.0f, 1.0f}) {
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
    for (const char* once : {"DECOR_ROOM", "EXCITE"})
        animator.AddTransition({.from = once, .to = "IDLE", .when = eng::AnimatorCondition::ClipEnds(), .fadeSeconds = 0.2f});
}

}  // namespace

eng::SceneObject& BuildFigure(eng::Transform& parent, const char* name, const FigureLook& look, glm::vec3 position) {
    eng::SceneObject& figure = Pivot(parent, name, position);
    eng::Transform& rig = Pivot(figure.transform(), "Rig", {}).transform();
    rig.SetLocalScale(glm::vec3(look.height));
    Body(rig, look);
    Head(rig, look);
    for (const float side : {-1.0f, 1.0f}) {
        Limb(rig, side < 0 ? "ArmL" : "ArmR", {side * 0.27f, kShoulder, 0}, 0.6f, 0.065f, look.top, look.skin);
        Limb(rig, side < 0 ? "LegL" : "LegR", {side * 0.1f, kHip, 0}, kHip, 0.085f, look.bottom, kShoe);
    }
    AddStates(figure.AddComponent<eng::Animator>());
    return figure;
}

eng::SceneObject& SpeechSpot(eng::Transform& parent, const FigureLook& look, glm::vec3 at) {
    return Pivot(parent, "SpeechSpot", at + glm::vec3(0, (kNeck + 2.4f * kHeadRadius) * look.height, 0));
}

}  // namespace home
