/*
 * Runs a pour from the first touch to the target count. Update turns the pointer into tipping,
 * sliding and a pouring routine; that routine drops a batch per interval and looks for misses,
 * while OnTriggerEnter counts the pieces that land. Update reads that count to set the progress
 * and end the game. IsFingerDown links them, since clearing it ends the routine's loop.
 * StartMyGame resets the state before a play, and EndGame stores which kind of piece comes next.
 */
#include "game/chores/breakfast/BreakfastManager.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/SavedKeys.h"
#include "game/chores/ChoreAbstractClass.h"
#include "game/fail/FailManager.h"
#include "game/haptics/HapticTouchManager.h"

namespace {

// The container's poses, as the template's containers are built for them.
const glm::vec3 kBoxPouring{-25, 0, -50};
const glm::vec3 kBoxResting{-50, 0, 90};
const glm::vec3 kJarPouring{0, 30, 0};
const glm::vec3 kJarResting{-30, 30, 0};
const glm::vec3 kCapOpen{-60, 0, 0};
const glm::vec3 kCapShut{0, 0, 0};

}  // namespace

bool BreakfastManager::InputActive() const { return mySystem && mySystem->InputActive; }

void BreakfastManager::StartMyGame() {
    const eng::Input& input = world().input;
    aspect = input.screenHeight > 0 ? static_cast<float>(input.screenWidth) / static_cast<float>(input.screenHeight) : 1.0f;
    PrevX = kNoPointer;
    if (jamGlass && jamMaterial && !jamColors.empty())
        jamMaterial->color = jamColors[static_cast<size_t>(world().random.Range(0, static_cast<int>(jamColors.size())))];
    if (mySystem) dropCounter = SavedKeys::DropCounter(mySystem->PlayedTask).Get();
    // The stored index may not fit the present list; DropBatch indexes with it unchecked, so it
    // falls back to 0 here.
    if (dropCounter < 0 || dropCounter >= static_cast<int>(dropObjects.size())) dropCounter = 0;
    progress = 0.0f;
    IsGameOver = false;
    IsFingerDown = false;
    totalInsideObj = 0;
    prevOutObj = 0;
    pieces_.Clear();
    Tip(false);
    if (mySystem) mySystem->InputActive = true;
}

void BreakfastManager::EndGame() {
    StopRoutine();
    pieces_.Clear();
    // With three entries the index runs 0, 1, 2, 0. The test for an empty list also keeps the
    // modulo from dividing by zero.
    if (!dropObjects.empty()) dropCounter = (dropCounter + 1) % static_cast<int>(dropObjects.size());
    if (mySystem) SavedKeys::DropCounter(mySystem->PlayedTask).Set(dropCounter);
}

void BreakfastManager::StopRoutine() {
    IsFingerDown = false;
    // The qualifier is needed: this class's own StopRoutine, which takes no argument, hides the
    // base's.
    if (!pouring_.IsNull()) Component::StopRoutine(pouring_);
    pouring_ = {};
}

void BreakfastManager::Tip(bool pouring) {
    // The box is turned by world angles, the jar and its lid by local ones, so their pose
    // constants are not interchangeable.
    if (box) box->transform().SetEulerAngles(pouring ? kBoxPouring : kBoxResting);
    if (jamGlass) jamGlass->transform().SetLocalEulerAngles(pouring ? kJarPouring : kJarResting);
    if (jamCap) jamCap->transform().SetLocalEulerAngles(pouring ? kCapOpen : kCapShut);
}

void BreakfastManager::Update() {
    if (IsGameOver || !InputActive()) return;
    const eng::Input& input = world().input;
    if (input.pointerDown()) {
        IsFingerDown = true;
        // A quick second press can come while the last routine is still waiting. With IsFingerDown
        // true again, both loops would go on and double the stream.
        if (!pouring_.IsNull()) Component::StopRoutine(pouring_);
        pouring_ = StartRoutine(CreateBalls());
        Tip(true);
    }
    if (input.pointerUp()) {
        IsFingerDown = false;
        // Forgets the last position, so the next press does not drag the container across the gap
        // between the two touches.
        PrevX = kNoPointer;
        Tip(false);
    }
    if (IsFingerDown) {
        // Checked only while the finger is down: pieces that land after release count at the next
        // press. At 175 of 350 the progress is 0.5, and a last batch that overshoots can take it
        // slightly above 1.
        if (totalInsideObj >= NeedGOToComplete) {
            IsFingerDown = false;
            Tip(false);
            IsGameOver = true;
        }
        progress = NeedGOToComplete > 0 ? static_cast<float>(totalInsideObj) / static_cast<float>(NeedGOToComplete) : 1.0f;
        if (mySystem) mySystem->SetProgress(progress);
    }
    if (input.pointerHeld() && !IsGameOver) Slide(input.pointerPosition());
}

void BreakfastManager::Slide(glm::vec2 pointer) {
    eng::SceneObject* container = box ? box.Get() : jamGlass.Get();
    // The first frame of a touch has no earlier position, so it only records one. After that, 60
    // pixels to the right at aspect 0.5 lower x by 60 * 0.5 * 0.05 / 60 = 0.025, within the
    // limits.
    if (container && PrevX > kNoPointer + 1.0f) {
        glm::vec3 p = container->transform().localPosition();
        p.x = std::clamp(p.x - (pointer.x - PrevX) * aspect * kSlidePerPixel, BoxMovementLimitMinus, BoxMovementLimitMax);
        p.z = std::clamp(p.z - (pointer.y - PrevY) * aspect * kSlidePerPixel, BoxMovementLimitMinusY, BoxMovementLimitMaxY);
        container->transform().SetLocalPosition(p);
    }
    PrevX = pointer.x;
    PrevY = pointer.y;
}

eng::Routine BreakfastManager::CreateBalls() {
    co_await eng::WaitSeconds{kFirstDropDelay};
    while (IsFingerDown) {
        DropBatch();
        co_await eng::WaitSeconds{kDropInterval};
        // Runs once more after a release during the wait, and then the loop ends; misses are not
        // looked for again until the next press.
        CheckForFail();
    }
}

void BreakfastManager::DropBatch() {
    if (dropObjects.empty() || !table) return;
    const std::vector<PieceTemplate>& kinds = dropObjects[static_cast<size_t>(dropCounter)].objects;
    if (kinds.empty()) return;
    for (const eng::Ref<eng::SceneObject>& point : points) {
        if (!point) continue;
        const PieceTemplate& kind = kinds[static_cast<size_t>(world().random.Range(0, static_cast<int>(kinds.size())))];
        // The new name keeps the template's "ball", which OnTriggerEnter looks for.
        eng::SceneObject& piece = scene().CreateObject(kind.name + "(Clone)", &table->transform());
        piece.transform().SetPosition(point->transform().position());
        kind.build(piece);
        pieces_.Add(piece);
        ++TotalFallenObjects;
    }
}

void BreakfastManager::CheckForFail() {
    if (!table) return;
    pieces_.Watch(table->transform().position().y - kOffTable, landedParent ? &landedParent->transform() : nullptr);
    const int outside = pieces_.missed();
    // One step per check, however many pieces were missed: going from 4 to 9 adds 0.01, not 0.05.
    if (outside > prevOutObj) {
        FailManager& fail = *FailManager::Instance();
        fail.CurrentWrongZonePercent(fail.CurrentWrongZonePercent() + kMissStep);
    }
    prevOutObj = outside;
}

void BreakfastManager::OnTriggerEnter(eng::Collider& other) {
    eng::SceneObject& piece = other.sceneObject();
    if (piece.name().find("ball") == std::string::npos) return;
    if (!pieces_.Land(piece)) return;  // a bounce back in, or not one of this pour's
    ++totalInsideObj;
    HapticTouchManager::MediumHapticTouch();
}
