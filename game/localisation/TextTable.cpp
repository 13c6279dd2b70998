/*
 * Reads the table in one pass, line by line, passing bad lines over and noting each in `problems`.
 * lineOfKey runs beside KeyValues to spot a repeated key and tell where it first stood.
 */
#include "game/localisation/TextTable.h"

#include "game/utility/DataFile.h"

TextTable ParseTextTable(std::string_view text, std::string_view fileName) {
    TextTable table;
    std::unordered_map<std::string, int> lineOfKey;
    int number = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // The first line is dropped whatever it holds. Blank lines are counted too, so reported
        // numbers match the file.
        if (++number == 1) continue;  // the header
        // The CR goes before the test for emptiness, so a blank line of a CRLF file is skipped
        // quietly.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;

        const auto skip = [&](const std::string& problem) {
            table.problems.push_back(DataFileError(fileName, "line " + std::to_string(number), problem));
        };
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            skip("no TAB between key and text; line skipped");
            continue;
        }
        if (tab == 0) {
            skip("no key before the TAB; line skipped");
            continue;
        }
        std::string key(line.substr(0, tab));
        const std::string_view rest = line.substr(tab + 1);
        const auto [at, added] = lineOfKey.emplace(key, number);
        if (!added) {
            skip("key \"" + key + "\" is already on line " + std::to_string(at->second) + "; the first text is kept");
            continue;
        }
        // Without a second TAB, find gives npos and substr takes all of `rest`. A key with nothing
        // after its TAB is stored with an empty text.
        table.KeyValues.emplace(std::move(key), std::string(rest.substr(0, rest.find('\t'))));
    }
    return table;
}
