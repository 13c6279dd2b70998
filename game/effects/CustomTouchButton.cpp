/*
 * Pointer events set and clear isHold, and Update reports the hold while it is set.
 */
#include "game/effects/CustomTouchButton.h"

#include "engine/core/World.h"

void CustomTouchButton::OnPointerDown(const eng::PointerEvent& e) {
    isHold = true;
    m_touchDownData = e.position;
    onTouchDown.Raise(HoldData{e.position, e.delta});
}

void CustomTouchButton::OnPointerUp(const eng::PointerEvent& e) {
    isHold = false;
    onTouchUp.Raise(HoldData{e.position, e.delta});
}

void CustomTouchButton::Update() {
    // Clearing the flag, not just skipping the frame, means a hold does not resume after a pause
    // without a new press.
    if (world().paused()) isHold = false;
    if (!isHold || !onTouchHold.HasListeners()) return;
    const glm::vec2 position = world().input.pointerPosition();
    holdData = HoldData{position, position - m_touchDownData};
    m_touchDownData = position;
    onTouchHold.Raise(holdData);
}
