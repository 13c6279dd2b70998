// The sock matching set. Every item is a small model lying flat on the floor at scale 5, with a
// flat glow ring as its first child and a box collider the finger presses; its partner is the
// same model built again by the game (SockGameManager::makePartner). Six pairs per layout: the
// first play holds its last pair back, and five of six is past the move-on mark.
#include "content/chores/SockChores.h"

#include <array>
#include <string>

#include "content/chores/PaintChoreParts.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "game/chores/socks/SockGameManager.h"
#include "game/chores/socks/matchSocksSys.h"
#include "game/effects/PumpMe.h"

namespace content {
namespace {

constexpr int kPairs = 6;
constexpr const char* kLayoutNames[SockGameManager::kLayoutCount] = {"Sock", "Glove", "Shoe"};
constexpr glm::vec3 kCircleAt{0.0f, 0.0f, 0.6f};
constexpr glm::vec3 kBasketAt{-1.85f, 0.0f, 1.55f};

// One colour per pair and a second for its stripes, toe or cuff.
constexpr std::array<glm::vec4, kPairs> kMain = {{{0.86f, 0.2f, 0.22f, 1},
                                                  {0.2f, 0.42f, 0.86f, 1},
                                                  {0.25f, 0.7f, 0.3f, 1},
                                                  {0.98f, 0.8f, 0.15f, 1},
                                                  {0.6f, 0.3f, 0.78f, 1},
                                                  {0.98f, 0.55f, 0.15f, 1}}};
constexpr std::array<glm::vec4, kPairs> kTrim = {{{1, 1, 1, 1},
                                                  {0.98f, 0.8f, 0.15f, 1},
                                                  {0.95f, 0.95f, 0.9f, 1},
                                                  {0.2f, 0.42f, 0.86f, 1},
                                                  {0.3f, 0.9f, 0.85f, 1},
                                                  {0.35f, 0.2f, 0.12f, 1}}};

struct Part {
    glm::vec3 at, size;
    bool trim;
};

// The models in their own units (the item is at scale 5), lying flat, toes toward -z, the odd
// part toward +x so that a mirrored copy is the other hand or foot.
void Sock(eng::SceneObject& item, int pair) {
    const Part parts[] = {{{0, 0.006f, 0.025f}, {0.036f, 0.012f, 0.075f}, false},   // leg
                          {{0.018f, 0.006f, -0.025f}, {0.072f, 0.012f, 0.034f}, false},  // foot
                          {{0, 0.0125f, 0.058f}, {0.037f, 0.002f, 0.012f}, true},     // cuff
                          {{0.05f, 0.0125f, -0.025f}, {0.016f, 0.002f, 0.035f}, true},  // toe
                          {{0, 0.0125f, 0.03f + 0.012f * static_cast<float>(pair % 3)}, {0.037f, 0.002f, 0.006f}, true}};
    for (const Part& p : parts)
        AddSolid(item, "Part", eng::Primitives::Box(p.size), p.trim ? kTrim[pair] : kMain[pair], p.at);
}

void Glove(eng::SceneObject& item, int pair) {
    AddSolid(item, "Palm", eng::Primitives::Box({0.05f, 0.014f, 0.05f}), kMain[pair], {0, 0.007f, 0});
    AddSolid(item, "Cuff", eng::Primitives::Box({0.054f, 0.016f, 0.02f}), kTrim[pair], {0, 0.008f, 0.034f});
    for (int f = 0; f < 4; ++f)
        AddSolid(item, "Finger", eng::Primitives::Box({0.011f, 0.012f, 0.036f}), kMain[pair],
                 {-0.019f + 0.0127f * static_cast<float>(f), 0.006f, -0.043f});
    AddSolid(item, "Thumb", eng::Primitives::Box({0.012f, 0.012f, 0.03f}), kMain[pair], {0.034f, 0.006f, -0.008f},
             {0, 35, 0});
}

void Shoe(eng::SceneObject& item, int pair) {
    AddSolid(item, "Sole", eng::Primitives::Box({0.04f, 0.008f, 0.1f}), {0.2f, 0.18f, 0.17f, 1}, {0.004f, 0.004f, 0});
    AddSolid(item, "Upper", eng::Primitives::Box({0.036f, 0.02f, 0.07f}), kMain[pair], {0.003f, 0.016f, 0.01f});
    AddSolid(item, "Toe", eng::Primitives::Sphere(0.021f, 16, 10), kMain[pair], {0.008f, 0.012f, -0.032f});
    AddSolid(item, "Laces", eng::Primitives::Box({0.014f, 0.002f, 0.04f}), kTrim[pair], {0.003f, 0.027f, 0.0f});
}

void (*const kModels[SockGameManager::kLayoutCount])(eng::SceneObject&, int) = {Sock, Glove, Shoe};

SockController& BuildItem(eng::SceneObject& parent, int layout, int pair) {
    eng::Scene& scene = parent.scene();
    eng::SceneObject& item = scene.CreateObject(kLayoutNames[layout] + std::to_string(pair), &parent.transform());
    item.transform().SetLocalScale(glm::vec3(SockController::kRestScale));
    // The glow ring first: the controller finds it as the first child.
    eng::SceneObject& ring = scene.CreateObject("Glow", &item.transform());
    ring.AddComponent<eng::MeshRenderer>(eng::Primitives::Torus(0.07f, 0.007f, 32, 6),
                                         eng::Material::Make(SockController::kHeldGlow));
    ring.SetActive(false);
    eng::SceneObject& model = scene.CreateObject("Model", &item.transform());
    kModels[layout](model, pair);
    auto& box = item.AddComponent<eng::BoxCollider>();
    box.SetSize({0.12f, 0.04f, 0.13f});  // a little more than the model: a fingertip is broad
    box.SetCenter({0.01f, 0.02f, 0.0f});
    auto& sock = item.AddComponent<SockController>();
    sock.GlowEffect = &ring;
    sock.model = &model;
    return sock;
}

// The game's partners: the same model, its name read back from the item's.
SockController& MakePartner(const SockController& item, eng::SceneObject& parent) {
    const std::string& name = item.sceneObject().name();
    int layout = 0;
    for (int l = 0; l < SockGameManager::kLayoutCount; ++l)
        if (name.starts_with(kLayoutNames[l])) layout = l;
    const int pair = name.empty() ? 0 : (name.back() - '0') % kPairs;
    SockController& copy = BuildItem(parent, layout, pair);
    if (item.GetComponent<PumpMe>()) copy.sceneObject().AddComponent<PumpMe>().SetEnabled(false);
    return copy;
}

// A pointing hand, its fingertip at the origin and the palm trailing toward the viewer.
eng::SceneObject& Hand(eng::SceneObject& parent) {
    eng::Scene& scene = parent.scene();
    eng::SceneObject& hand = scene.CreateObject("Hand", &parent.transform());
    const glm::vec4 skin{0.98f, 0.8f, 0.66f, 1};
    AddSolid(hand, "Finger", eng::Primitives::Capsule(0.05f, 0.36f, 12, 4), skin, {0, 0.05f, 0.16f}, {90, 0, 0});
    AddSolid(hand, "Palm", eng::Primitives::Box({0.3f, 0.1f, 0.3f}), skin, {0.04f, 0.06f, 0.46f});
    AddSolid(hand, "Thumb", eng::Primitives::Capsule(0.045f, 0.2f, 12, 4), skin, {-0.13f, 0.06f, 0.36f},
             {90, -40, 0});
    AddSolid(hand, "Sleeve", eng::Primitives::Box({0.34f, 0.12f, 0.2f}), {0.3f, 0.5f, 0.85f, 1}, {0.04f, 0.07f, 0.7f});
    hand.SetActive(false);
    return hand;
}

eng::ParticleSystem& Confetti(eng::SceneObject& parent) {
    eng::SceneObject& o = parent.scene().CreateObject("Confetti", &parent.transform());
    o.transform().SetLocalPosition(kCircleAt + glm::vec3(0, 0.2f, 0));
    o.transform().SetLocalEulerAngles({-90, 0, 0});  // up, toward the camera
    auto& c = o.AddComponent<eng::ParticleSystem>();
    c.playOnAwake = false;
    c.looping = false;
    c.duration = 0.5f;
    c.rateOverTime = 0.0f;
    c.bursts = {{0.0f, 40}};
    c.angle = 50.0f;
    c.radius = 0.2f;
    c.startSpeed = {2.0f, 4.0f};
    c.startLifetime = {0.6f, 1.0f};
    c.startSize = {0.06f, 0.12f};
    c.startColor = {{1.0f, 0.3f, 0.5f, 1}, {0.3f, 0.8f, 1.0f, 1}};
    c.gravityModifier = 0.5f;
    return c;
}

}  // namespace

void BuildSockChore(eng::SceneObject& root) {
    eng::Scene& scene = root.scene();
    auto& choreObj = scene.CreateObject("Chore", &root.transform());
    choreObj.SetActive(false);  // nothing runs before StartGame
    auto& chore = choreObj.AddComponent<matchSocksSys>();
    auto& view = scene.CreateObject("View", &choreObj.transform());
    chore.view = &view;

    // The bedroom floor: boards, and a rug under the scattered laundry.
    AddSolid(view, "Floor", eng::Primitives::Box({9.0f, 0.1f, 14.0f}), {0.72f, 0.55f, 0.38f, 1}, {0, -0.06f, -1.0f});
    for (int b = -4; b <= 4; ++b)
        AddSolid(view, "Board", eng::Primitives::Box({0.02f, 0.01f, 14.0f}), {0.55f, 0.4f, 0.27f, 1},
                 {static_cast<float>(b), -0.005f, -1.0f});
    AddSolid(view, "Rug", eng::Primitives::Box({4.4f, 0.012f, 3.6f}), {0.55f, 0.68f, 0.78f, 1}, {0, 0.0f, -2.2f});
    AddSolid(view, "CircleMat", eng::Primitives::Cylinder(0.62f, 0.01f, 40), {0.78f, 0.9f, 1.0f, 1},
             kCircleAt + glm::vec3(0, 0.006f, 0));
    AddSolid(view, "CircleRing", eng::Primitives::Torus(0.62f, 0.04f, 48, 8), {0.2f, 0.55f, 0.95f, 1},
             kCircleAt + glm::vec3(0, 0.02f, 0));
    AddSolid(view, "Basket", eng::Primitives::Cylinder(0.5f, 0.3f, 32), {0.78f, 0.6f, 0.35f, 1},
             kBasketAt + glm::vec3(0, 0.15f, 0));
    AddSolid(view, "BasketRim", eng::Primitives::Torus(0.5f, 0.05f, 40, 8), {0.55f, 0.38f, 0.2f, 1},
             kBasketAt + glm::vec3(0, 0.31f, 0));
    AddSolid(view, "BasketInside", eng::Primitives::Cylinder(0.44f, 0.01f, 32), {0.45f, 0.3f, 0.16f, 1},
             kBasketAt + glm::vec3(0, 0.31f, 0));

    auto& gameObj = scene.CreateObject("SockGame", &view.transform());
    auto& game = gameObj.AddComponent<SockGameManager>();
    game.chore = &chore;
    game.makePartner = MakePartner;
    auto& circle = scene.CreateObject("Circle", &gameObj.transform());
    circle.transform().SetLocalPosition(kCircleAt);
    game.circle = &circle;
    auto& basket = scene.CreateObject("Collect", &gameObj.transform());
    basket.transform().SetLocalPosition(kBasketAt + glm::vec3(0, 0.25f, 0));
    game.collect = &basket;
    game.confetii = &Confetti(gameObj);
    auto& overlay = scene.CreateObject("TutorialOverlay", &gameObj.transform());
    overlay.SetActive(false);
    game.HandTutorial = &Hand(overlay);

    for (int layout = 0; layout < SockGameManager::kLayoutCount; ++layout) {
        auto& list = layout == 0 ? game.allSocks : layout == 1 ? game.allGloves : game.allShoes;
        for (int pair = 0; pair < kPairs; ++pair) list.push_back(&BuildItem(gameObj, layout, pair));
    }
    // The tutorial pair is the first sock and the partner the game makes for it.
    SockController& first = *game.allSocks.front();
    first.sceneObject().AddComponent<PumpMe>().SetEnabled(false);
    game.ts1 = &first;
    for (const auto& list : {&game.allSocks, &game.allGloves, &game.allShoes})
        for (const auto& item : *list) item->sceneObject().SetActive(false);

    chore.camSpot = &AddCamSpot(choreObj, {0.0f, 13.0f, 1.4f}, {0.0f, 0.0f, -1.2f});
    chore.MyCamAndLightProperties.dirEuler = {70, 20, 0};
}

}  // namespace content
