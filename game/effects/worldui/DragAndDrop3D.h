// DragAndDrop3D: a world object the finger holds; it reports the hold every frame, with the
// camera the finger is seen through, and leaves moving the object to its listener.
#pragma once

#include "engine/core/Event.h"
#include "game/effects/worldui/WorldTouch.h"

namespace WorldUI {

class DragAndDrop3D : public WorldTouch {
public:
    eng::Event<DragAndDrop3D&, eng::Camera*> onTouchDown;
    eng::Event<DragAndDrop3D&, eng::Camera*> onTouchUp;
    eng::Event<DragAndDrop3D&, eng::Camera*> onTouchHold;

protected:
    void TouchDown() override { onTouchDown.Raise(*this, cam.Get()); }
    void TouchUp() override { onTouchUp.Raise(*this, cam.Get()); }
    void WhileTouched() override { onTouchHold.Raise(*this, cam.Get()); }
};

}  // namespace WorldUI
