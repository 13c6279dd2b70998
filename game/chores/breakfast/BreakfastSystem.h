// BreakfastSystem: the chore of pouring breakfast from a tipped box into a bowl; its
// BreakfastManager plays the whole game, this is its face to the flow. BreakfastJamSystem
// is the same chore with a jam jar poured over bread.
#pragma once

#include "engine/core/Ref.h"
#include "game/chores/ChoreAbstractClass.h"

class BreakfastManager;

class BreakfastSystem : public ChoreAbstractClass {
public:
    static constexpr float kCamFOV = 45.0f;

    eng::Ref<eng::SceneObject> gameTemplate;  // the chore's set
    eng::Ref<BreakfastManager> manager;
    eng::Ref<eng::SceneObject> camSpot;       // where the camera stands for this chore

    void Initialize() override {}
    void StartGame() override;
    void SetProgress(float progress) override { ForwardProgress(progress); }
    void EndGame() override;
    void SetEndCam() override;
};

class BreakfastJamSystem : public BreakfastSystem {};
