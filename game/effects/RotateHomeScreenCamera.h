// RotateHomeScreenCamera: drag sideways on the home screen to turn the child in the room
// view. It turns the character rig (ChoreManager's charP) about its own vertical axis, after
// a first turn of startDegrees when the home screen starts: -136 for a rig built facing away
// from the home view; a scene whose rig already faces it gives the turn it needs.
#pragma once

#include "engine/core/Component.h"

class RotateHomeScreenCamera : public eng::Component {
public:
    static constexpr float kStartDegrees = -136.0f;
    // Degrees per pixel of horizontal drag. The turn was once the drag's per-frame delta times
    // the frame time times 10, which made it depend on the frame rate; this is the same turn
    // at 60 frames a second, for any frame rate.
    static constexpr float kDegreesPerPixel = 10.0f / 60.0f;

    float startDegrees = kStartDegrees;

    void Start() override;
    void OnPointerDrag(const eng::PointerEvent& e) override;

private:
    void Turn(float degrees) const;
};
