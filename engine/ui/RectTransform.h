// RectTransform: where a UI element sits inside its parent's rectangle. Anchors pick a box in
// the parent (as fractions of it), the pivot is the element's own fixed point, and the element's
// rectangle is that box grown by sizeDelta, with the pivot moved anchoredPosition away from the
// point of the box the pivot names. The object's Transform adds scale and rotation about z,
// both about the pivot; its position is not used. Units are canvas units (see Canvas).
#pragma once

#include <array>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiMath.h"

namespace eng {

class Canvas;

// A placed element: its rectangle in its own space (the pivot at the origin) and the map
// from that space into canvas units.
struct UiPlacement {
    UiRect rect;
    Affine2 toCanvas;
};

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    // The rectangle in the element's own space, pivot at the origin.
    UiRect rect() const { return placement().rect; }
    glm::vec2 size() const { return rect().size(); }
    // Corners in canvas units, clockwise from the bottom left: BL, TL, TR, BR.
    void GetWorldCorners(std::array<glm::vec2, 4>& corners) const;
    // The same corners in window pixels.
    void GetScreenCorners(std::array<glm::vec2, 4>& corners) const;

    // Sets sizeDelta so that the rectangle gets this size under the current anchors.
    void SetSize(glm::vec2 size);
    // Fills the parent: anchors at its corners, no offset.
    void StretchToParent();
    // Anchors and pivot at one point of the parent (e.g. {0.5, 1} for top centre), at `size`.
    void AnchorAt(glm::vec2 point, glm::vec2 size);

    // Placement under a placed parent; the building block of everything above.
    UiPlacement PlaceIn(const UiPlacement& parent) const;
    // Placement worked out through the parents up to the canvas.
    UiPlacement placement() const { return PlaceIn(parentPlacement()); }
    // The parent's placement: another element's, the canvas's, or an empty one at the origin.
    UiPlacement parentPlacement() const;
    // The canvas this element belongs to, or null.
    Canvas* canvas() const;
};

// A new child of `parent` anchored with AnchorAt(anchor, size), moved `at` from there: how
// screens built in code place their parts.
RectTransform& CreateUiElement(Transform& parent, std::string name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size);

}  // namespace eng
