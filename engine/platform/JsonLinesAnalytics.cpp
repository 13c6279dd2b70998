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
        return false;
    }
    const uintmax_t size = std::filesystem::file_size(path_, ignored);
    size_ = size == static_cast<uintmax_t>(-1) ? 0 : size;
    return true;
}

std::filesystem::path JsonLinesAnalytics::Aged(int age) const {
    if (age == 0) return path_;
    std::filesystem::path aged = path_;
    aged.replace_filename(path_.stem().string() + "." + std::to_string(age) + path_.extension().string());
    return aged;
}

void JsonLinesAnalytics::Rotate() {
    out_.close();
    std::error_code ignored;  // a file that cannot be moved is written over or appended to
    std::filesystem::remove(Aged(kKeptFiles - 1), ignored);
    for (int age = kKeptFiles - 2; age >= 0; --age) std::filesystem::rename(Aged(age), Aged(age + 1), ignored);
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
    const std::string line = event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
    if (size_ > 0 && size_ + line.size() > kMaxFileBytes) {
        Rotate();
        if (!EnsureOpen()) return;
    }
    out_ << line;
    size_ += line.size();
    out_.flush();  // a crash should not take the session's last events with it
    if (!out_) {
        Log("analytics: cannot write " + path_.string() + "; events will be dropped");
        failed_ = true;
    }
}

}  // namespace eng
