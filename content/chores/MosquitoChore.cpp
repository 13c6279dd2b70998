// The mosquito set. The mosquitoes fly in a plane just in front of the wall; the "MosquitoHitZone"
// box covers the air they fly in (a tap there swings too), and the racket's trigger is its head,
// which the swing sweeps through that plane.
#include "content/chores/MosquitoChore.h"

#include "content/chores/PaintChoreParts.h"
#include "content/sounds/SoundLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "game/chores/mosquito/Mosquito.h"
#include "game/chores/mosquito/MosquitoHitChore.h"
#include "game/chores/mosquito/RacketLogic.h"

namespace content {
namespace {

constexpr int kMosquitoes = 8;
// The wall's front face. The camera looks along +z, so a smaller z is nearer the player and
// scenery is set out by subtracting from this.
constexpr float kWallZ = 0.25f;
// Per mosquito, not for the swarm: eight at 0.08 add up to 0.64 when all sound together.
constexpr float kBuzzVolume = 0.08f;

// In the mosquito's own units (it flies at scale 0.0323): a body about two and a half long,
// facing -x.
void MosquitoModel(eng::SceneObject& m) {
    const glm::vec4 body{0.2f, 0.18f, 0.16f, 1}, wing{0.85f, 0.9f, 0.95f, 1};
    AddSolid(m, "Body", eng::Primitives::Capsule(0.35f, 2.0f, 10, 4), body, {0.4f, 0, 0}, {0, 0, 90});
    AddSolid(m, "Head", eng::Primitives::Sphere(0.4f, 10, 8), body, {-0.9f, 0.15f, 0});
    AddSolid(m, "Sting", eng::Primitives::Cylinder(0.06f, 1.0f, 6), body, {-1.6f, 0.0f, 0}, {0, 0, 70});
    // Both wings sit on the -z side at different depths, so where they overlap their front faces
    // (z -0.125 and -0.145) do not coincide and flicker.
    AddSolid(m, "WingL", eng::Primitives::Box({0.7f, 1.4f, 0.05f}), wing, {0.2f, 0.9f, -0.1f}, {0, 0, -25});
    AddSolid(m, "WingR", eng::Primitives::Box({0.7f, 1.3f, 0.05f}), wing, {0.6f, 0.8f, -0.12f}, {0, 0, -45});
    // The legs fan out: x -0.2, 0.3 and 0.8 with tilts of -20, 0 and 20 degrees.
    for (int leg = 0; leg < 3; ++leg)
        AddSolid(m, "Leg", eng::Primitives::Box({0.06f, 1.2f, 0.06f}), body, {-0.2f + 0.5f * static_cast<float>(leg), -0.7f, 0},
                 {0, 0, -20.0f + 20.0f * static_cast<float>(leg)});
}

// The racket: a handle with an oval head strung with a mesh, pivot at the grip's end.
eng::SceneObject& Racket(eng::SceneObject& parent) {
    // The parts stack up along y from the pivot: the grip fills 0 to 0.12, the neck 0.12 to 0.17,
    // and the head is centred at 0.257. Moving one means moving those above it, and the trigger
    // too.
    eng::SceneObject& racket = parent.scene().CreateObject("Racket", &parent.transform());
    const glm::vec4 frame{0.95f, 0.45f, 0.1f, 1}, grip{0.15f, 0.15f, 0.18f, 1};
    AddSolid(racket, "Grip", eng::Primitives::Cylinder(0.018f, 0.12f, 10), grip, {0, 0.06f, 0});
    AddSolid(racket, "Neck", eng::Primitives::Cylinder(0.01f, 0.05f, 8), frame, {0, 0.145f, 0});
    eng::SceneObject& head = parent.scene().CreateObject("Head", &racket.transform());
    head.transform().SetLocalPosition({0, 0.257f, 0});
    // Squeezes the round frame and strings into an oval. The head is its own object so that the
    // handle and the trigger keep their proportions.
    head.transform().SetLocalScale({0.85f, 1.0f, 1.0f});
    AddSolid(head, "Frame", eng::Primitives::Torus(0.095f, 0.009f, 32, 6), frame, {0, 0, 0}, {90, 0, 0});
    eng::MeshRenderer& mesh = AddSolid(head, "Mesh", eng::Primitives::Cylinder(0.09f, 0.002f, 24), {0.8f, 0.85f, 0.9f, 0.45f},
                                       {0, 0, 0}, {90, 0, 0});
    // The strings' colour has an alpha of 0.45; the material must blend for the wall and
    // mosquitoes to show through.
    mesh.material()->transparent = true;
    // Sits on the racket itself, the object that later gets RacketLogic, so Head's squeeze does
    // not apply. Its centre repeats Head's 0.257 and must change with it; its 0.17 by 0.2 roughly
    // matches the oval.
    auto& trigger = racket.AddComponent<eng::BoxCollider>();
    trigger.SetTrigger(true);
    trigger.SetCenter({0, 0.257f, 0});
    trigger.SetSize({0.17f, 0.2f, 0.05f});
    return racket;
}

// Builds a one-shot puff: with the rate at zero and looping off, the single burst at time 0
// supplies all `count` particles. `speed` is the fastest start speed and the slowest is 0.3 of it,
// so 0.8 gives 0.24 to 0.8.
eng::SceneObject& Spark(eng::SceneObject& parent, glm::vec4 a, glm::vec4 b, int count, float speed) {
    eng::SceneObject& o = parent.scene().CreateObject("Spark", &parent.transform());
    auto& p = o.AddComponent<eng::ParticleSystem>();
    p.looping = false;
    p.duration = 0.2f;
    p.rateOverTime = 0.0f;
    p.bursts = {{0.0f, count}};
    p.shape = eng::ParticleShape::Sphere;
    p.radius = 0.01f;
    p.startSpeed = {0.3f * speed, speed};
    p.startLifetime = {0.15f, 0.35f};
    p.startSize = {0.01f, 0.03f};
    p.startColor = {a, b};
    p.additive = true;
    return o;
}
eng::SceneObject& BlueSpark(eng::SceneObject& parent) { return Spark(parent, {0.5f, 0.8f, 1, 1}, {1, 1, 1, 1}, 24, 0.8f); }
eng::SceneObject& YellowSpark(eng::SceneObject& parent) { return Spark(parent, {1, 0.9f, 0.3f, 1}, {1, 0.6f, 0.1f, 1}, 20, 0.7f); }
eng::SceneObject& Flash(eng::SceneObject& parent) { return Spark(parent, {1, 1, 1, 1}, {0.7f, 0.9f, 1, 1}, 12, 0.3f); }

}  // namespace

// Builds the set under an inactive chore object, then hands the chore its view and camera spot,
// each mosquito its sound, and the racket logic its chore and effects.
void BuildMosquitoChore(eng::SceneObject& root) {
    eng::Scene& scene = root.scene();
    auto& choreObj = scene.CreateObject("Chore", &root.transform());
    choreObj.SetActive(false);  // nothing runs before StartGame
    auto& chore = choreObj.AddComponent<MosquitoHitChore>();
    auto& view = scene.CreateObject("View", &choreObj.transform());
    chore.view = &view;

    // The wall by the bed: wallpaper, a skirting board, a framed picture and a glowing lamp.
    AddSolid(view, "Wall", eng::Primitives::Box({5.0f, 4.0f, 0.1f}), {0.66f, 0.74f, 0.6f, 1}, {0, 1.6f, kWallZ + 0.05f});
    // Nine stripes, from x -2 to 2 in steps of 0.5. Each is 0.01 thick and centred 0.005 before
    // the wall, so its back touches the wall and its front stands clear of it.
    for (int s = -4; s <= 4; ++s)
        AddSolid(view, "Stripe", eng::Primitives::Box({0.1f, 4.0f, 0.01f}), {0.6f, 0.68f, 0.54f, 1},
                 {0.5f * static_cast<float>(s), 1.6f, kWallZ - 0.005f});
    AddSolid(view, "Skirting", eng::Primitives::Box({5.0f, 0.15f, 0.04f}), {0.95f, 0.95f, 0.92f, 1}, {0, 0.6f, kWallZ - 0.02f});
    AddSolid(view, "PictureFrame", eng::Primitives::Box({0.5f, 0.38f, 0.03f}), {0.5f, 0.32f, 0.18f, 1}, {-0.45f, 2.35f, kWallZ - 0.02f});
    // The picture's back meets the frame's front at z 0.215; any deeper and the frame would
    // swallow it.
    AddSolid(view, "Picture", eng::Primitives::Box({0.42f, 0.3f, 0.01f}), {0.45f, 0.7f, 0.9f, 1}, {-0.45f, 2.35f, kWallZ - 0.04f});
    AddSolid(view, "LampShade", eng::Primitives::Cylinder(0.16f, 0.2f, 20), {1.0f, 0.93f, 0.6f, 1}, {0.55f, 2.3f, kWallZ - 0.2f});
    AddSolid(view, "LampArm", eng::Primitives::Box({0.03f, 0.2f, 0.03f}), {0.3f, 0.3f, 0.32f, 1}, {0.55f, 2.48f, kWallZ - 0.1f});

    // The air the mosquitoes fly in: taps there swing the racket too.
    auto& zone = scene.CreateObject("HitZone", &view.transform());
    zone.SetTag("MosquitoHitZone");
    // Spans x -0.8 to 0.8 and y 1.15 to 2.05, below the picture and the lamp, whose lowest edges
    // are at 2.16 and 2.2.
    zone.transform().SetLocalPosition({0, 1.6f, 0.08f});
    zone.AddComponent<eng::BoxCollider>().SetSize({1.6f, 0.9f, 0.02f});

    // Looked up once; all the mosquitoes' sources are given the same clip.
    const auto buzz = sounds::FindSound("mosquitoBuzz");
    for (int i = 0; i < kMosquitoes; ++i) {
        auto& m = scene.CreateObject("Mosquito", &view.transform());
        m.SetTag("Mosquito");
        // Scales the collider along with the model: the radius of 2.2 below becomes about 0.07 in
        // the view, so changing kSize also changes how near a tap must land.
        m.transform().SetLocalScale(glm::vec3(Mosquito::kSize));
        MosquitoModel(m);
        m.AddComponent<eng::SphereCollider>().SetRadius(2.2f);  // a fingertip's reach around the body
        auto& source = m.AddComponent<eng::AudioSource>();
        source.SetClip(buzz);
        source.SetLoop(true);
        source.SetVolume(kBuzzVolume);
        // Keeps the loops from starting by themselves when the chore is switched on; the source
        // goes to Mosquito instead.
        source.SetPlayOnAwake(false);
        m.AddComponent<Mosquito>().mySound = &source;
    }

    auto& racket = Racket(view);
    // Uses RacketLogic's own parked spot, so the starting place follows that constant if it
    // changes.
    racket.transform().SetLocalPosition({RacketLogic::kParked.x, RacketLogic::kParked.y, 0.0f});
    auto& logic = racket.AddComponent<RacketLogic>();
    logic.myChore = &chore;
    // These are functions, not objects: no spark exists in the scene until one is called with a
    // parent.
    logic.KillEffectTemplates = {BlueSpark, YellowSpark, Flash};

    // The spot and its target share x and y, so the view is level and square to the wall.
    chore.camSpot = &AddCamSpot(choreObj, {0.0f, 1.55f, -3.6f}, {0.0f, 1.55f, 0.0f});
    chore.MyCamAndLightProperties.dirEuler = {30, 10, 0};
}

}  // namespace content
