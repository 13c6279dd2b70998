// DragAndDrop: a flat world object that follows the finger while it is held, staying at its
// own distance from the camera.
#pragma once

#include "engine/core/Event.h"
#include "game/effects/worldui/WorldTouch.h"

namespace WorldUI {

class DragAndDrop : public WorldTouch {
public:
    eng::Event<DragAndDrop&> onTouchDown;
    eng::Event<DragAndDrop&> onTouchUp;

protected:
    void TouchDown() override { onTouchDown.Raise(*this); }
    void TouchUp() override { onTouchUp.Raise(*this); }
    void WhileTouched() override;
};

}  // namespace WorldUI
