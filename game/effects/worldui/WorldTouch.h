// WorldTouch: the touch that DragAndDrop and DragAndDrop3D share. A press on the object's
// collider, while it is interactable, begins a touch seen through the main camera; the release
// ends it, and so do losing that camera and switching the object off. The kinds say what a
// touch does through the three hooks.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace WorldUI {

class WorldTouch : public eng::Component {
public:
    eng::Ref<eng::Camera> cam;                  // the pointer's camera during a touch
    eng::Ref<eng::SceneObject> targetTranform;  // what the touch moves; its own object when unset
    glm::vec3 previousPosition{0.0f};           // where the target was when the touch began
    bool isTouchDown = false;
    bool m_intractable = true;

    // Whether presses reach it: the enabled state of its collider. Switching it off during a
    // touch ends the touch.
    bool Intractable() const;
    void SetIntractable(bool on);

    void OnPointerDown(const eng::PointerEvent& e) override;
    void OnPointerUp(const eng::PointerEvent& e) override;
    void Update() override;

protected:
    virtual void TouchDown() = 0;
    virtual void TouchUp() = 0;
    virtual void WhileTouched() = 0;  // every frame of a touch
    eng::SceneObject& target() const;

private:
    void EndTouch();
};

}  // namespace WorldUI
