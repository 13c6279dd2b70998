// MobileInputC2: the robot vacuum's on-screen joystick. Its knob follows the finger inside the
// round background and springs back when the finger lifts; the first-time hint (a hand and an
// arrow) shows until the first drag, and the arrow comes back after a while without one. The
// robot itself is driven by the drag (RoboticCleanSys), not by the knob.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class RectTransform;
}  // namespace eng

class MobileInputC2 : public eng::Component {
public:
    static constexpr float kArrowAfterSeconds = 5.0f;

    eng::Ref<eng::RectTransform> Background;
    eng::Ref<eng::RectTransform> Knob;
    eng::Ref<eng::SceneObject> Tut;
    eng::Ref<eng::SceneObject> TutArrow;
    float Horizontal = 0.0f;
    float Vertical = 0.0f;
    float offset = 1.0f;
    glm::vec2 PointPosition{0.0f};
    float InActiveTimer = 0.0f;
    bool IsDragging = false;

    void OnEnable() override;
    void Update() override;
    glm::vec2 Coordinate() const { return {Horizontal, Vertical}; }

    // The pointer handlers, in screen pixels.
    void OnPointerDown(glm::vec2 screen) { OnDrag(screen); }
    void OnDrag(glm::vec2 screen);
    void OnPointerUp();

private:
    void ShowHints(bool shown);
};
