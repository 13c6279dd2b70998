/*
 * Writes a recorded run as lines of space-separated fields and reads it back. The text is a
 * header, then the lines of the run, then an end line; RecordingLines takes a cursor and goes on
 * from where it stood, so a run can be written piece by piece, and RecordingText joins all three
 * for a finished one. ParseRecording fills a Recording of its own, throws a Problem at the first
 * bad line and hands the result over only when everything was read. Each record word has a writer
 * and a reader here, and the two must change together.
 */
#include "app/Recording.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string_view>

#include "app/NumberText.h"

namespace {

constexpr std::string_view kMagic = "scrubbo-recording";

// Records split on newlines and fields on spaces, so neither may stand in a field as it is; '%' is
// escaped too, or Decode would take it for an escape. "a b" becomes "a%20b". Bytes from 0x80 up
// pass unchanged, which leaves UTF-8 text readable.
std::string Encode(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // char may be signed: a byte such as 0xC3 would then be negative and give a negative index
        // into kHex.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '%' || c == ' ' || byte < 0x20 || byte == 0x7f) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out.push_back('%');
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 15]);
        } else {
            out.push_back(c);
        }
    }
    return out.empty() ? "%" : out;  // a lone '%' stands for the empty text
}

// False for an escape that is cut short or not hexadecimal; `out` then holds the part before it
// and must not be used.
bool Decode(std::string_view text, std::string& out) {
    out.clear();
    if (text == "%") return true;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        unsigned value = 0;
        // An escape needs three characters: for "%4" at i = 0, 3 is more than the size 2.
        if (i + 3 > text.size()) return false;
        // from_chars stops at the first character it cannot use, so the comparison with the end is
        // what refuses "%4G", where it reads 4 and stops at the G.
        const auto [end, ec] = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
        if (ec != std::errc() || end != text.data() + i + 3) return false;
        out.push_back(static_cast<char>(value));
        i += 2;
    }
    return true;
}

const char* EventWord(eng::InputEvent::Type type) {
    switch (type) {
        case eng::InputEvent::Type::PointerDown: return "down";
        case eng::InputEvent::Type::PointerMove: return "move";
        case eng::InputEvent::Type::PointerUp: return "up";
        // Both directions share one word; RecordingLines adds 1 or 0 after the key number to tell
        // them apart.
        case eng::InputEvent::Type::KeyDown:
        case eng::InputEvent::Type::KeyUp: return "key";
    }
    return "?";
}

// Each single space ends a field, so two in a row give an empty one, and an empty line gives one
// empty field: f[0] can be read without a check. The views point into the caller's text and are
// good only while it stays unchanged.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t from = 0;
    while (from <= line.size()) {
        const size_t space = std::min(line.find(' ', from), line.size());
        fields.push_back(line.substr(from, space - from));
        from = space + 1;
    }
    return fields;
}

struct Problem {
    std::string what;
};

// The frame count for a recording without an end line: the highest frame in the lists, or 0 when
// all are empty. With the last step at 120 and a touch at 120 it gives 121.
int64_t LastFrame(const Recording& r) {
    int64_t last = 0;
    for (const auto& c : r.clockReads) last = std::max(last, c.frame);
    for (const auto& s : r.steps) last = std::max(last, s.frame);
    for (const auto& s : r.screenChanges) last = std::max(last, s.frame);
    for (const auto& e : r.events) last = std::max(last, e.frame + 1);  // its input is applied in the next frame counted
    for (const auto& c : r.choresDone) last = std::max(last, c.frame);
    return last;
}

}  // namespace

std::string RecordingHeader(const Recording& r) {
    std::ostringstream head;
    // Floats go through NumberText because a stream rounds to six significant digits by default,
    // and playback would start from other values.
    head << kMagic << ' ' << Recording::kVersion << '\n'
         << "seed " << r.seed << '\n'
         << "frame-step " << NumberText(r.frameStep) << '\n'
         << "fixed-step " << NumberText(r.fixedStep) << '\n';
    for (const std::string& arg : r.arguments) head << "arg " << Encode(arg) << '\n';
    head << "screen " << r.screen.width << ' ' << r.screen.height << '\n';
    for (const auto& [key, value] : r.store) {
        // The letter keeps the type, which the number alone does not: 3 and 3.0f are both written
        // as "3".
        if (const auto* i = std::get_if<int32_t>(&value)) head << "store i " << Encode(key) << ' ' << *i << '\n';
        if (const auto* f = std::get_if<float>(&value)) head << "store f " << Encode(key) << ' ' << NumberText(*f) << '\n';
        if (const auto* s = std::get_if<std::string>(&value)) head << "store s " << Encode(key) << ' ' << Encode(*s) << '\n';
    }
    return head.str();
}

// Returns just what was added since the cursor last moved and moves it to the end of each list, so
// the same cursor must be passed for the whole run. The sort covers this call's lines only.
std::string RecordingLines(const Recording& r, RecordingCursor& from) {
    // Each list is in its own order; merged, everything comes in frame order.
    std::vector<std::pair<int64_t, std::string>> lines;
    for (; from.clockReads < r.clockReads.size(); ++from.clockReads) {
        const RecordedClockRead& c = r.clockReads[from.clockReads];
        lines.emplace_back(c.frame, "clock " + NumberText(c.frame) + (c.kind == RecordedClockRead::Kind::Utc ? " utc " : " offset ") +
                                        NumberText(c.value));
    }
    for (; from.steps < r.steps.size(); ++from.steps) {
        const RecordedStep& s = r.steps[from.steps];
        lines.emplace_back(s.frame, "step " + NumberText(s.frame) + ' ' + NumberText(s.seconds));
    }
    for (; from.screenChanges < r.screenChanges.size(); ++from.screenChanges) {
        const RecordedScreen& s = r.screenChanges[from.screenChanges];
        lines.emplace_back(s.frame, "screen-at " + NumberText(s.frame) + ' ' + NumberText(s.width) + ' ' + NumberText(s.height));
    }
    for (; from.events < r.events.size(); ++from.events) {
        const RecordedEvent& e = r.events[from.events];
        std::string line = std::string(EventWord(e.event.type)) + ' ' + NumberText(e.frame) + ' ';
        if (e.event.type == eng::InputEvent::Type::KeyDown || e.event.type == eng::InputEvent::Type::KeyUp)
            line += NumberText(static_cast<int>(e.event.key)) + (e.event.type == eng::InputEvent::Type::KeyDown ? " 1" : " 0");
        else
            line += NumberText(e.event.pointerId) + ' ' + NumberText(e.event.position.x) + ' ' + NumberText(e.event.position.y);
        lines.emplace_back(e.frame, std::move(line));
    }
    for (; from.choresDone < r.choresDone.size(); ++from.choresDone) {
        const RecordedChore& c = r.choresDone[from.choresDone];
        lines.emplace_back(c.frame, "done " + NumberText(c.frame) + ' ' + Encode(c.kind));
    }
    // It has to be stable: a down and an up in the same frame compare equal, and swapped they
    // would no longer be a tap. Within a frame clock reads come first, then steps, screens, input
    // and finished chores.
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string text;
    for (const auto& [frame, line] : lines) text.append(line).push_back('\n');
    return text;
}

// Its presence is how ParseRecording tells a finished run from one that was cut short.
std::string RecordingEnd(const Recording& r) { return "end " + NumberText(r.frames) + "\n"; }

std::string RecordingText(const Recording& r) {
    RecordingCursor all;
    return RecordingHeader(r) + RecordingLines(r, all) + RecordingEnd(r);
}

std::string ParseRecording(const std::string& text, const std::string& fileName, Recording& out) {
    Recording r;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    bool ended = false;
    bool sawScreen = false;  // the header's last line
    try {
        auto frameOf = [](std::string_view field) {
            int64_t frame = -1;
            if (!ReadNumber(field, frame) || frame < 0) throw Problem{"'" + std::string(field) + "' is not a frame number"};
            return frame;
        };
        // The type of `value` sets the range: 3000000000 is refused for a stored int32 instead of
        // wrapping around.
        auto number = [](std::string_view field, auto& value) {
            if (!ReadNumber(field, value)) throw Problem{"'" + std::string(field) + "' is not a number"};
        };
        auto textOf = [](std::string_view field) {
            std::string decoded;
            if (!Decode(field, decoded)) throw Problem{"'" + std::string(field) + "' is not a percent-encoded text"};
            return decoded;
        };
        while (std::getline(in, line)) {
            ++lineNo;
            const std::vector<std::string_view> f = Fields(line);
            // `count` includes the word itself, so need(4) asks for three values and says so.
            auto need = [&](size_t count) {
                if (f.size() != count) throw Problem{"'" + std::string(f[0]) + "' takes " + std::to_string(count - 1) + " values"};
            };
            if (lineNo == 1) {
                int version = 0;
                if (f.size() != 2 || f[0] != kMagic) throw Problem{"not a recording of this game"};
                if (!ReadNumber(f[1], version) || version != Recording::kVersion)
                    throw Problem{"format version " + std::string(f[1]) + "; this game reads version " +
                                  std::to_string(Recording::kVersion)};
                continue;
            }
            if (ended) throw Problem{"text after the end line"};
            const std::string_view word = f[0];
            if (word == "seed") {
                need(2);
                number(f[1], r.seed);
            } else if (word == "frame-step" || word == "fixed-step") {
                need(2);
                float seconds = 0;
                number(f[1], seconds);
                // Negated so that a nan fails as well. Zero is refused here, though a single
                // frame's length further down may be 0.
                if (!(seconds > 0.0f && seconds < 1.0f)) throw Problem{"a step must be between 0 and 1 s"};
                (word == "frame-step" ? r.frameStep : r.fixedStep) = seconds;
            } else if (word == "arg") {
                need(2);
                r.arguments.push_back(textOf(f[1]));
            } else if (word == "screen" || word == "screen-at") {
                // The frame number shifts the size by one field: `screen 1280 720` has the width
                // in f[1], `screen-at 90 1280 720` in f[2].
                const bool at = word == "screen-at";
                need(at ? 4 : 3);
                RecordedScreen s;
                if (at) s.frame = frameOf(f[1]);
                number(f[at ? 2 : 1], s.width);
                number(f[at ? 3 : 2], s.height);
                if (s.width <= 0 || s.height <= 0) throw Problem{"a screen needs a positive size"};
                (at ? r.screenChanges.emplace_back(s) : r.screen) = s;
                sawScreen = sawScreen || !at;
            } else if (word == "store") {
                need(4);
                const std::string key = textOf(f[2]);
                if (f[1] == "i") {
                    int32_t v = 0;
                    number(f[3], v);
                    r.store[key] = v;
                } else if (f[1] == "f") {
                    float v = 0;
                    number(f[3], v);
                    r.store[key] = v;
                } else if (f[1] == "s") {
                    r.store[key] = textOf(f[3]);
                } else {
                    throw Problem{"a stored value is i, f or s, not '" + std::string(f[1]) + "'"};
                }
            } else if (word == "clock") {
                need(4);
                RecordedClockRead c;
                c.frame = frameOf(f[1]);
                // Checked first, because the choice below would take any other word for an offset.
                if (f[2] != "utc" && f[2] != "offset") throw Problem{"a clock read is utc or offset"};
                c.kind = f[2] == "utc" ? RecordedClockRead::Kind::Utc : RecordedClockRead::Kind::Offset;
                number(f[3], c.value);
                r.clockReads.push_back(c);
            } else if (word == "step") {
                need(3);
                RecordedStep s{frameOf(f[1]), 0.0f};
                number(f[2], s.seconds);
                if (!(s.seconds >= 0.0f && s.seconds < 3600.0f)) throw Problem{"a frame's length is out of range"};
                r.steps.push_back(s);
            } else if (word == "down" || word == "move" || word == "up") {
                need(5);
                RecordedEvent e{frameOf(f[1]), {}};
                e.event.type = word == "down"   ? eng::InputEvent::Type::PointerDown
                               : word == "move" ? eng::InputEvent::Type::PointerMove
                                                : eng::InputEvent::Type::PointerUp;
                number(f[2], e.event.pointerId);
                number(f[3], e.event.position.x);
                number(f[4], e.event.position.y);
                r.events.push_back(e);
            } else if (word == "key") {
                need(4);
                RecordedEvent e{frameOf(f[1]), {}};
                int key = -1;
                number(f[2], key);
                // The cast to Key below checks nothing, so the range is tested here, with Count
                // itself refused.
                if (key < 0 || key >= static_cast<int>(eng::Key::Count)) throw Problem{"no key number " + std::string(f[2])};
                if (f[3] != "1" && f[3] != "0") throw Problem{"a key goes 1 (down) or 0 (up)"};
                e.event.type = f[3] == "1" ? eng::InputEvent::Type::KeyDown : eng::InputEvent::Type::KeyUp;
                e.event.key = static_cast<eng::Key>(key);
                r.events.push_back(e);
            } else if (word == "done") {
                need(3);
                r.choresDone.push_back({frameOf(f[1]), textOf(f[2])});
            } else if (word == "end") {
                need(2);
                r.frames = frameOf(f[1]);
                ended = true;
            } else {
                throw Problem{"unknown record '" + std::string(word) + "'"};
            }
        }
        if (lineNo == 0) throw Problem{"empty"};
        if (!ended) {
            // A run that crashed or was killed has no end line: it plays up to its last frame.
            if (!sawScreen) throw Problem{"cut short before its first frame"};
            r.frames = LastFrame(r);
            r.cutShort = true;
        }
    } catch (const Problem& p) {
        // lineNo is 0 only for an empty text, and the message then carries no line number.
        return fileName + (lineNo > 0 ? ": line " + std::to_string(lineNo) : std::string()) + ": " + p.what;
    }
    out = std::move(r);
    return {};
}

std::string LoadRecording(const std::filesystem::path& file, Recording& out) {
    std::ifstream in(file);
    if (!in) return file.string() + ": cannot be read";
    std::ostringstream text;
    // An empty file makes this insertion set the failbit of `text`, but str() still gives an empty
    // string, which ParseRecording reports as empty.
    text << in.rdbuf();
    return ParseRecording(text.str(), file.string(), out);
}
