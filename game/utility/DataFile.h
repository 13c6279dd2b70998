// DataFile: what the loaders of the game's data files (assets/data) share. A bad file stops
// the start with one line naming the file, the entry and the problem, which the app prints;
// the loaders change nothing unless the whole file is good.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// "file: entry: problem", or "file: problem" when the problem is the whole file's.
std::string DataFileError(std::string_view file, std::string_view entry, std::string_view problem);

// Thrown inside a loader at the first thing wrong; the loader turns it into its error line.
struct DataFileProblem {
    std::string entry, problem;
};

// A JSON parser's message without the library's tag: "parse error at line 3, column 5: ...".
std::string JsonParseProblem(std::string_view parserMessage);

// The whole text of the file, or empty when it cannot be read.
std::optional<std::string> ReadDataFile(const std::filesystem::path& path);
