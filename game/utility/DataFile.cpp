#include "game/utility/DataFile.h"

#include <fstream>
#include <sstream>

namespace {

// Appends `text` with its control characters written out (\n, \x1b), so that a key or value
// quoted from the file can never split the error into several lines.
void AppendPrintable(std::string& line, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            line += "\\n";
        } else if (byte < 0x20 || byte == 0x7f) {
            line.append("\\x").push_back(kHex[byte >> 4]);
            line.push_back(kHex[byte & 0xf]);
        } else {
            line.push_back(c);
        }
    }
}

}  // namespace

std::string DataFileError(std::string_view file, std::string_view entry, std::string_view problem) {
    std::string line;
    AppendPrintable(line, file);
    if (!entry.empty()) AppendPrintable(line.append(": "), entry);
    AppendPrintable(line.append(": "), problem);
    return line;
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
