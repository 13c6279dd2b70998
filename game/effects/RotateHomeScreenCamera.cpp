/*
 * The opening turn and every drag go through Turn, which looks the rig up each time and does
 * nothing without one. A 90-pixel drag turns it 15 degrees.
 */
#include "game/effects/RotateHomeScreenCamera.h"

#include "engine/core/Input.h"
#include "game/chores/ChoreManager.h"

void RotateHomeScreenCamera::Turn(float degrees) const {
    if (eng::SceneObject* rig = ChoreManager::Instance()->charP.Get())
        rig->transform().Rotate({0.0f, degrees, 0.0f}, eng::Space::Self);
}

void RotateHomeScreenCamera::Start() { Turn(startDegrees); }

void RotateHomeScreenCamera::OnPointerDrag(const eng::PointerEvent& e) { Turn(e.delta.x * kDegreesPerPixel); }
