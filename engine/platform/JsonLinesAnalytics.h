// JsonLinesAnalytics: the desktop analytics. Each event becomes one JSON object on its own line
// of a local file, {"t":"2024-03-01T10:20:30.250Z","name":"...","params":{...}}, so a session
// can be read back with any JSON tool. A file that would pass 1 MiB is moved aside first
// (analytics.jsonl -> analytics.1.jsonl -> analytics.2.jsonl, the oldest dropped), so three
// files at most are kept. A file that cannot be written costs one log line and then nothing:
// its events are dropped for the rest of the run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/Clock.h"
#include "engine/platform/Analytics.h"

namespace eng {

class JsonLinesAnalytics final : public Analytics {
public:
    static constexpr uintmax_t kMaxFileBytes = 1024 * 1024;
    static constexpr int kKeptFiles = 3;

    // The file is opened (and its folder made) at the first event, and appended to.
    JsonLinesAnalytics(std::filesystem::path file, const Clock& clock) : path_(std::move(file)), clock_(clock) {}
    void LogEvent(std::string_view name, const AnalyticsParams& params = {}) override;

private:
    bool EnsureOpen();
    void Rotate();
    // The file `age` rotations old (0: the one written to).
    std::filesystem::path Aged(int age) const;

    std::filesystem::path path_;
    const Clock& clock_;
    std::ofstream out_;
    uintmax_t size_ = 0;   // bytes in the open file
    bool failed_ = false;  // said so once; events are dropped from then on
};

}  // namespace eng
