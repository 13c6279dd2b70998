// ToasterManager: making toast. The first press drops the two slices into the toaster (lever
// down, lamp red); holding heats them along the heat scale as in the oven, but the red zone
// burns the toast back (progress falls, smoke, a red glow, the HUD's progress text turns red)
// and feeds the wrong-zone gauge twice as fast. From 0.8 on the zones stand still and safe.
// At 1 the toast pops up and the lamp turns white.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "game/chores/heat/HeatBarChore.h"

class ToasterManager : public HeatBarChore {
public:
    static constexpr float kYellowToastPerSecond = 0.06f;  // 0.001 a frame at 60
    static constexpr float kGreenToastPerSecond = 0.18f;   // 0.003 a frame at 60
    static constexpr float kBurnBackPerSecond = 0.3f;      // 0.005 a frame at 60
    static constexpr float kBurnPerSecond = 1.0f;          // wrong-zone gauge
    static constexpr float kSafeFrom = 0.8f;               // zones fixed and safe from here on

    eng::Ref<eng::SceneObject> game;
    eng::Ref<eng::SceneObject> TutorialText;
    eng::Ref<eng::SceneObject> toasterPush;  // the lever
    eng::MaterialPtr toasterLight;           // the lamp, "_EmissionColor"
    eng::Ref<eng::SceneObject> breads;       // both slices
    eng::MaterialPtr matBread;               // "_Blend" 0 white bread ... 1 toast
    eng::Ref<eng::ParticleSystem> ps_Smoke;
    bool IsInserted = false;
    bool IsToast = false;  // the finger is held
    bool isGameOver = false;

    ToasterManager()
        : HeatBarChore({.acceleration = 25.2f, .slideBack = 480.0f, .yellowMin = 0.3f, .yellowMax = 0.7f,
                        .greenMax = 0.9f}) {}

    void StartGame() override;
    void SetProgress(float p) override;
    void EndGame() override;
    void SetEndCam() override { ToastDone(); }
    void Update() override;

private:
    void StartMyGame();
    void Reset();
    void DisableSmoke();
    void Toast(float dt);
    void StartToaster();
    void ToastDone();
};
