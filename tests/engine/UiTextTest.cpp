// Text: UTF-8 decoding, font fallback per script, glyph quads, wrapping, alignment and best fit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestWorld.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace {

using glm::vec2;

std::u32string Decode(std::string_view s) {
    std::u32string out;
    for (size_t at = 0; at < s.size();) out += eng::DecodeUtf8(s, at);
    return out;
}

eng::Text& MakeText(UiTestWorld& t, const std::string& text, vec2 size, float fontSize = 40) {
    eng::Text& label = t.Rect("label", {100, 100}, size).sceneObject().AddComponent<eng::Text>();
    label.text = text;
    label.fontSize = fontSize;
    return label;
}

int GlyphQuads(const eng::UiDrawList& list) { return CoverTextured(list, "glyphs").triangles / 2; }

}  // namespace

TEST(UiUtf8, DecodesByCodePointAndReplacesEachBadByteRun) {
    constexpr char32_t R = eng::kReplacementChar;
    struct Case {
        const char* bytes;
        std::u32string want;
    };
    const Case cases[] = {
        {"A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", {U'A', 0xE9, 0x20AC, 0x1F600}},
        {"\x80x", {R, U'x'}},                          // a continuation byte alone
        {"\xC3", {R}},                                 // cut off at the end
        {"\xC3" "A", {R, U'A'}},                       // cut off by the next character
        {"\xE2\x82" "A", {R, U'A'}},                   // a longer one, cut off
        {"\xC0\xAF", {R, R}},                          // overlong
        {"\xE0\x80\xAF", {R, R, R}},                   // overlong, three bytes
        {"\xED\xA0\x80", {R, R, R}},                   // a surrogate
        {"\xF4\x90\x80\x80", {R, R, R, R}},            // past U+10FFFF
        {"\xFF\xFE", {R, R}},
    };
    for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.want) << c.bytes;
}

TEST(UiUtf8, EncodesEveryLengthAndCountsCodePointsNotBytes) {
    std::string out;
    for (const char32_t c : {char32_t{U'A'}, char32_t{0xE9}, char32_t{0x20AC}, char32_t{0x1F600}}) eng::AppendUtf8(out, c);
    EXPECT_EQ(out, "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(Decode(out), (std::u32string{U'A', 0xE9, 0x20AC, 0x1F600}));
    out.clear();
    eng::AppendUtf8(out, 0xD800);    // a surrogate cannot be written
    eng::AppendUtf8(out, 0x110000);  // nor anything past the last code point
    EXPECT_EQ(out, "\xEF\xBF\xBD\xEF\xBF\xBD");

    EXPECT_EQ(eng::CountCodePoints("\xE6\x97\xA5\xE6\x9C\xAC"), 2u);  // 日本: six bytes
    EXPECT_EQ(eng::CountCodePoints("a\x80\xC3"), 3u);                    // each bad run is one
    EXPECT_EQ(eng::CountCodePoints(""), 0u);
}

TEST(UiFonts, EachScriptFindsAFontThatHasIt) {
    eng::FontLibrary& fonts = eng::FontLibrary::Get();
    struct Case {
        char32_t codePoint;
        const char* family;
    };
    const Case cases[] = {
        {U'A', "DejaVu Sans"}, {U'Ж', "DejaVu Sans"}, {U'你', "Noto Sans CJK SC"}, {U'の', "Noto Sans CJK SC"},
    };
    for (const Case& c : cases) {
        const eng::FontLibrary::Glyph g = fonts.Find(c.codePoint);
        EXPECT_NE(g.index, 0) << std::hex << int(c.codePoint);
        EXPECT_EQ(fonts.FamilyName(g.font), c.family) << std::hex << int(c.codePoint);
    }
    // Japanese players get the Japanese forms of the characters Chinese shares.
    const uint64_t before = fonts.generation();
    fonts.SetLanguage("ja-JP");
    EXPECT_EQ(fonts.FamilyName(fonts.Find(U'直').font), "Noto Sans CJK JP");
    EXPECT_EQ(fonts.FamilyName(fonts.Find(U'A').font), "DejaVu Sans");
    EXPECT_GT(fonts.generation(), before);
    fonts.SetLanguage("en");
    EXPECT_EQ(fonts.FamilyName(fonts.Find(U'直').font), "Noto Sans CJK SC");
}

TEST(UiFonts, AMissingFontIsSaidOnceAndSomethingStandsIn) {
    eng::LogCapture log;
    eng::FontLibrary fonts(std::vector<eng::FontLibrary::FontRequest>{{"Scrubbo Imaginary Sans", "en"}});
    for (char32_t c : std::u32string_view(U"Hello")) EXPECT_NE(fonts.Find(c).index, 0);
    EXPECT_EQ(log.Count("Scrubbo Imaginary Sans"), 1) << log.Text();
    EXPECT_FALSE(fonts.FamilyName(0).empty());
    EXPECT_GT(fonts.Raster(fonts.Find(U'H'), 20).box.height, 0);
}

TEST(UiText, PutsDownOneQuadPerVisibleCodePoint) {
    struct Case {
        const char* text;
        int glyphs;
    };
    const Case cases[] = {
        {"Hello, world", 11},
        {"Привет, мир", 10},    // two bytes a letter
        {"你好世界", 4},         // three
        {"こんにちは世界", 7},
        {"A\xFF" "B", 3},        // the bad byte shows as one replacement glyph
        {"\xF0\x9F\x98\x80", 1}, // no font has it: the missing-glyph box
        {"  \n ", 0},
    };
    for (const Case& c : cases) {
        UiTestWorld t;
        MakeText(t, c.text, {1000, 200});
        const eng::UiDrawList& list = t.Draw();
        EXPECT_EQ(GlyphQuads(list), c.glyphs) << c.text;
        EXPECT_EQ(CoverTextured(list, "glyphs").area > 0, c.glyphs > 0) << c.text;
    }
}

TEST(UiText, WrapsWithinTheWidth) {
    struct Case {
        const char* what;
        std::string text;
        float fontSize;
    };
    const Case cases[] = {
        {"words", "The quick brown fox jumps over the lazy dog", 40},
        {"Cyrillic words", "Съешь же ещё этих мягких французских булок", 40},
        {"Chinese, no spaces", "我们一起把房间打扫得干干净净吧", 40},
        {"one long word", "Supercalifragilisticexpialidocious", 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiTestWorld t;
        eng::Text& label = MakeText(t, c.text, {300, 1000}, c.fontSize);
        const Coverage cover = CoverTextured(t.Draw(), "glyphs");
        EXPECT_GE(cover.min.x, 100 - 4);  // a glyph may overhang its advance by a few pixels
        EXPECT_LE(cover.max.x, 400 + 4);

        eng::TextLayout layout;
        layout.Build(label.text, {c.fontSize, 1, true, eng::UiAlign::TopLeft}, {0, 0, 300, 1000});
        EXPECT_GT(layout.lineCount(), 1);
        EXPECT_LE(layout.size().x, 300);
        EXPECT_NEAR(label.preferredHeight(), layout.size().y, 1e-3f);
        EXPECT_GT(label.preferredWidth(), 300);  // it would not fit on one line
    }
}

TEST(UiText, BreaksAtSpacesAndNewlinesAndAlignsEachLine) {
    eng::TextLayout layout;
    const eng::UiRect box{0, 0, 1000, 500};
    layout.Build("ab cd\nef", {40, 1, true, eng::UiAlign::Center}, box);
    ASSERT_EQ(layout.lineCount(), 2);
    const auto& g = layout.glyphs();
    ASSERT_EQ(g.size(), 6u);
    EXPECT_EQ(g[0].pen.y, g[3].pen.y);   // "ab cd" on one baseline
    EXPECT_GT(g[3].pen.y, g[4].pen.y);   // "ef" below it
    EXPECT_GT(g[4].pen.x, g[0].pen.x);   // the shorter line is centred further in
    // The block is centred vertically: as much room above as below.
    const eng::FontLibrary::LineMetrics m = eng::FontLibrary::Get().lineMetrics();
    const float top = g[0].pen.y + m.ascent * 40;
    const float bottom = g[4].pen.y + m.descent * 40;
    EXPECT_NEAR(box.height - top, bottom, 1e-3f);

    // Lines do not start with closing punctuation in Chinese, even when it falls at the edge.
    layout.Build("你好。", {40, 1, true, eng::UiAlign::TopLeft}, {0, 0, 85, 500});
    ASSERT_EQ(layout.glyphs().size(), 3u);
    EXPECT_EQ(layout.glyphs()[1].pen.y, layout.glyphs()[2].pen.y);
}

TEST(UiText, BestFitShrinksUntilItFits) {
    UiTestWorld t;
    const std::string words = "Clean the whole kitchen before the guests arrive for dinner";
    eng::Text& label = MakeText(t, words, {300, 120}, 60);
    label.bestFit = true;
    label.bestFitMinSize = 8;
    t.Draw();
    EXPECT_LT(label.appliedFontSize(), 60);
    EXPECT_GE(label.appliedFontSize(), 8);
    const vec2 size = eng::TextLayout::Measure(words, {label.appliedFontSize(), 1, true, eng::UiAlign::TopLeft}, 300);
    EXPECT_LE(size.y, 120);
    // And no smaller than it has to be: a little larger would not fit.
    EXPECT_GT(eng::TextLayout::Measure(words, {label.appliedFontSize() * 1.1f, 1, true, eng::UiAlign::TopLeft}, 300).y, 120);
}

TEST(UiText, GlyphsAreRasterisedOnceAndLayoutFollowsChanges) {
    UiTestWorld t;
    eng::Text& label = MakeText(t, "Scrubbo 123", {600, 100});
    t.Draw();
    eng::FontLibrary& fonts = eng::FontLibrary::Get();
    std::vector<uint64_t> versions;
    for (int i = 0; i < fonts.pageCount(); ++i) versions.push_back(fonts.page(i)->version);
    const std::vector<eng::UiVertex> first = t.list.vertices;
    t.Draw();
    for (int i = 0; i < fonts.pageCount(); ++i) EXPECT_EQ(fonts.page(i)->version, versions[size_t(i)]);
    EXPECT_EQ(t.list.vertices.size(), first.size());

    label.text = "Scrubbo 1234";  // the layout notices a change in place
    EXPECT_EQ(GlyphQuads(t.Draw()), 11);
    label.alignment = eng::UiAlign::Right;
    EXPECT_GT(CoverTextured(t.Draw(), "glyphs").max.x, 690);
}
