/*
 * Delays the social SDK's activation by a frame, then polls until the SDK reports itself started.
 * The LogCustomEvent overloads do not wait for that: each converts its values to the SDK's
 * parameter types and sends at once.
 */
#include "game/analytics/TovikKitAnalytics.h"

#include "engine/platform/Platform.h"
#include "game/analytics/FacebookAnalyticsIntegration.h"

void TovikKitAnalytics::Update() {
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    // Start sets the counter to 1, the first Update takes it to 0 and returns, and the second gets
    // here. Setting it to -1 keeps the activation from repeating.
    if (waitFrames_ == 0) {
        waitFrames_ = -1;
        FacebookAnalyticsIntegration::ActivateSocialSdk();
    }
    if (!ready_) ready_ = eng::Platform::Get().analytics->IsInitialized();  // looked at each frame until it is
}

void TovikKitAnalytics::LogCustomEvent(std::string_view name) { eng::Platform::Get().analytics->LogEvent(name); }

void TovikKitAnalytics::LogCustomEvent(std::string_view name, const std::map<std::string, std::string>& values) {
    eng::AnalyticsParams params;
    for (const auto& [key, value] : values) params.emplace(key, value);
    eng::Platform::Get().analytics->LogEvent(name, params);
}

void TovikKitAnalytics::LogCustomEvent(std::string_view name, std::string_view key, std::string_view value) {
    eng::Platform::Get().analytics->LogEvent(name, {{std::string(key), std::string(value)}});
}

void TovikKitAnalytics::LogCustomEvent(std::string_view name, std::string_view key, int value) {
    eng::Platform::Get().analytics->LogEvent(name, {{std::string(key), int64_t{value}}});
}

void TovikKitAnalytics::LogCustomEvent(std::string_view name, std::string_view key, float value) {
    // Widening shows the float's own rounding: 0.1f is sent as about 0.100000001490116.
    eng::Platform::Get().analytics->LogEvent(name, {{std::string(key), double{value}}});
}

void TovikKitAnalytics::LogCustomEvent(std::string_view name, const std::map<std::string, int>& values) {
    eng::AnalyticsParams params;
    for (const auto& [key, value] : values) params.emplace(key, int64_t{value});
    eng::Platform::Get().analytics->LogEvent(name, params);
}
