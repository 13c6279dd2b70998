// ChangeBulbGame: changing a light bulb in three stages. Stage 0: swipe left to unscrew the
// dead bulb (it drops away); stage 1: the new bulb slides up into the socket, swipe right to
// screw it in; stage 2: tap the pull switch's wire and the new bulb lights. A hand in the set
// shows what to do at the start and whenever the finger has been idle for a while; a press
// while it slides sends it away.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "game/chores/ChoreAbstractClass.h"

class ChangeBulbGame : public ChoreAbstractClass {
public:
    // The progress each stage adds: the HUD's next button shows after stage 1 (0.805 > 0.8).
    static constexpr float kUnscrewedShare = 0.405f;
    static constexpr float kScrewedShare = 0.4f;
    static constexpr float kNewBulbFrom = 1.0f;   // local x the new bulb starts at, out of sight
    static constexpr float kNewBulbAt = 0.03f;    // local x it slides to, ready to be screwed in
    static constexpr float kSlideInSeconds = 2.0f;
    // The hint hand's places, in the set's space.
    static constexpr glm::vec3 kSwipeLeftFrom{-0.05f, 0.17f, 0.22f};
    static constexpr glm::vec3 kSwipeRightFrom{0.05f, 0.17f, 0.22f};
    static constexpr glm::vec3 kWireHandAt{0.074f, 0.096f, 0.22f};
    static constexpr glm::vec3 kHandScale{-0.02f, 0.02f, 1.0f};
    static constexpr glm::vec3 kHandPressedScale{-0.015f, 0.015f, 1.0f};
    static constexpr float kSlidePause = 0.75f, kSlideSeconds = 0.75f;
    static constexpr float kPulsePause = 0.5f, kPulseSeconds = 0.5f;

    eng::Ref<eng::SceneObject> g_OldBulb;
    eng::Ref<eng::SceneObject> g_NewBulb;
    eng::Ref<eng::SceneObject> g_Wire;
    eng::Ref<eng::SceneObject> g_WireMove;
    eng::Ref<eng::SceneObject> g_Hand;
    eng::Ref<eng::SceneObject> g_ChangeTheBulbText;
    int CurrentGameComponent = 0;
    bool IsHandInMotion = false;
    glm::vec3 handStartPos{0.0f};
    glm::vec3 handEndPos{0.0f};
    float progress = 0.0f;

    eng::Ref<eng::Light> newBulbLight;  // lights the room once the new bulb is on
    eng::MaterialPtr newBulbGlass;      // the new bulb's glass, glowing once it is on
    eng::Ref<eng::SceneObject> camSpot;
    float camFOV = 40.0f;

    void Initialize() override {}
    void StartGame() override;
    void SetProgress(float p) override { ForwardProgress(p); }
    void EndGame() override;
    void CleanAll() override { ShowLit(); }
    void Update() override;

    // A stage finished.
    void Callbacks();
    // Shows the hint for the current stage, unless the hand is already showing one.
    void HandAnimationCallback();

private:
    enum class HandMove { None, Slide, Pulse };

    void StartGameComponent();
    void StopHand();
    void AnimateHand(float dt);
    void SwitchNewBulb(bool on);
    void ShowLit();

    HandMove handMove_ = HandMove::None;
    float handClock_ = 0.0f;
};
