// TextLayout: greedy line breaking (at the last allowed break before the edge) and alignment.
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/ui/Utf8.h"

namespace eng {
namespace {

constexpr size_t kNoBreak = std::numeric_limits<size_t>::max();

// Scripts written without spaces, where a line may break between any two characters.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Marks that must not start a line: closing punctuation, the long-vowel mark, small kana.
bool NeverStartsLine(char32_t c) {
    static constexpr char32_t kMarks[] = {0x3001, 0x3002, 0x3005, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011,
                                          0x3063, 0x3083, 0x3085, 0x3087, 0x30C3, 0x30E3, 0x30E5, 0x30E7,
                                          0x30FC, 0xFF01, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F};
    return std::find(std::begin(kMarks), std::end(kMarks), c) != std::end(kMarks);
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

}  // namespace

void TextLayout::BreakLines(std::string_view text, const TextStyle& style, float maxWidth) {
    FontLibrary& fonts = FontLibrary::Get();
    const float em = style.fontSize;
    glyphs_.clear();
    lines_.clear();
    lines_.push_back({0, 0.0f});

    float x = 0.0f;           // the pen
    float contentEnd = 0.0f;  // the pen after the line's last visible glyph
    // A place this line may break: glyphs from `at` on would move down, the line would end at
    // `width`, and the next would start from `resume`. The one before the last is kept too,
    // for when a mark that may not start a line takes the last one away.
    struct BreakPoint {
        size_t at = kNoBreak;
        float width = 0.0f, resume = 0.0f;
    };
    BreakPoint last, beforeLast;
    FontLibrary::Glyph previous;  // for kerning; font -1 after a space or break

    const auto canBreak = [&](float width) {
        if (last.at == glyphs_.size()) return;  // already can, here
        beforeLast = last;
        last = {glyphs_.size(), width, x};
    };
    const auto newLine = [&](size_t first, float width) {
        lines_.back().width = width;
        lines_.push_back({first, 0.0f});
        last = beforeLast = {};
        previous = {};
    };
    const auto lineHasGlyphs = [&] { return glyphs_.size() > lines_.back().first; };

    for (size_t at = 0; at < text.size();) {
        const char32_t c = DecodeUtf8(text, at);
        if (c == U'\r') continue;
        if (c == U'\n') {
            newLine(glyphs_.size(), contentEnd);
            x = contentEnd = 0.0f;
            continue;
        }
        if (IsSpace(c)) {
            x += fonts.Advance(fonts.Find(c == U'\t' ? U' ' : c)) * em;
            if (last.at == glyphs_.size()) last.resume = x;  // a run of spaces: break after all of them
            canBreak(contentEnd);
            previous = {};
            continue;
        }
        const FontLibrary::Glyph g = fonts.Find(c);
        const float advance = fonts.Advance(g) * em;
        if (NeverStartsLine(c)) {
            if (last.at == glyphs_.size()) last = std::exchange(beforeLast, {});
        } else if (BreaksAnywhere(c) && lineHasGlyphs()) {
            canBreak(contentEnd);
        }
        if (previous.font >= 0) x += fonts.Kerning(previous, g) * em;

        while (x + advance > maxWidth && lineHasGlyphs()) {
            if (last.at != kNoBreak && last.at > lines_.back().first) {
                const BreakPoint b = last;
                newLine(b.at, b.width);
                for (size_t i = b.at; i < glyphs_.size(); ++i) glyphs_[i].pen.x -= b.resume;
                x -= b.resume;
                contentEnd -= b.resume;
            } else {
                newLine(glyphs_.size(), contentEnd);
                x = contentEnd = 0.0f;
            }
        }
        glyphs_.push_back({g, {x, 0.0f}});
        x += advance;
        contentEnd = x;
        previous = g;
        if (BreaksAnywhere(c)) canBreak(x);
    }
    lines_.back().width = contentEnd;
}

void TextLayout::Align(const TextStyle& style, const UiRect& rect) {
    const FontLibrary::LineMetrics m = FontLibrary::Get().lineMetrics();
    const float em = style.fontSize;
    const float lineHeight = (m.ascent - m.descent + m.lineGap) * em * style.lineSpacing;
    const float blockHeight = (m.ascent - m.descent) * em + lineHeight * static_cast<float>(lines_.size() - 1);
    float widest = 0.0f;
    for (const Line& line : lines_) widest = std::max(widest, line.width);
    size_ = {widest, blockHeight};

    const glm::vec2 f = AlignFraction(style.alignment);
    const float top = rect.y + (rect.height - blockHeight) * f.y + blockHeight;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const size_t end = i + 1 < lines_.size() ? lines_[i + 1].first : glyphs_.size();
        const float left = rect.x + (rect.width - lines_[i].width) * f.x;
        const float baseline = top - m.ascent * em - lineHeight * static_cast<float>(i);
        for (size_t g = lines_[i].first; g < end; ++g) glyphs_[g].pen += glm::vec2(left, baseline);
    }
}

void TextLayout::Build(std::string_view text, const TextStyle& style, const UiRect& rect) {
    BreakLines(text, style, style.wrap ? rect.width : std::numeric_limits<float>::infinity());
    Align(style, rect);
}

glm::vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float wrapWidth) {
    thread_local TextLayout scratch;
    scratch.Build(text, style, {0, 0, wrapWidth, 0});
    return scratch.size();
}

}  // namespace eng
