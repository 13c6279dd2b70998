// GameRun: runs the built game (SCRUBBO_TEST_BIN) with arguments and returns what it said.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

struct GameRun {
    std::string out;  // stdout (and stderr, when asked for)
    int status = -1;
};

// `withErrors` folds stderr into `out`; otherwise it is dropped.
inline GameRun RunGame(const std::string& arguments, bool withErrors = false) {
    GameRun run;
    const char* bin = std::getenv("SCRUBBO_TEST_BIN");
    if (!bin) return run;
    const std::string command = std::string(bin) + " " + arguments + (withErrors ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) run.out += buffer.data();
    run.status = WEXITSTATUS(pclose(pipe));
    return run;
}

inline std::string ReadText(const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
