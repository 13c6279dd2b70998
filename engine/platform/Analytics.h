// Analytics: named events with a few typed values each ("chore_done", {{"chore", "dishes"},
// {"seconds", 42}}). What happens to them is the implementation's business.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

using AnalyticsValue = std::variant<int64_t, double, std::string>;
using AnalyticsParams = std::map<std::string, AnalyticsValue, std::less<>>;

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void LogEvent(std::string_view name, const AnalyticsParams& params = {}) = 0;

    // An SDK that must be started before it sends: whether it is, starting it (`done` runs
    // once it is), and marking the app as active, at each start and each return to the front.
    // A local sink is always ready.
    virtual bool IsInitialized() const { return true; }
    virtual void Initialize(std::function<void()> done) {
        if (done) done();
    }
    virtual void ActivateApp() {}
};

class FakeAnalytics final : public Analytics {
public:
    struct Logged {
        std::string name;
        AnalyticsParams params;
    };
    void LogEvent(std::string_view name, const AnalyticsParams& params = {}) override {
        events.push_back({std::string(name), params});
    }
    void ActivateApp() override { ++activations; }

    std::vector<Logged> events;
    int activations = 0;
};

}  // namespace eng
