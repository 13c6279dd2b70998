#include "game/utility/DataFile.h"

#include <fstream>
#include <sstream>

std::string DataFileError(std::string_view file, std::string_view entry, std::string_view problem) {
    std::string line(file);
    if (!entry.empty()) line.append(": ").append(entry);
    return line.append(": ").append(problem);
}

std::string JsonParseProblem(std::string_view parserMessage) {
    const size_t tag = parserMessage.find("] ");
    return std::string(tag == std::string_view::npos ? parserMessage : parserMessage.substr(tag + 2));
}

std::optional<std::string> ReadDataFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}
