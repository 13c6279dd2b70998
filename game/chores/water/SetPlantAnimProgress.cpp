/*
 * Poses the object's own animator once, on Awake, with the parameter and state that WaterPlantSys
 * scrubs during play.
 */
#include "game/chores/water/SetPlantAnimProgress.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "game/chores/water/WaterPlantSys.h"

void SetPlantAnimProgress::Awake() {
    auto* animator = sceneObject().GetComponent<eng::Animator>();
    if (!animator) return;
    animator->SetFloat(WaterPlantSys::kProgressParameter, 1.0f);
    animator->Play(WaterPlantSys::kGrowState, 0, 1.0f);
}
