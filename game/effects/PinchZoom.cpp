/*
 * Update polls the first two touches, notes where each began, and uses InitialEvent to report a
 * pinch's start once.
 */
#include "game/effects/PinchZoom.h"

#include "engine/core/World.h"

void PinchZoom::Update() {
    const eng::Input& input = world().input;
    if (input.touchCount() < 1) return;
    t1 = input.GetTouch(0);
    // Noted before the two-finger check, so the first finger's start is known however much later
    // the second lands.
    if (t1.phase == eng::TouchPhase::Began) pos1 = t1.position;
    if (input.touchCount() < 2) return;
    t2 = input.GetTouch(1);
    if (t2.phase == eng::TouchPhase::Began) pos2 = t2.position;

    const PinchZoomData data{pos1, pos2, t1.position, t2.position, t1, t2};
    if (!InitialEvent) {
        InitialEvent = true;
        onPinchZoomStarEvent.Raise(data);
    }
    if (t1.phase == eng::TouchPhase::Moved || t2.phase == eng::TouchPhase::Moved) onPinchZoomEvent.Raise(data);
    // Comes last, so within one frame listeners hear start, then move, then end.
    if (t1.phase == eng::TouchPhase::Ended || t2.phase == eng::TouchPhase::Ended) {
        onPinchZoomEndEvent.Raise(data);
        InitialEvent = false;
    }
}
