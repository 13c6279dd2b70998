// HandWashManager: washing hands, a fixed sequence of steps each started by a button on
// screen: open the tap, soap, rub the hands by dragging the finger, rinse, dry with the
// hand dryer or a towel (WashType). Each step's next button shows only once the step's
// animation delay has passed, so the steps cannot be taken out of order.
//
// Progress: 0 → 0.15 (tap) → 0.25 (soap) → 0.7 (rubbing, a tenth per second of held finger)
// → 0.8 (rinse) → 1 (drying, over 3 s); the HUD completes the chore at 1.
#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "game/chores/ChoreAbstractClass.h"
#include "game/chores/handwash/HandWashType.h"
#include "game/tutorial/HandHint.h"

class HandWashManager : public ChoreAbstractClass {
public:
    // Loop slots: the running tap, the rubbing, the dryer's motor, the towel.
    static constexpr int kTapClip = 0;
    static constexpr int kRubClip = 19;
    static constexpr int kDryerClip = 10;
    static constexpr int kTowelClip = 20;
    static constexpr float kLoopVolume = 0.5f;
    static constexpr float kRubEnds = 0.7f;
    static constexpr float kRubPerSecond = 0.1f;  // progress per second of held finger
    static constexpr float kMaxDrag = 0.35f;      // of the screen, from the press point
    static constexpr float kMaxOffset = 0.06f;    // the hands' drift either way while rubbing
    static constexpr float kDrySeconds = 3.0f;

    eng::Ref<eng::SceneObject> Game;  // the washbasin set
    eng::Ref<eng::Camera> myCam;      // unset: the main camera
    float progress = 0.0f;
    HandWashType WashType = HandWashType::DRYER;
    int CurrentSequence = 0;  // 0 tap, 1 soap, 2 rubbing then rinse, 3 dry, 4 done
    std::array<eng::Ref<eng::SceneObject>, 2> g_WashParents;  // the dryer set, the towel set
    eng::Ref<eng::Animator> myHand;  // on the active set's "Hand"
    eng::Ref<eng::SceneObject> g_WaterBtn, g_TowelBtn, g_SoapBtn, g_liquidSoapBtn, g_DryerBtn;
    eng::Ref<eng::SceneObject> g_Towel1, g_Towel2;  // on its rail; round the hands
    eng::Ref<eng::Animator> soapAnimator;           // the soap bar, state "Soap Pick"
    eng::Ref<eng::SceneObject> g_Hand;              // the pointing hand at the step button
    eng::Ref<eng::SceneObject> g_WaterStream1, g_WaterStream2;
    eng::Ref<eng::SceneObject> g_SoapBubble1, g_SoapBubble2;
    bool drag = false;
    glm::vec3 prevPos{0.0f};  // the pointer at the press
    bool IsWaterOn = false;
    bool CanMoveHand = false;  // the rubbing phase
    eng::Ref<eng::SceneObject> camSpot;  // where the camera stands; unset: the record as it is
    HandHint hand;                       // the looping hand shown while rubbing

    void Initialize() override {}
    void StartGame() override;
    void SetProgress(float p) override { ForwardProgress(p); }
    void EndGame() override;
    void SetEndCam() override;
    void CleanAll() override { progress = 1.0f; }

    void Update() override;

    // The step buttons, bound in the template.
    void WashButton();
    void LiquidWash();
    void SoapButton();
    void DryerButton();
    void TowelButton();
    void EnableMoveHand();

    eng::SceneObject* CurrentButton() const;  // the step button showing now, if any

private:
    int Set() const { return WashType == HandWashType::DRYER ? 0 : 1; }
    eng::SceneObject* Stream() const { return (Set() == 0 ? g_WaterStream1 : g_WaterStream2).Get(); }
    eng::SceneObject* Lather() const { return (Set() == 0 ? g_SoapBubble1 : g_SoapBubble2).Get(); }
    void HideButtons();
    void ShowButton(eng::SceneObject* button, bool withSound);
    void PressedStep(eng::SceneObject* button);
    void Animate(const char* state, float speed);
    void HandsHome();
    void Water(bool on);
    void EndRubbing();
    void Rubbing();

    eng::Routine OpenTap();
    eng::Routine StartSoaping(bool bar);
    eng::Routine Rinse();
    eng::Routine Towel();
};
