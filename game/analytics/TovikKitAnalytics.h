// TovikKitAnalytics: the publisher's analytics SDK. It starts the social SDK one frame after
// it starts, as the publisher's kit expects, and can fire custom game events (a name, which
// is also the event's attribution name, and its values). Game code reports through
// FacebookAnalyticsIntegration; these are for the publisher's own needs.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

class TovikKitAnalytics : public eng::Component {
public:
    void Start() override { waitFrames_ = 1; }
    void Update() override;

    void LogCustomEvent(std::string_view name);
    void LogCustomEvent(std::string_view name, const std::map<std::string, std::string>& values);
    void LogCustomEvent(std::string_view name, std::string_view key, std::string_view value);
    void LogCustomEvent(std::string_view name, std::string_view key, int value);
    void LogCustomEvent(std::string_view name, std::string_view key, float value);
    void LogCustomEvent(std::string_view name, const std::map<std::string, int>& values);

    // The social SDK reported itself started.
    bool socialSdkReady() const { return ready_; }

private:
    int waitFrames_ = -1;  // frames until the social SDK is started; -1 once it was
    bool ready_ = false;
};
