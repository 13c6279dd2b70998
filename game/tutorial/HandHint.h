// HandHint: where a chore shows the looping hand of the game (the home scene's
// g_HandsLoopTutorialGamePlay) and how it rubs there. The chore's template sets it: a point on
// the model where a finger would rub, and the hand's strokes around that point in canvas
// units. Showing it pins the hand over the point, hands it the kind being played and starts
// it; a kind whose hand was already done shows none.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/CHORES_TASK.h"

struct HandHint {
    eng::Ref<eng::SceneObject> spot;  // unset: the chore shows no hand
    float MinusLimit = -100.0f;       // the strokes' ends, either side of the spot
    float MaxLimit = 100.0f;
    bool IsPositionOnY = false;       // stroke up and down instead of across
    bool IsStopMovement = false;
    bool IsScaleOne = false;          // press in place instead of stroking
};

void ShowHandHint(eng::Scene& scene, const HandHint& hint, CHORES_TASK task, eng::Camera* camera);
void HideHandHint(eng::Scene& scene);
