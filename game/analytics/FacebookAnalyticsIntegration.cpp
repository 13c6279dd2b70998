/*
 * Forwards the game's events to the platform's analytics SDK and marks the app active there, at
 * once if the SDK is running or else when its initialisation completes.
 */
#include "game/analytics/FacebookAnalyticsIntegration.h"

#include "engine/platform/Platform.h"

void FacebookAnalyticsIntegration::LogEvent(std::string_view Title, std::string_view parameter, std::string_view value) {
    eng::Analytics& sdk = *eng::Platform::Get().analytics;
    // Without a parameter name, `value` is ignored and the event goes out bare.
    if (parameter.empty()) {
        sdk.LogEvent(Title);
        return;
    }
    sdk.LogEvent(Title, {{std::string(parameter), std::string(value)}});
}

void FacebookAnalyticsIntegration::LogLevelCompleteEvent(std::string_view num) {
    LogEvent("fb_mobile_level_achieved", "LEVEL_COMPLETED", num);
}

void FacebookAnalyticsIntegration::ActivateSocialSdk() {
    eng::Analytics& sdk = *eng::Platform::Get().analytics;
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        return;
    }
    // The platform outlives every scene, so the completion may hold on to it.
    sdk.Initialize([&sdk] { sdk.ActivateApp(); });
}
