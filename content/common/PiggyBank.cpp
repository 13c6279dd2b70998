/*
 * Builds the piggy bank out of tinted basic sprites and registers the flying coin. The rays and
 * the pig are siblings under one spot, each with its own Animator, so the jiggle does not distort
 * the rays. Both clips are made in code and address the object that carries the animator, through
 * an empty track path.
 */
#include "content/common/PiggyBank.h"

#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "content/hud/HudWidgets.h"
#include "content/xp/XPIcons.h"
#include "engine/anim/AnimationClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "game/economy/CoinAnim.h"

namespace {

using hud::Element;
using hud::Tinted;

constexpr glm::vec4 kInk{0.22f, 0.16f, 0.30f, 1.0f};
constexpr glm::vec4 kPink{1.0f, 0.62f, 0.72f, 1.0f};
constexpr glm::vec4 kDeepPink{0.90f, 0.42f, 0.55f, 1.0f};
constexpr glm::vec4 kRays{1.0f, 0.85f, 0.35f, 0.9f};

std::shared_ptr<const eng::AnimationClip> PiggyClip() {
    eng::AnimationClip clip{"PiggyAnim", {}};
    // Squash, stretch, rest: each pose widens one axis as it narrows the other, so the pig seems
    // to keep its bulk (1.18 x 0.86 and 0.92 x 1.1 both come to about 1.01).
    clip.tracks.push_back({"", {}, {}, {{0.0f, glm::vec3(1.0f)}, {0.08f, {1.18f, 0.86f, 1.0f}}, {0.2f, {0.92f, 1.1f, 1.0f}},
                                        {0.32f, glm::vec3(1.0f)}}});
    return std::make_shared<const eng::AnimationClip>(std::move(clip));
}

std::shared_ptr<const eng::AnimationClip> RaysClip() {
    eng::AnimationClip clip{"Rays", {}};
    const auto turn = [](float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); };
    // One turn in six seconds. The keys lie at most 120 degrees apart because between two
    // quaternions the shorter arc is the natural path, and a single step from 0 to 359.9 would
    // hardly move. The last key stops 0.1 degrees short of the first, too little to see when the
    // loop restarts.
    clip.tracks.push_back({"", {}, {{0.0f, turn(0)}, {2.0f, turn(120)}, {4.0f, turn(240)}, {6.0f, turn(359.9f)}},
                           {{0.0f, glm::vec3(0.6f)}, {0.25f, glm::vec3(1.0f)}}});
    return std::make_shared<const eng::AnimationClip>(std::move(clip));
}

// A round pink piggy bank with a coin slot; the flying coins land on its back.
}  // namespace

PiggyBank BuildPiggyBank(eng::SceneObject& parent, glm::vec2 at) {
    eng::SceneObject& spot = Element("PiggyBank", parent, {0.5f, 0.5f}, at, {320, 320});
    eng::SceneObject& rays = Tinted(spot, "Rays", {0, 0}, {520, 520}, xp::LightRays(), kRays).sceneObject();
    // Zero scale keeps the rays out of sight until the clip, which starts at 0.6, drives the
    // scale.
    rays.transform().SetLocalScale(glm::vec3(0.0f));
    auto& raysAnim = rays.AddComponent<eng::Animator>();
    raysAnim.AddState({.name = "Rays", .clip = RaysClip(), .loop = true});

    eng::SceneObject& piggy = Element("Piggy", spot, {0.5f, 0.5f}, {0, 0}, {320, 320});
    // Drawn in order of creation: the far ear and the legs come before the body so that it
    // overlaps them, the face and the slot after it so that they lie on top.
    Tinted(piggy, "EarBack", {-60, 95}, {80, 80}, eng::Sprites::Heart(), kDeepPink);
    Tinted(piggy, "Leg1", {-70, -95}, {60, 70}, eng::Sprites::RoundedPanel(), kDeepPink);
    Tinted(piggy, "Leg2", {60, -95}, {60, 70}, eng::Sprites::RoundedPanel(), kDeepPink);
    Tinted(piggy, "Body", {0, 0}, {300, 230}, eng::Sprites::Circle(), kPink);
    Tinted(piggy, "Ear", {-20, 100}, {80, 80}, eng::Sprites::Heart(), kDeepPink);
    Tinted(piggy, "Snout", {125, -10}, {90, 80}, eng::Sprites::Circle(), kDeepPink);
    Tinted(piggy, "Nostril1", {112, -10}, {18, 24}, eng::Sprites::Circle(), kInk);
    Tinted(piggy, "Nostril2", {138, -10}, {18, 24}, eng::Sprites::Circle(), kInk);
    Tinted(piggy, "Eye", {70, 40}, {28, 28}, eng::Sprites::Circle(), kInk);
    Tinted(piggy, "Slot", {-10, 105}, {110, 22}, eng::Sprites::RoundedPanel(), kInk);
    auto& piggyAnim = piggy.AddComponent<eng::Animator>();
    piggyAnim.AddState({.name = "PiggyAnim", .clip = PiggyClip()});

    return {&spot, &Element("CoinSlot", piggy, {0.5f, 0.5f}, {-10, 110}, {60, 60}), &piggyAnim, &raysAnim};
}

void RegisterFlyingCoin(eng::Resources& resources, const std::string& name) {
    // The first registration under a name stays, so several screens can ask for the same coin.
    if (resources.Has(name)) return;
    resources.Register(name, [](eng::SceneObject& root) {
        auto& rect = root.AddComponent<eng::RectTransform>();
        rect.sizeDelta = {120, 120};
        auto& image = root.AddComponent<eng::Image>();
        image.sprite = eng::Sprites::Coin();
        image.preserveAspect = true;
        // Coins in flight must not catch presses meant for the buttons below them.
        image.raycastTarget = false;
        root.AddComponent<CoinAnim>();
    });
}

