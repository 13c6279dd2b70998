/*
 * Runs a drag-to-clean chore from building its surface to hiding it again. Showing the chore makes
 * one copy of a layout and hands its mesh to the painter. Update then turns the pointer into a
 * press, drag frames and a release, and passes each to the subclass, whose drag hook moves
 * something and calls PaintAndCount. Hiding destroys the copy, so the next showing starts on a
 * fresh surface.
 */
#include "game/chores/dragged/DragPaintChore.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/UiRaycast.h"
#include "game/cameras/CamSpot.h"
#include "game/cameras/camEffect.h"
#include "game/sound/SoundManager.h"
#include "game/sound/StrokeVolume.h"

void DragPaintChore::OnEnable() {
    if (!cam) cam = eng::Camera::main();
    drag = false;
    Initialize();
}

void DragPaintChore::Initialize() {
    const std::vector<SurfaceTemplate>& layouts = templates();
    eng::SceneObject* parent = copyParent();
    // A copy that is still alive is kept, so a repeated call restarts the painter on it without
    // stacking a second surface under the parent.
    if (!layouts.empty() && parent && !copy_) {
        const int layout = ChooseLayout(static_cast<int>(layouts.size()));
        eng::SceneObject& copy = scene().CreateObject("Copy", &parent->transform());
        eng::MeshRenderer& painted = layouts[static_cast<size_t>(layout)](copy);
        copy_ = &copy;
        surface_ = &painted;
    }
    // The colours are taken here, before input is on, so a stroke in the first frames of
    // play paints into them rather than into nothing.
    eng::MeshRenderer* painted = surface_.Get();
    painter_.Begin(world(), painted ? painted->mesh : nullptr);
    // Update ignores a press on this frame: shown on frame 500, the chore takes its first press on
    // 501.
    startFrame_ = world().time.frameCount;
    vertCount = painter_.vertCount();
    OnCopyMade(copy_.Get(), painted);
    camMoves.clear();
    if (view)
        for (camEffect* move : view->GetComponentsInChildren<camEffect>(true)) {
            move->SetEnabled(true);
            camMoves.emplace_back(move);
        }
    InputActive = true;
}

void DragPaintChore::StartGame() {
    sceneObject().SetActive(true);
    if (!cam) cam = eng::Camera::main();
    if (view) view->SetActive(true);
    if (camSpot) AimRecordAt(MyCamAndLightProperties, camSpot->transform(), camFOV);
    LoadAndSetCam();  // the copy's place in the house is known only now
    if (hand.spot) ShowHandHint(scene(), hand, PlayedTask, camera());
}

void DragPaintChore::SetUpgradedItem() {
    IsUpgradeItemAvailable = ChoreTaskInfoOf(CurrentTask()).toolUpgrade;
    ShowUpgradedOrDefaultItem(style_.choreClass);
}

void DragPaintChore::Update() {
    if (!InputActive) return;
    const eng::Input& in = world().input;
    // A drag starts only here, so a finger that goes down on the UI and slides off it stays
    // without effect until it is lifted and pressed again.
    if (in.pointerDown() && world().time.frameCount > startFrame_ && !eng::IsPointerOverUi(world(), in.pointerPosition())) {
        drag = true;
        passClock_ = 0.0f;
        OnPress(in.pointerPosition());
        SoundManager::Instance()->playSound(style_.loopClip, true, kLoopVolume);
    }
    // Runs on the press frame too. The loop's loudness follows how far the dragged object moved,
    // not the finger, so an object stopped at an edge goes quiet.
    if (drag && in.pointerHeld()) {
        const glm::vec3 before = DraggedPosition();
        WhileDragging(in.pointerPosition());
        const float dt = world().time.deltaTime;
        const float speed = dt > 0.0f ? glm::distance(DraggedPosition(), before) / dt : 0.0f;
        SoundManager::Instance()->playSound(style_.loopClip, true, StrokeVolume(speed, style_.loudAt, kLoopVolume));
    }
    // With the drag cleared here, WhileNotDragging already runs on the release frame.
    if (drag && !in.pointerHeld()) {
        drag = false;
        SoundManager::Instance()->playSound(style_.loopClip, false, kLoopVolume);
        OnRelease();
    }
    if (!drag) WhileNotDragging();
}

void DragPaintChore::PaintAndCount() {
    eng::MeshRenderer* painted = surface_.Get();
    if (!painted) return;  // the copy is gone: nothing moves or paints
    bool passed = false;
    passClock_ += world().time.deltaTime;
    // At 30 frames a second two passes fall due each frame, at 120 one every fourth of them makes
    // half a pass, so a pass comes every second frame; the remainder carries over. The small slack
    // admits a clock that rounding left just short of a pass.
    for (; passClock_ >= kPassSeconds - 1e-6f; passClock_ -= kPassSeconds)
        passed = painter_.PaintVerts({.model = painted, .detect = brush()}).has_value() || passed;
    if (!passed) return;
    vertCount = painter_.vertCount();
    SetProgress(painter_.CheckProgress());
}

void DragPaintChore::CleanAll() {
    eng::MeshRenderer* painted = surface_.Get();
    if (!painted || !painted->mesh) return;
    // White is the clean colour; the mesh is told afterwards because the colours were written
    // directly.
    std::fill(painted->mesh->colors.begin(), painted->mesh->colors.end(), glm::vec4(1.0f));
    painted->mesh->ColorsChanged();
}

void DragPaintChore::EndGame() {
    SoundManager::Instance()->playSound(style_.loopClip, false, kLoopVolume);
    InputActive = false;
    drag = false;
    if (hand.spot) HideHandHint(scene());
    if (view) view->SetActive(false);
    sceneObject().SetActive(false);
}

void DragPaintChore::OnDisable() {
    DestroyCopy();
    ResetPose();
    drag = false;
    InputActive = false;
}

void DragPaintChore::DestroyCopy() {
    if (eng::SceneObject* copy = copy_.Get()) scene().Destroy(*copy);
    // Emptying the reference lets the next Initialize build a new copy. The painter and the
    // subclass are told too, so neither goes on with the destroyed surface.
    copy_ = nullptr;
    surface_ = nullptr;
    painter_.Begin(world(), nullptr);
    OnCopyMade(nullptr, nullptr);
}
