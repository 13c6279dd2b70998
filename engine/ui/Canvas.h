// Canvas: the root of a piece of UI. It lays out its RectTransform children in canvas units
// against a 1080x1920 portrait reference, scaled to the window so the whole reference area
// always stays visible: on a wider or taller window the canvas grows along the spare axis.
// Canvas units share the window's orientation: origin bottom left, y up.
// Children draw in hierarchy order, back to front; canvases draw by sortOrder.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Canvas : public Component {
public:
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    int sortOrder = 0;  // higher draws later, on top

    // Window pixels per canvas unit.
    float scaleFactor() const;
    // The canvas in canvas units: the window divided by scaleFactor.
    glm::vec2 size() const;
    // The canvas rectangle at the origin, the parent of the top-level elements.
    UiPlacement rootPlacement() const;

    glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const { return canvasPoint * scaleFactor(); }
    glm::vec2 ScreenToCanvas(glm::vec2 screenPoint) const { return screenPoint / scaleFactor(); }

    // The enabled top-level canvases of a world, back to front: by sortOrder, ties in the order
    // they were enabled. A canvas inside another canvas is drawn as part of the outer one.
    static void CollectSorted(const World& world, std::vector<Canvas*>& out);

    void OnEnable() override;
    void OnDisable() override;
    // Layout groups settle here, after the frame's Update has moved things.
    void LateUpdate() override;
};

}  // namespace eng
