// ScrollRect: a scroll view. Dragging moves the content inside the viewport, which clips it;
// on release the content glides on and slows down. The content never leaves the viewport
// uncovered: it stops at its ends, and content smaller than the viewport rests at its top
// left. A drag that starts on a button inside the content scrolls too: once the finger has
// moved past a small threshold the button is let go (without a click) and the press becomes
// this scroll view's.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class ScrollRect : public Component {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: this element; it gets a RectMask when it has none
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed kept after a second of gliding

    glm::vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {0.0f, 0.0f}; }
    // 0..1 along each scrolling axis: x 0 at the left end, y 1 at the top end.
    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);

    void Start() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

private:
    struct Extents {
        UiRect content, view;  // canvas units
    };
    bool GetExtents(Extents& out) const;
    // Moves the content by `delta` canvas units along the scrolling axes, then back inside its
    // bounds; reports on which axes it hit an end.
    glm::bvec2 Move(glm::vec2 delta);

    bool dragging_ = false;
    glm::vec2 draggedThisFrame_{0.0f, 0.0f};  // canvas units, turned into velocity in Update
    glm::vec2 velocity_{0.0f, 0.0f};          // canvas units per second
};

}  // namespace eng
