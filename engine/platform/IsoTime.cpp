// ISO 8601 UTC text, on CivilTime.
#include "engine/platform/IsoTime.h"

#include <cstdio>

#include "engine/core/CivilTime.h"

namespace eng {

std::string FormatIsoUtc(WallTime when) {
    const CivilTime t = SplitUtc(when);
    // A four-digit year makes 24 characters plus the terminator; snprintf cuts anything that would
    // overrun the buffer.
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", t.year, t.month, t.day, t.hour, t.minute,
                  t.second, t.millisecond);
    return text;
}

// The length is tested before the fixed positions are read; 20 is the form without milliseconds.
std::optional<WallTime> ParseIsoUtc(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SS[.mmm]Z
    if (text.size() < 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    const auto y = ReadDigits(text, 0, 4), mo = ReadDigits(text, 5, 2), d = ReadDigits(text, 8, 2);
    const auto h = ReadDigits(text, 11, 2), mi = ReadDigits(text, 14, 2), s = ReadDigits(text, 17, 2);
    if (!y || !mo || !d || !h || !mi || !s) return std::nullopt;
    std::optional<int> ms = 0;
    // Index 19 follows the seconds and holds either the point or the Z. With ".250" end moves to
    // 23, and the text must then be exactly 24 long, so trailing characters are refused.
    size_t end = 19;
    if (text[end] == '.') {
        ms = ReadDigits(text, end + 1, 3);
        if (!ms) return std::nullopt;
        end += 4;
    }
    if (end + 1 != text.size() || text[end] != 'Z') return std::nullopt;
    return JoinUtc({*y, *mo, *d, *h, *mi, *s, *ms});
}

}  // namespace eng
