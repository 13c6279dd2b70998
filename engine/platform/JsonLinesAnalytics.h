// JsonLinesAnalytics: the desktop analytics. Each event becomes one JSON object on its own line
// of a local file, {"t":"2024-03-01T10:20:30.250Z","name":"...","params":{...}}, so a session
// can be read back with any JSON tool.
#pragma once

#include <filesystem>
#include <fstream>

#include "engine/core/Clock.h"
#include "engine/platform/Analytics.h"

namespace eng {

class JsonLinesAnalytics final : public Analytics {
public:
    // The file is opened (and its folder made) at the first event, and appended to.
    JsonLinesAnalytics(std::filesystem::path file, const Clock& clock) : path_(std::move(file)), clock_(clock) {}
    void LogEvent(std::string_view name, const AnalyticsParams& params = {}) override;

private:
    bool EnsureOpen();

    std::filesystem::path path_;
    const Clock& clock_;
    std::ofstream out_;
    bool failed_ = false;  // said so once; events are dropped from then on
};

}  // namespace eng
