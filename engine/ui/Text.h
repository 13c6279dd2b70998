// Text: a UTF-8 label drawn from the shared glyph atlas. It wraps within its rectangle, aligns
// nine ways, and with bestFit shrinks until it fits. The layout and its quads are kept and
// rebuilt only when the text, its settings, its rectangle or its size on screen change.
// Unlike images, text is not a raycast target by default: labels let presses through.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace eng {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 40.0f;  // canvas units
    float lineSpacing = 1.0f;
    UiAlign alignment = UiAlign::TopLeft;
    bool wrap = true;
    bool bestFit = false;
    float bestFitMinSize = 10.0f;  // bestFit shrinks from fontSize down to no less than this

    // What the text would like for layout: its width on one line per paragraph, and its height
    // when wrapped at the current width.
    float preferredWidth() const;
    float preferredHeight() const;
    // The font size last drawn with (below fontSize when bestFit shrank it).
    float appliedFontSize() const { return appliedSize_; }

    void BuildGeometry(UiGeometry& out, const UiRect& rect) override;

private:
    struct Quad {
        UiRect rect;
        glm::vec2 uvMin, uvMax;
        int page;
    };
    // Everything the layout was made from, to tell when it must be redone.
    struct LayoutKey {
        std::string text;
        float fontSize = 0.0f, lineSpacing = 0.0f;
        bool wrap = false;
        UiAlign alignment = UiAlign::TopLeft;
        bool bestFit = false;
        float bestFitMinSize = 0.0f;
        UiRect rect;
        uint64_t fonts = 0;
    };

    TextStyle style(float size) const { return {size, lineSpacing, wrap, alignment}; }
    bool LayoutIsCurrent(const UiRect& rect, uint64_t fonts) const;
    bool Fits(float size, const UiRect& rect);
    void Relayout(const UiRect& rect);
    void BuildQuads(int pixelSize);

    LayoutKey key_;
    bool laidOut_ = false;
    float appliedSize_ = 0.0f;
    TextLayout layout_;
    int quadPixelSize_ = 0;  // the glyph size quads_ were made for; 0 after a new layout
    std::vector<Quad> quads_;
};

}  // namespace eng
