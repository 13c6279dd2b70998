// Graphic: the base of every UI element that draws (Image, Text). It has a colour, can be a
// raycast target (what a press hits), and puts its triangles down in its own element space.
#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiMath.h"

namespace eng {

class UiGeometry;

class Graphic : public Component {
public:
    glm::vec4 color{1, 1, 1, 1};
    bool raycastTarget = true;
    // Owned by the control on this element (a Button's pressed or disabled look); multiplies color.
    glm::vec4 tint{1, 1, 1, 1};

    glm::vec4 drawColor() const { return color * tint; }

    // `rect` is the element's rectangle in its own space.
    virtual void BuildGeometry(UiGeometry& out, const UiRect& rect) = 0;
};

}  // namespace eng
