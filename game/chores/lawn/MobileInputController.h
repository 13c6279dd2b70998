// MobileInputController: the on-screen joystick that steers the mower. It sits on the ring
// (Background); a press on the ring takes the knob, and dragging puts the knob under the
// finger, held inside the ring. Horizontal and Vertical are the knob's place in the ring,
// -1 to 1 on each axis, (0, 0) when let go. On a player's first mow a hand (Tut) shows how to
// drag it; an arrow hint (TutArrow) comes back whenever the stick has been left alone for 5 s.
// While the chore's input is off (a keys or fail screen) drags are ignored and the stick is
// let go, so the mower does not drive on by itself when the screen closes.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class ChoreAbstractClass;

class MobileInputController : public eng::Component {
public:
    static constexpr int kLoopClip = 8;
    static constexpr float kLoopVolume = 0.5f;
    static constexpr float kHintAfterSeconds = 5.0f;

    eng::Ref<eng::RectTransform> Background;
    eng::Ref<eng::RectTransform> Knob;
    eng::Ref<eng::SceneObject> Tut;       // the hand showing the drag, until the first one
    eng::Ref<eng::SceneObject> TutArrow;  // the arrows round the ring, after a while idle
    float Horizontal = 0.0f;
    float Vertical = 0.0f;
    float offset = 1.0f;  // how far the knob travels, as a share of the ring's free radius
    glm::vec2 PointPosition{0.0f};
    float InActiveTimer = 0.0f;
    bool IsDragging = false;
    eng::Ref<ChoreAbstractClass> myChore;  // the chore being played

    void OnEnable() override;
    void OnDisable() override { EndDrag(); }
    void Update() override;
    void OnPointerDown(const eng::PointerEvent& e) override;
    void OnPointerDrag(const eng::PointerEvent& e) override { Drag(e.position); }
    void OnPointerUp(const eng::PointerEvent&) override { EndDrag(); }

    glm::vec2 Coordinate() const { return {Horizontal, Vertical}; }

private:
    bool InputOn() const;
    void Drag(glm::vec2 screenPoint);
    void EndDrag();
};
