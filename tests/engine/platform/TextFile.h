// Whole-file reads and writes for tests that prepare data files or read back what was written.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Makes the folders on the way.
inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Empty when the file cannot be read.
inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
