/*
 * Builds the dog as a tree of joints with primitive solids hung on them, and gives it an Animator
 * whose clips bend those joints. The two halves meet through path strings such as
 * "Model/Body/Head": BuildDog creates objects under those names and the clip helpers key tracks by
 * the same paths, so a joint renamed on one side must be renamed on the other. Each clip starts as
 * a full standing or sitting pose, has some of its tracks replaced, and is then moved into a
 * looping state.
 */
#include "content/chores/DogModel.h"

#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

#include "content/chores/PaintChoreParts.h"
#include "engine/core/Scene.h"
#include "engine/render/Primitives.h"

namespace content {
namespace {

namespace P = eng::Primitives;
using Clip = eng::AnimationClip;
using Keys = std::initializer_list<std::pair<float, glm::vec3>>;

constexpr glm::vec4 kFur{0.78f, 0.55f, 0.3f, 1};
constexpr glm::vec4 kDark{0.35f, 0.22f, 0.12f, 1};
// Tied to kBodyAt and the hips in BuildDog: 0.52 - 0.12 = 0.4, so change them together or the paws
// leave the ground.
constexpr float kHip = 0.4f;  // of the legs' tops above the paws
constexpr glm::vec3 kBodyAt{0, 0.52f, 0};
// The order matters: Walk picks its diagonal pairs by index, and BuildDog matches hips[] to these
// entries.
const char* const kLegs[] = {"Model/Body/LegFL", "Model/Body/LegFR", "Model/Body/LegBL", "Model/Body/LegBR"};

std::vector<eng::RotationKey> Swing(Keys keys) {
    std::vector<eng::RotationKey> out;
    for (const auto& [time, euler] : keys) out.push_back({time, eng::Transform::EulerToQuat(euler)});
    return out;
}

// Every joint the clips key, at rest; a clip then bends what it needs.
Clip Standing(const char* name) {
    Clip clip{name, {}};
    clip.tracks.push_back({.path = "Model/Body", .position = {{0, kBodyAt}}, .rotation = Swing({{0, {0, 0, 0}}})});
    for (const char* joint : {"Model/Body/Head", "Model/Body/Tail", "Model/Body/LegFL", "Model/Body/LegFR", "Model/Body/LegBL", "Model/Body/LegBR"})
        clip.tracks.push_back({.path = joint, .rotation = Swing({{0, {0, 0, 0}}})});
    return clip;
}

// Finds the track for a path, or appends an empty one, so a misspelled path adds a stray track
// instead of failing. The reference points into clip.tracks and may dangle once another track is
// added; use it at once.
eng::TransformTrack& Track(Clip& clip, std::string_view path) {
    for (eng::TransformTrack& t : clip.tracks)
        if (t.path == path) return t;
    return clip.tracks.emplace_back(eng::TransformTrack{.path = std::string(path)});
}

// Haunches down, front legs straight, head up.
Clip Sitting(const char* name) {
    Clip clip = Standing(name);
    Track(clip, "Model/Body").position = {{0, kBodyAt + glm::vec3(0, -0.08f, -0.05f)}};
    // The legs are children of the body and inherit its -32 degree pitch. The front pair's +32
    // cancels it to stand upright; the hind pair's -60 adds up to -92, which lays them forward
    // along the ground.
    Track(clip, "Model/Body").rotation = Swing({{0, {-32, 0, 0}}});
    Track(clip, "Model/Body/LegFL").rotation = Swing({{0, {32, 0, 0}}});
    Track(clip, "Model/Body/LegFR").rotation = Swing({{0, {32, 0, 0}}});
    Track(clip, "Model/Body/LegBL").rotation = Swing({{0, {-60, 0, 0}}});
    Track(clip, "Model/Body/LegBR").rotation = Swing({{0, {-60, 0, 0}}});
    Track(clip, "Model/Body/Head").rotation = Swing({{0, {20, 0, 0}}});
    return clip;
}

// One period is a full swing there and back. The first and last keys are equal, so the tail
// repeats without a jump.
void Wag(Clip& clip, float period, float degrees) {
    Track(clip, "Model/Body/Tail").rotation =
        Swing({{0, {0, -degrees, 0}}, {0.5f * period, {0, degrees, 0}}, {period, {0, -degrees, 0}}});
}

void AddState(eng::Animator& animator, Clip clip, bool loop) {
    // Copied first, because the clip is moved from on the next line.
    const std::string name = clip.name;
    animator.AddState({.name = name, .clip = std::make_shared<const Clip>(std::move(clip)), .loop = loop});
}

void AddClips(eng::Animator& animator) {
    Clip walk = Standing("Walk");
    constexpr float kStride = 0.6f;
    for (int i = 0; i < 4; ++i) {
        const float s = (i == 0 || i == 3) ? 28.0f : -28.0f;  // diagonal pairs swing together
        Track(walk, kLegs[i]).rotation = Swing({{0, {s, 0, 0}}, {0.5f * kStride, {-s, 0, 0}}, {kStride, {s, 0, 0}}});
    }
    Wag(walk, kStride, 15.0f);
    // Two bobs per stride: the body is 0.02 up at 0.15 s and 0.45 s, when the legs pass through
    // upright, and back down when they are spread widest.
    Track(walk, "Model/Body").position = {{0, kBodyAt}, {0.25f * kStride, kBodyAt + glm::vec3(0, 0.02f, 0)},
                                   {0.5f * kStride, kBodyAt}, {0.75f * kStride, kBodyAt + glm::vec3(0, 0.02f, 0)},
                                   {kStride, kBodyAt}};
    AddState(animator, std::move(walk), true);

    Clip idle = Sitting("idlesit");
    Track(idle, "Model/Body/Head").rotation = Swing({{0, {20, -15, 0}}, {1.5f, {20, 15, 0}}, {3.0f, {20, -15, 0}}});
    Wag(idle, 1.2f, 10.0f);
    AddState(animator, std::move(idle), true);

    Clip sit = Sitting("sit");
    Wag(sit, 0.6f, 20.0f);
    AddState(animator, std::move(sit), true);
    // The same pose as "sit" with no wag: every track has a single key, so the dog holds still.
    AddState(animator, Sitting("Sitting"), true);

    Clip excited = Sitting("excited");
    Wag(excited, 0.25f, 35.0f);
    Track(excited, "Model/Body/Head").rotation = Swing({{0, {10, 0, 0}}, {0.2f, {28, 0, 0}}, {0.4f, {10, 0, 0}}});
    AddState(animator, std::move(excited), true);

    Clip eat = Standing("eat");
    Track(eat, "Model/Body/Head").rotation = Swing({{0, {38, 0, 0}}, {0.3f, {48, 0, 0}}, {0.6f, {38, 0, 0}}});
    Wag(eat, 0.5f, 20.0f);
    AddState(animator, std::move(eat), true);
}

}  // namespace

Dog BuildDog(eng::SceneObject& dog, float scale) {
    eng::Scene& scene = dog.scene();
    auto& model = scene.CreateObject("Model", &dog.transform());
    // The scale sits on Model, so the body positions keyed in the clips stay in unscaled units and
    // dog's own transform is left to the caller.
    model.transform().SetLocalScale(glm::vec3(scale));
    auto& body = scene.CreateObject("Body", &model.transform());
    body.transform().SetLocalPosition(kBodyAt);
    AddSolid(body, "Trunk", P::Capsule(0.17f, 0.75f, 16, 6), kFur, {0, 0, 0}, {90, 0, 0});

    auto& head = scene.CreateObject("Head", &body.transform());
    head.transform().SetLocalPosition({0, 0.16f, 0.34f});
    AddSolid(head, "Skull", P::Sphere(0.15f, 16, 10), kFur, {0, 0.08f, 0.05f});
    AddSolid(head, "Snout", P::Box({0.12f, 0.1f, 0.16f}), {0.9f, 0.75f, 0.55f, 1}, {0, 0.03f, 0.19f});
    AddSolid(head, "Nose", P::Sphere(0.03f, 10, 6), {0.08f, 0.06f, 0.05f, 1}, {0, 0.07f, 0.27f});
    for (float x : {-0.06f, 0.06f}) AddSolid(head, "Eye", P::Sphere(0.022f, 10, 6), {0.05f, 0.05f, 0.05f, 1}, {x, 0.13f, 0.17f});
    for (float x : {-0.12f, 0.12f}) AddSolid(head, "Ear", P::Box({0.05f, 0.16f, 0.09f}), kDark, {x, 0.07f, 0.02f}, {0, 0, x > 0 ? -15.0f : 15.0f});
    auto& collar = scene.CreateObject("Collar", &head.transform());
    AddSolid(collar, "Band", P::Torus(0.1f, 0.02f, 16, 6), {0.85f, 0.1f, 0.15f, 1}, {0, 0, 0}, {70, 0, 0});

    auto& tail = scene.CreateObject("Tail", &body.transform());
    tail.transform().SetLocalPosition({0, 0.1f, -0.36f});
    AddSolid(tail, "Brush", P::Capsule(0.035f, 0.26f, 8, 3), kDark, {0, 0.08f, -0.07f}, {-35, 0, 0});

    const glm::vec3 hips[] = {{-0.1f, -0.12f, 0.25f}, {0.1f, -0.12f, 0.25f}, {-0.1f, -0.12f, -0.25f}, {0.1f, -0.12f, -0.25f}};
    for (int i = 0; i < 4; ++i) {
        // The object's name is the last part of its path: "Model/Body/LegFL" gives "LegFL".
        auto& leg = scene.CreateObject(std::string(kLegs[i]).substr(std::string_view(kLegs[i]).rfind('/') + 1), &body.transform());
        leg.transform().SetLocalPosition(hips[i]);
        // Hung below the joint, its centre at -0.16, so that the leg swings from the hip and not
        // about its own middle.
        AddSolid(leg, "Shin", P::Capsule(0.045f, kHip, 8, 3), kFur, {0, -0.5f * kHip + 0.04f, 0});
    }
    // On dog itself, because the clip paths start at its child "Model".
    auto& animator = dog.AddComponent<eng::Animator>();
    AddClips(animator);
    return {&animator, &collar};
}

}  // namespace content
