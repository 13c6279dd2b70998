/*
 * Turns a finger on the joystick into a push vector no longer than 1 and shows it by moving the
 * knob. A press starts the drag and the sound loop, Drag works out the push, and EndDrag centres
 * the knob and silences the loop. Update republishes the push each frame, ends a drag when the
 * chore's input goes off and brings the arrow hint back after a spell without dragging.
 */
#include "game/chores/lawn/MobileInputController.h"

#include <array>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/SavedKeys.h"
#include "game/chores/ChoreAbstractClass.h"
#include "game/sound/SoundManager.h"
#include "game/utility/Show.h"

namespace {

// An element's screen rectangle: its centre and its size, in pixels.
struct ScreenBox {
    glm::vec2 centre;
    glm::vec2 size;
};
ScreenBox BoxOf(const eng::RectTransform& rect) {
    std::array<glm::vec2, 4> c;
    rect.GetScreenCorners(c);
    // Corners 0 and 2 are opposite, so their midpoint is the centre and their difference the size.
    return {(c[0] + c[2]) * 0.5f, c[2] - c[0]};
}

}  // namespace

void MobileInputController::OnEnable() {
    Show(Tut, false);
    Show(TutArrow, false);
    if (!SavedKeys::MoverTut.HasKey()) {
        Show(Tut, true);
        Show(TutArrow, true);
    }
    InActiveTimer = 0.0f;
}

void MobileInputController::Update() {
    Horizontal = PointPosition.x;
    Vertical = PointPosition.y;
    if (!InputOn()) {
        if (IsDragging) EndDrag();
        return;
    }
    if (IsDragging) {
        InActiveTimer = 0.0f;
        Show(Tut, false);
        Show(TutArrow, false);
    } else {
        InActiveTimer += world().time.deltaTime;
        if (InActiveTimer > kHintAfterSeconds) Show(TutArrow, true);
    }
}

void MobileInputController::OnPointerDown(const eng::PointerEvent& e) {
    if (!InputOn()) return;
    SoundManager::Instance()->playSound(kLoopClip, true, kLoopVolume);
    // Set before Drag, which ignores the point unless a drag is on.
    IsDragging = true;
    Drag(e.position);
}

void MobileInputController::Drag(glm::vec2 screenPoint) {
    if (const eng::SceneObject* hand = Tut.Get(); hand && hand->activeSelf()) {
        Show(Tut, false);
        if (!SavedKeys::MoverTut.HasKey()) SavedKeys::MoverTut.Mark();
    }
    if (!InputOn() || !IsDragging) return;
    const eng::RectTransform* ring = Background.Get();
    eng::RectTransform* knob = Knob.Get();
    if (!ring || !knob) return;
    // The knob's free travel: from the ring's centre to where the knob's edge meets the ring.
    const ScreenBox r = BoxOf(*ring), k = BoxOf(*knob);
    // In screen pixels: a 200 ring and an 80 knob give a reach of 60, so a finger 30 to the right
    // pushes 0.5. The floor of 1 avoids dividing by zero when both are the same size.
    const glm::vec2 reach = glm::max((r.size - k.size) * 0.5f, glm::vec2(1.0f));
    PointPosition = (screenPoint - r.centre) / reach;
    if (glm::length(PointPosition) > 1.0f) PointPosition = glm::normalize(PointPosition);
    // Read at once, so the mower sees this frame's push whichever of the two updates first.
    Horizontal = PointPosition.x;
    Vertical = PointPosition.y;
    // Taken from the rects' own sizes, since anchoredPosition is not in screen pixels.
    const glm::vec2 travel = glm::max((ring->size() - knob->size()) * 0.5f, glm::vec2(0.0f));
    knob->anchoredPosition = offset * PointPosition * travel;
}

void MobileInputController::EndDrag() {
    // Kept before the flag is cleared, so the loop is stopped only if a drag was on.
    const bool wasDragging = IsDragging;
    PointPosition = {0.0f, 0.0f};
    Horizontal = Vertical = 0.0f;
    if (eng::RectTransform* knob = Knob.Get()) knob->anchoredPosition = {0.0f, 0.0f};
    IsDragging = false;
    if (wasDragging) SoundManager::Instance()->playSound(kLoopClip, false, kLoopVolume);
}

bool MobileInputController::InputOn() const {
    const ChoreAbstractClass* chore = myChore.Get();
    return !chore || chore->InputActive;
}
