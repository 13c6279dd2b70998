/*
 * Sends each log line to a replacement sink if one is set, otherwise to the launch's log file and,
 * from a chosen level up, to stderr. The sink, the file and the console level are shared by the
 * whole process. OpenLogFile shifts earlier launches' files down one number before starting a new
 * one, and LogCapture takes over the sink for as long as it lives.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <system_error>

namespace eng {
namespace {

std::function<void(std::string_view)>& Sink() {
    // A static inside the function is built on first use, so logging works even while other files'
    // globals are being set up.
    static std::function<void(std::string_view)> sink;
    return sink;
}

struct LogFile {
    std::FILE* file = nullptr;
    size_t written = 0;
    size_t maxBytes = 0;
    bool full = false;
};

LogFile& File() {
    static LogFile file;
    return file;
}

LogLevel& ConsoleLevel() {
    static LogLevel level = LogLevel::Warning;
    return level;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void WriteToFile(LogLevel level, std::string_view line) {
    LogFile& f = File();
    if (!f.file || f.full) return;
    // 10 covers the longest prefix, "warning: ", plus the line break. Shorter level names are
    // counted slightly high, so a 20-byte line always counts as 30.
    const size_t size = line.size() + 10;
    if (f.written + size > f.maxBytes) {
        std::fputs("(the log is full for this launch; later lines are left out)\n", f.file);
        std::fflush(f.file);
        // Makes the notice appear once; later lines return at the top.
        f.full = true;
        return;
    }
    // A string_view need not end in a zero byte, so the length is passed along.
    std::fprintf(f.file, "%s: %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
    std::fflush(f.file);  // a crash keeps every line said before it
    f.written += size;
}

}  // namespace

void Log(LogLevel level, std::string_view line) {
    if (auto& sink = Sink()) {
        sink(line);
        return;
    }
    WriteToFile(level, line);
    if (level >= ConsoleLevel()) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void SetConsoleLevel(LogLevel level) { ConsoleLevel() = level; }

bool OpenLogFile(const std::filesystem::path& folder, int keepLaunches, size_t maxBytes) {
    // The current file must be closed before it is renamed below.
    CloseLogFile();
    if (keepLaunches < 1) keepLaunches = 1;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    auto nth = [&](int n) { return folder / (n == 0 ? std::string("scrubbo.log") : "scrubbo." + std::to_string(n) + ".log"); };
    // The oldest kept file goes; the others move one place down.
    std::filesystem::remove(nth(keepLaunches - 1), ec);
    // Goes from the oldest to the newest so that each target name is already free. With
    // keepLaunches 3, file 2 is removed, 1 becomes 2, and scrubbo.log becomes 1.
    for (int n = keepLaunches - 2; n >= 0; --n)
        if (std::filesystem::exists(nth(n), ec)) std::filesystem::rename(nth(n), nth(n + 1), ec);
    LogFile& f = File();
    f.file = std::fopen(nth(0).c_str(), "w");
    f.written = 0;
    f.maxBytes = maxBytes;
    f.full = false;
    if (!f.file) Log("log: cannot write " + nth(0).string() + "; lines go to the console only");
    return f.file != nullptr;
}

void CloseLogFile() {
    LogFile& f = File();
    if (f.file) std::fclose(f.file);
    // Null tells WriteToFile to skip the file and makes a second close do nothing.
    f.file = nullptr;
}

LogCapture::LogCapture() : previous_(std::move(Sink())) {
    // The sink holds `this`, so the capture must stay at its address until its destructor puts the
    // previous sink back. Nested captures have to end in reverse order.
    Sink() = [this](std::string_view line) {
        text_.append(line);
        text_.push_back('\n');
    };
}

LogCapture::~LogCapture() { Sink() = std::move(previous_); }

int LogCapture::Count(std::string_view part) const {
    int n = 0;
    // Matches do not overlap: "aa" is counted twice in "aaaa", at 0 and 2.
    for (size_t at = text_.find(part); at != std::string::npos; at = text_.find(part, at + part.size())) ++n;
    return n;
}

}  // namespace eng
