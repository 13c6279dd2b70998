#include "engine/core/Log.h"

#include <cstdio>

namespace eng {
namespace {

std::function<void(std::string_view)>& Sink() {
    static std::function<void(std::string_view)> sink;
    return sink;
}

}  // namespace

void Log(std::string_view line) {
    if (auto& sink = Sink()) {
        sink(line);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

LogCapture::LogCapture() : previous_(std::move(Sink())) {
    Sink() = [this](std::string_view line) {
        text_.append(line);
        text_.push_back('\n');
    };
}

LogCapture::~LogCapture() { Sink() = std::move(previous_); }

int LogCapture::Count(std::string_view part) const {
    int n = 0;
    for (size_t at = text_.find(part); at != std::string::npos; at = text_.find(part, at + part.size())) ++n;
    return n;
}

}  // namespace eng
