/*
 * Sets up two particle bursts and a floating label in code, on an object under the camera or on a
 * root the caller passes in. Both bursts have no steady rate, do not loop and do not play on
 * awake, so the caller has to start them. The shines and the label each get a component that
 * removes them, while the confetti gets none and stays for the next use.
 */
#include "content/home/Effects.h"

#include "content/hud/HudWidgets.h"
#include "engine/ui/RectTransform.h"
#include "game/effects/MoveAndDestroyParticle.h"
#include "game/effects/ParticleAutoDestroy.h"
#include "game/ui/UI_Dislouges.h"

namespace home {

eng::ParticleSystem& BuildConfetti(eng::Transform& camera) {
    eng::SceneObject& obj = camera.sceneObject().scene().CreateObject("confetti", &camera);
    // Below the bottom edge, three units ahead, shooting up so the pieces rise across the
    // whole screen and flutter back down.
    obj.transform().SetLocalPosition({0, -1.6f, 3.0f});
    obj.transform().SetLocalEulerAngles({-90, 0, 0});
    auto& confetti = obj.AddComponent<eng::ParticleSystem>();
    confetti.playOnAwake = false;
    confetti.looping = false;
    confetti.duration = 0.5f;
    confetti.rateOverTime = 0.0f;
    // The two bursts make 160 + 100 = 260 pieces, all alive together because the shortest life is
    // 1.8. That fits under the cap of 300; bigger bursts need a higher cap.
    confetti.bursts = {{0.0f, 160}, {0.15f, 100}};
    confetti.maxParticles = 300;
    confetti.shape = eng::ParticleShape::Cone;
    confetti.angle = 28.0f;
    confetti.radius = 0.8f;
    confetti.startSpeed = {4.0f, 6.5f};
    confetti.startLifetime = {1.8f, 2.6f};
    confetti.startSize = {0.04f, 0.08f};
    confetti.startColor = {{1.0f, 0.35f, 0.45f, 1.0f}, {0.30f, 0.75f, 1.0f, 1.0f}};
    confetti.gravityModifier = 0.55f;
    // The caller has to activate the object as well as play the system.
    obj.SetActive(false);
    return confetti;
}

void BuildShines(eng::SceneObject& root) {
    auto& shines = root.AddComponent<eng::ParticleSystem>();
    shines.playOnAwake = false;
    shines.looping = false;
    // The duration covers only the emission, with the second burst at 0.12. Its sparkles can live
    // 0.9 more, so the last one fades at about 1.02.
    shines.duration = 0.3f;
    shines.rateOverTime = 0.0f;
    shines.bursts = {{0.0f, 18}, {0.12f, 10}};
    shines.shape = eng::ParticleShape::Sphere;
    shines.radius = 0.08f;
    shines.startSpeed = {0.5f, 1.4f};
    shines.startLifetime = {0.4f, 0.9f};
    shines.startSize = {0.04f, 0.1f};
    shines.startColor = {{1.0f, 0.95f, 0.55f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    shines.additive = true;
    root.AddComponent<ParticleAutoDestroy>();  // gone once the burst has faded
}

void BuildFreeCoinsReward(eng::SceneObject& root) {
    root.AddComponent<eng::RectTransform>().SetSize({340, 130});
    hud::Picture("Coin", root, {0, 0.5f}, {60, 0}, {90, 90}, eng::Sprites::Coin());
    eng::SceneObject& words = hud::Element("Amount", root, {0.5f, 0.5f}, {50, 0}, {230, 110});
    eng::Text& amount = hud::FittedLabel(words, 72, {0.96f, 0.58f, 0.05f, 1.0f});
    // Built from the constant, so the label follows a change of the amount: 1000 gives "+1000".
    amount.text = std::string("+").append(std::to_string(UI_Dislouges::kFreeCoins));  // not "+" + text: GCC 12 -O3 warns falsely
    root.AddComponent<MoveAndDestroyParticle>();
}

}  // namespace home
