// Button: a pressable UI element. It raises onClick when a press that began on it is released
// over it. While held its graphic darkens and the element sinks a little, easing back on
// release; when not interactable (itself, or through a canvas group above) it shows greyed
// out and ignores presses. It still takes them, so a tap on a disabled button does not fall
// through to the scene behind.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Button : public Component {
public:
    bool interactable = true;
    Event<> onClick;

    Ref<Graphic> targetGraphic;                     // tinted; null: the Graphic on this object
    glm::vec4 pressedTint{0.8f, 0.8f, 0.8f, 1.0f};  // (1,1,1,1): no tint
    glm::vec4 disabledTint{0.6f, 0.6f, 0.6f, 0.6f};
    float pressedScale = 0.93f;                     // 1: no punch
    float fadeSeconds = 0.08f;                      // real time, so it works while the game is paused

    // interactable, and no canvas group above says otherwise.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;
    void Update() override;
    void OnDisable() override;

private:
    Graphic* graphic() const;
    void ShowState(float pressed, float disabled);

    bool pressed_ = false;
    float pressedLook_ = 0.0f;   // 0..1, eased towards pressed_
    float disabledLook_ = 0.0f;  // 0..1, eased towards !IsInteractable()
    bool scaled_ = false;        // the press look has changed the scale from restScale_
    glm::vec3 restScale_{1.0f};
};

}  // namespace eng
