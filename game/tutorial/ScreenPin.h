// ScreenPin: keeps a UI element over a point of the 3D scene, as a camera sees it, so a hint
// drawn on the canvas stays on the thing it points at while the camera moves. The element
// should be anchored at its canvas's bottom left; its anchored position becomes the point.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class ScreenPin : public eng::Component {
public:
    eng::Ref<eng::SceneObject> target;  // unset: the element stays where it is
    eng::Ref<eng::Camera> camera;       // unset: the main camera

    void LateUpdate() override;
};
