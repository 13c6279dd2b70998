// UpperCase: the capitals of Unicode's case tables for the blocks named in the header.
#include "engine/ui/UpperCase.h"

#include "engine/ui/Utf8.h"

namespace eng {
namespace {

// In the runs where capital and small letters alternate, the capital comes first.
char32_t PairedUpper(char32_t c, char32_t firstCapital) { return (c - firstCapital) % 2 == 1 ? c - 1 : c; }

char32_t LatinExtendedAUpper(char32_t c) {
    if (c <= 0x12F) return PairedUpper(c, 0x100);
    if (c == 0x131) return U'I';  // dotless i
    if (c >= 0x132 && c <= 0x137) return PairedUpper(c, 0x132);
    if (c >= 0x139 && c <= 0x148) return PairedUpper(c, 0x139);
    if (c >= 0x14A && c <= 0x177) return PairedUpper(c, 0x14A);
    if (c >= 0x179 && c <= 0x17E) return PairedUpper(c, 0x179);
    if (c == 0x17F) return U'S';  // long s
    return c;                     // capitals, and ĸ, which has none
}

char32_t GreekUpper(char32_t c) {
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 0x3AD + 0x388;
    if (c == 0x3C2) return 0x3A3;  // final sigma
    if (c >= 0x3B1 && c <= 0x3CB) return c - 0x20;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 0x3CD + 0x38E;
    return c;
}

char32_t CyrillicUpper(char32_t c) {
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;  // ё -> Ё and the other letters with marks
    if (c >= 0x460 && c <= 0x481) return PairedUpper(c, 0x460);
    if (c >= 0x48A && c <= 0x4BF) return PairedUpper(c, 0x48A);
    if (c >= 0x4C1 && c <= 0x4CE) return PairedUpper(c, 0x4C1);
    if (c == 0x4CF) return 0x4C0;
    if (c >= 0x4D0 && c <= 0x52F) return PairedUpper(c, 0x4D0);
    return c;
}

// The capital of a letter whose capital is one character; any other character itself.
char32_t SimpleUpper(char32_t c) {
    if (c < 0x80) return c >= U'a' && c <= U'z' ? c - 0x20 : c;
    if (c == 0xB5) return 0x39C;  // the micro sign is a Greek mu
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17F) return LatinExtendedAUpper(c);
    if (c >= 0x370 && c <= 0x3FF) return GreekUpper(c);
    if (c >= 0x400 && c <= 0x52F) return CyrillicUpper(c);
    if (c >= 0xFF41 && c <= 0xFF5A) return c - 0x20;
    return c;
}

// The letters whose capital is several characters; null for the others.
const char32_t* LongUpper(char32_t c) {
    switch (c) {
        case 0xDF: return U"SS";
        case 0x149: return U"\u02BCN";
        case 0x390: return U"\u0399\u0308\u0301";
        case 0x3B0: return U"\u03A5\u0308\u0301";
        default: return nullptr;
    }
}

}  // namespace

std::string ToUpper(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t at = 0; at < utf8.size();) {
        const size_t start = at;
        const char32_t c = DecodeUtf8(utf8, at);
        if (c < 0x80) {
            out.push_back(static_cast<char>(SimpleUpper(c)));
        } else if (const char32_t* capitals = LongUpper(c)) {
            for (; *capitals; ++capitals) AppendUtf8(out, *capitals);
        } else if (const char32_t upper = SimpleUpper(c); upper != c) {
            AppendUtf8(out, upper);
        } else {
            out.append(utf8.substr(start, at - start));  // bad bytes stay as they were
        }
    }
    return out;
}

}  // namespace eng
