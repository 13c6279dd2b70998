// LayoutGroup: places an element's active children for it: in a row, in a column, or in a
// grid. Children are laid out from the top left in hierarchy order; the group sets their
// anchors (to its top left), positions and, where it controls them, sizes. Canvases apply
// every group once a frame, in their LateUpdate, parents before children, so nested groups
// settle in one frame.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace eng {

struct UiPadding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    UiPadding padding;
    UiAlign childAlignment = UiAlign::TopLeft;  // where the children sit when they do not fill the group
    // Grow or shrink this element along the direction children flow (down for columns and
    // grids, right for rows) to hold them all: a scroll view's content.
    bool fitToChildren = false;

    // Places the children now.
    void Apply();

protected:
    // Lays out children_ inside `inner` (this element's rectangle less the padding), whose
    // top-left corner is the children's anchor; returns the space they took.
    virtual glm::vec2 Arrange(const UiRect& inner, const UiRect& parentRect) = 0;
    // The axis children flow along and fitToChildren resizes: 0 for x, 1 for y.
    virtual int flowAxis() const { return 1; }
    // Moves and sizes a child so that its rectangle is `r`, given in this element's space.
    static void Put(RectTransform& child, const UiRect& r, const UiRect& parentRect);

    std::vector<RectTransform*> children_;  // kept between frames so Apply does not allocate

private:
    void GatherChildren();
};

// A row (Horizontal) or column (Vertical).
class BoxLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    // Controlled along the flow, children share the space equally; across it, they fill it.
    bool controlChildWidth = false;
    bool controlChildHeight = false;

protected:
    explicit BoxLayoutGroup(bool vertical) : vertical_(vertical) {}
    glm::vec2 Arrange(const UiRect& inner, const UiRect& parentRect) override;
    int flowAxis() const override { return vertical_ ? 1 : 0; }

private:
    bool vertical_;
};

class HorizontalLayoutGroup : public BoxLayoutGroup {
public:
    HorizontalLayoutGroup() : BoxLayoutGroup(false) {}
};

class VerticalLayoutGroup : public BoxLayoutGroup {
public:
    VerticalLayoutGroup() : BoxLayoutGroup(true) {}
};

// Equal cells, filled row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};
    int columns = 0;  // 0: as many as fit the width

protected:
    glm::vec2 Arrange(const UiRect& inner, const UiRect& parentRect) override;
};

// Applies every active layout group at or below `root`, parents first.
void ApplyLayouts(SceneObject& root);

}  // namespace eng
