/*
 * Adds sparkles and a brush sound to a finger-painted chore. WhileHeld measures the brush's speed
 * and OnPass turns the stored value into loudness, so the sound follows the brush's movement.
 */
#include "game/chores/grill/BbqStoveManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/RaycastHit.h"
#include "game/cameras/camEffect.h"
#include "game/chores/ChoreHost.h"
#include "game/sound/SoundManager.h"
#include "game/sound/StrokeVolume.h"

void BbqStoveManager::StartGame() {
    FingerPaintChore::StartGame();
    camMoves.clear();
    if (view)
        for (camEffect* effect : view->GetComponentsInChildren<camEffect>(true)) camMoves.emplace_back(effect);
    // Forgets the previous stroke's measurement so a new play doesn't start from it.
    brushSpeed_.Reset();
}

void BbqStoveManager::OnPass(const PaintPass&, const eng::RaycastHit& hit) {
    ChoreHost::Instance()->GenerateShinesBrush.Raise(hit.point, view ? &view->transform() : nullptr, kShineScale);
    SoundManager::Instance()->playSound(kBrushClip, true, StrokeVolume(speed_, kLoudAt, kBrushVolume));
}

// Measured every frame of a stroke, also those that hold no pass, so the speed is per frame.
void BbqStoveManager::WhileHeld() {
    // Without a brush the speed is 0, not the last value measured.
    speed_ = brush ? brushSpeed_.Measure(brush->transform().position(), world().time.deltaTime) : 0.0f;
}

void BbqStoveManager::CleanAll() {
    if (!carMesh) return;
    // Paints each vertex white, then tells the mesh its colours were changed.
    std::fill(carMesh->colors.begin(), carMesh->colors.end(), glm::vec4(1.0f));
    carMesh->ColorsChanged();
}
