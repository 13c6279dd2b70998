// Log: plain lines to stderr. Tests swap the sink to read what was said.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace eng {

void Log(std::string_view line);

// Replaces where log lines go for as long as it lives (tests use it to read them back).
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
