// TextLayout: turns a UTF-8 string into glyphs placed in a rectangle. Lines break at spaces,
// and between Chinese or Japanese characters, which have none, to fit the width; a word too
// long for a line breaks between letters. Each line takes the horizontal alignment and the
// block the vertical one. Sizes are canvas units; the buffers are kept between layouts.
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/UiMath.h"

namespace eng {

struct TextStyle {
    float fontSize = 40.0f;      // the em size
    float lineSpacing = 1.0f;    // multiplies the font's own line height
    bool wrap = true;            // break lines at the rectangle's width
    UiAlign alignment = UiAlign::TopLeft;
};

class TextLayout {
public:
    struct PlacedGlyph {
        FontLibrary::Glyph glyph;
        glm::vec2 pen;  // on the baseline, in the rectangle's space
    };

    void Build(std::string_view text, const TextStyle& style, const UiRect& rect);
    // Visible glyphs only: spaces and line breaks move the pen but place nothing.
    const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
    // The block: the widest line, and every line's height.
    glm::vec2 size() const { return size_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }

    // The size `text` takes, wrapped at `wrapWidth` when style.wrap is set.
    static glm::vec2 Measure(std::string_view text, const TextStyle& style, float wrapWidth);

private:
    struct Line {
        size_t first;  // its first glyph
        float width;   // without trailing spaces
    };

    void BreakLines(std::string_view text, const TextStyle& style, float maxWidth);
    void Align(const TextStyle& style, const UiRect& rect);

    std::vector<PlacedGlyph> glyphs_;
    std::vector<Line> lines_;
    glm::vec2 size_{0, 0};
};

}  // namespace eng
