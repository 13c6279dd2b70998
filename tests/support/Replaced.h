// Replaced: a data file's good text with one piece changed, for the loaders' tables of bad
// entries. A piece that is not in the text fails the test that asked for it.
#pragma once

#include <string>

#include <gtest/gtest.h>

inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}
