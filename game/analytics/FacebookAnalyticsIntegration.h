// FacebookAnalyticsIntegration: the social network's app events, the one way game code reports
// its moments (levels, adverts, purchases, retention days). It starts the social SDK when it
// is created: a started SDK only marks the app active, one that is not is started first.
#pragma once

#include <string>
#include <string_view>

#include "game/utility/MakeSingleton.h"

class FacebookAnalyticsIntegration : public MakeSingleton<FacebookAnalyticsIntegration> {
public:
    void Awake() override { ActivateSocialSdk(); }

    // The event `Title`; with {parameter: value} when `parameter` is not empty.
    void LogEvent(std::string_view Title, std::string_view parameter = {}, std::string_view value = {});
    // "fb_mobile_level_achieved" with {"LEVEL_COMPLETED": num}.
    void LogLevelCompleteEvent(std::string_view num);

    // Activates the app, starting the SDK first when it is not yet.
    static void ActivateSocialSdk();
};
