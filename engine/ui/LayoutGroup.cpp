// LayoutGroup: the row, column and grid arrangements, and the pass that applies them top down.
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Rewrites the anchors, positions and sizes of an element's children so that they form a row,
// column or grid. Apply fills children_, then passes the padded rectangle to Arrange, which works
// out a rectangle per child and hands it to Put. Arrange returns the space used; with
// fitToChildren that sets the element's new size and the children are arranged again. ApplyLayouts
// runs a group before descending, since a nested group reads a size the outer one may just have
// set.
void LayoutGroup::GatherChildren() {
    children_.clear();
    for (const Transform* child : transform().children()) {
        const SceneObject& o = child->sceneObject();
        if (!o.activeSelf() || !o.IsAlive()) continue;
        if (RectTransform* rt = o.GetComponent<RectTransform>()) children_.push_back(rt);
    }
}

// Inverts PlaceIn: with both anchors on the parent's top-left point the anchor box is empty, so
// sizeDelta is the size itself and anchoredPosition runs from that corner to the pivot. In a
// parent {-100, -50, 200, 100}, r {-100, 20, 60, 30} with a centred pivot gives (-70, 35) - (-100,
// 50) = (30, -15).
void LayoutGroup::Put(RectTransform& child, const UiRect& r, const UiRect& parentRect) {
    child.anchorMin = child.anchorMax = {0.0f, 1.0f};
    const glm::vec2 anchor{parentRect.x, parentRect.y + parentRect.height};
    child.anchoredPosition = r.min() + child.pivot * r.size() - anchor;
    child.sizeDelta = r.size();
}

void LayoutGroup::Apply() {
    RectTransform* self = GetComponent<RectTransform>();
    if (!self) return;
    GatherChildren();
    const UiPlacement placed = self->placement();
    UiRect rect = placed.rect;
    const auto innerOf = [&](const UiRect& r) {
        return UiRect{r.x + padding.left, r.y + padding.bottom, r.width - padding.left - padding.right,
                      r.height - padding.top - padding.bottom};
    };
    const glm::vec2 used = Arrange(innerOf(rect), rect);
    if (!fitToChildren) return;

    // Resize, keeping the top (or the left, for a row) where it is, then place again in the new rectangle.
    glm::vec2 size = rect.size();
    if (flowAxis() == 0)
        size.x = used.x + padding.left + padding.right;
    else
        size.y = used.y + padding.top + padding.bottom;
    if (size == rect.size()) return;
    const glm::vec2 grow = size - rect.size();
    self->SetSize(size);
    // The pivot stays put while the size changes; shift so the top-left corner stays instead.
    self->anchoredPosition += glm::vec2(grow.x * self->pivot.x, -grow.y * (1.0f - self->pivot.y));
    // The pivot is the origin of this space, so a new size moves the edges; the old rectangle
    // would misplace the children.
    rect = self->placement().rect;
    Arrange(innerOf(rect), rect);
}

glm::vec2 BoxLayoutGroup::Arrange(const UiRect& inner, const UiRect& parentRect) {
    const int axis = flowAxis();
    const int cross = 1 - axis;
    const bool controlFlow = vertical_ ? controlChildHeight : controlChildWidth;
    const bool controlCross = vertical_ ? controlChildWidth : controlChildHeight;
    const size_t n = children_.size();
    // An empty group reports no space, so fitting shrinks it to its padding. Returning here also
    // keeps n - 1 from wrapping and n from dividing by zero.
    if (n == 0) return {0, 0};

    const UiPlacement self{parentRect, {}};
    const float gaps = spacing * static_cast<float>(n - 1);
    const float shared = (inner.size()[axis] - gaps) / static_cast<float>(n);
    float total = gaps;
    for (RectTransform* c : children_) total += controlFlow ? shared : c->PlaceIn(self).rect.size()[axis];

    const glm::vec2 f = AlignFraction(childAlignment);
    // Along the flow: rows run right from the left edge, columns down from the top.
    const float leftover = inner.size()[axis] - total;
    // In a row with 300 units inside, 200 used and f.x 0.5, the first child starts 50 in. A
    // negative leftover spills over the edges in the same proportion.
    float at = vertical_ ? inner.y + inner.height - leftover * (1.0f - f.y) : inner.x + leftover * f.x;
    float widest = 0.0f;
    for (RectTransform* c : children_) {
        glm::vec2 size = c->PlaceIn(self).rect.size();
        if (controlFlow) size[axis] = shared;
        if (controlCross) size[cross] = inner.size()[cross];
        widest = std::max(widest, size[cross]);
        UiRect r;
        if (vertical_) {
            // Step down first: a rectangle's y is its bottom edge.
            at -= size.y;
            r = {inner.x + (inner.width - size.x) * f.x, at, size.x, size.y};
            at -= spacing;
        } else {
            r = {at, inner.y + (inner.height - size.y) * f.y, size.x, size.y};
            at += size.x + spacing;
        }
        Put(*c, r, parentRect);
    }
    return vertical_ ? glm::vec2(widest, total) : glm::vec2(total, widest);
}

glm::vec2 GridLayoutGroup::Arrange(const UiRect& inner, const UiRect& parentRect) {
    const int n = static_cast<int>(children_.size());
    if (n == 0) return {0, 0};
    int cols = columns;
    // A row of k cells has k - 1 gaps, so one extra gap on the width makes the division exact:
    // width 320, cells of 100 and gaps of 10 give 330 / 110 = 3.
    if (cols <= 0) cols = static_cast<int>(std::floor((inner.width + spacing.x) / (cellSize.x + spacing.x)));
    // At least one column, even when a cell is wider than the group; at most n, so that a short
    // single row is aligned by the cells it really has.
    cols = std::clamp(cols, 1, n);
    const int rows = (n + cols - 1) / cols;
    const glm::vec2 block{static_cast<float>(cols) * cellSize.x + static_cast<float>(cols - 1) * spacing.x,
                          static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y};
    const glm::vec2 f = AlignFraction(childAlignment);
    const float left = inner.x + (inner.width - block.x) * f.x;
    const float top = inner.y + inner.height - (inner.height - block.y) * (1.0f - f.y);
    for (int i = 0; i < n; ++i) {
        const float x = left + static_cast<float>(i % cols) * (cellSize.x + spacing.x);
        const float y = top - static_cast<float>(i / cols + 1) * cellSize.y - static_cast<float>(i / cols) * spacing.y;
        Put(*children_[static_cast<size_t>(i)], {x, y, cellSize.x, cellSize.y}, parentRect);
    }
    return block;
}

void ApplyLayouts(SceneObject& root) {
    if (!root.activeInHierarchy() || !root.IsAlive()) return;
    if (LayoutGroup* group = root.GetComponent<LayoutGroup>(); group && group->enabled()) group->Apply();
    for (const Transform* child : root.transform().children()) ApplyLayouts(child->sceneObject());
}

}  // namespace eng
