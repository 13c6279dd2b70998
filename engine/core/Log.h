// Log: the engine's and the game's lines, each with a level. The console (stderr) shows
// warnings and errors, or every line once SetConsoleLevel(Debug) is called (--verbose); a log
// file, when one is open, keeps every line. Tests swap the sink to read what was said.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel : uint8_t { Debug, Info, Warning, Error };

void Log(LogLevel level, std::string_view line);
// Most lines the engine says are something the player or developer should see: a warning.
inline void Log(std::string_view line) { Log(LogLevel::Warning, line); }
// The game's own tracing ("Home Screen", "LEVEL_3"): kept in the log file, quiet on the console.
inline void LogDebug(std::string_view line) { Log(LogLevel::Debug, line); }
inline void LogInfo(std::string_view line) { Log(LogLevel::Info, line); }

// The lowest level the console shows (default Warning).
void SetConsoleLevel(LogLevel level);

// Opens `folder`/scrubbo.log for this launch, keeping the previous `keepLaunches` - 1 launches'
// files as scrubbo.1.log, scrubbo.2.log...; a launch's file stops growing at `maxBytes` so the
// folder stays small. False (and one console warning) when it cannot be opened.
bool OpenLogFile(const std::filesystem::path& folder, int keepLaunches = 3, size_t maxBytes = 1 << 20);
void CloseLogFile();

// Replaces where log lines go, every level, for as long as it lives (tests use it to read
// them back).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::string& Text() const { return text_; }
    bool Contains(std::string_view part) const { return text_.find(part) != std::string::npos; }
    int Count(std::string_view part) const;
    void Clear() { text_.clear(); }

private:
    std::string text_;
    std::function<void(std::string_view)> previous_;
};

}  // namespace eng
