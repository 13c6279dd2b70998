// Writing analytics events as JSON lines.
#include "engine/platform/JsonLinesAnalytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/IsoTime.h"

namespace eng {

bool JsonLinesAnalytics::EnsureOpen() {
    if (failed_) return false;
    if (out_.is_open()) return true;
    std::error_code ignored;  // a folder that cannot be made shows up as a file that cannot be opened
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ignored);
    out_.open(path_, std::ios::out | std::ios::app | std::ios::binary);
    if (!out_) {
        Log("analytics: cannot open " + path_.string() + "; events will be dropped");
        failed_ = true;
    }
    return !failed_;
}

void JsonLinesAnalytics::LogEvent(std::string_view name, const AnalyticsParams& params) {
    if (!EnsureOpen()) return;
    // Ordered so that every line reads time, name, params.
    nlohmann::ordered_json event;
    event["t"] = FormatIsoUtc(clock_.NowUtc());
    event["name"] = name;
    nlohmann::ordered_json& values = event["params"] = nlohmann::ordered_json::object();
    for (const auto& param : params) std::visit([&](const auto& v) { values[param.first] = v; }, param.second);
    // Invalid UTF-8 in a value is replaced rather than thrown: an event is never worth a crash.
    out_ << event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    out_.flush();  // a crash should not take the session's last events with it
    if (!out_) {
        Log("analytics: cannot write " + path_.string() + "; events will be dropped");
        failed_ = true;
    }
}

}  // namespace eng
