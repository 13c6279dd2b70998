// TextTable: reading one language's text table. The file is UTF-8 text: a header line, then
// one `key<TAB>text` line per text (a further TAB and what follows it are ignored, room for
// a translator's note). Empty lines are skipped, and a CR at a line's end (a file saved
// with CRLF endings) is not part of the text.
//
// A line that cannot be read is skipped and named in `problems`, and everything else still
// loads: a line without a TAB, one with nothing before its TAB, and a key already given
// (the first text is kept).
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct TextTable {
    std::unordered_map<std::string, std::string> KeyValues;
    std::vector<std::string> problems;  // "file: line N: problem", one per skipped line
};

TextTable ParseTextTable(std::string_view text, std::string_view fileName);
