// PrivacyPolicyUpdateManager: decides whether to show the privacy-policy update notice and
// records its acknowledgement. The publisher's core services start it (PublisherCore.h).
//
// A revision of the policy (an Id in the remote record "privacyPolicy") is announced once, from
// its start day on, to players who installed before that day. To tell those players apart
// without a record of every launch, the first launch only notes the moment the advertising SDK
// became ready ("tw_MaxSdkInitialized"); later launches, and players updated from an older
// version, fetch the record and decide. All days are local calendar days.
//
// Deciding, first failing test wins: a record, enabled, not acknowledged for its Id, with a
// readable start day; unless declared returning, not installed today and advertising not first
// ready on or after the start day; today not before the start day; then a declared returning
// player sees it, anyone else only when installed before the start day.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/publisher/PrivacyPolicyUpdateConfig.h"
#include "game/publisher/PrivacyPolicyUpdateUI.h"
#include "game/utility/MakeSingleton.h"

namespace eng {
class Ads;
class PublisherServices;
}

class PrivacyPolicyUpdateManager : public MakeSingleton<PrivacyPolicyUpdateManager> {
public:
    static constexpr std::string_view PRIVACY_POLICY_KEY_PREFIX = "tw_PrivacyPolicyViewed_";
    static constexpr std::string_view MAX_INIT_KEY = "tw_MaxSdkInitialized";
    static constexpr std::string_view NOTICE_CONFIG_KEY = "privacyPolicy";
    static constexpr int32_t COMPLETED_VALUE = 1;

    static inline eng::Event<> OnPrivacyPolicyShown;
    static inline eng::Event<> OnPrivacyPolicyDismissed;

    std::optional<PrivacyPolicyUpdateConfig> Config;  // the fetched record, if any
    std::optional<bool> IsReturningUser;              // absent until declared

    void SetReturningUser(bool isReturningUser);
    // Start-up. Once the services are up (now, or when they say so): a returning player, or
    // one past the first launch, has the notice tried; a first launch notes when advertising
    // becomes ready. The services are the platform's, which outlives the scene.
    void Initialize(eng::PublisherServices& publisher, eng::Ads& ads);

    void TryShowNotice();
    bool ShouldShowNotice();
    bool HasBeenDismissed() const;
    void ShowNotice();
    // OK on the notice: stores the acknowledgement of Config's Id and saves the store at once.
    // Only while the notice is shown, so a second tap on OK stores nothing more.
    void HandlePolicyUpdateViewed();

    PrivacyPolicyUpdateUI* panel() const { return panel_.Get(); }

private:
    void OnCoreReady();
    void SaveMaxInitState();

    eng::PublisherServices* publisher_ = nullptr;
    eng::Ads* ads_ = nullptr;
    eng::ListenerId coreListener_ = 0;
    eng::ListenerId adsListener_ = 0;
    eng::Ref<PrivacyPolicyUpdateUI> panel_;
    eng::ListenerId okayListener_ = 0;
};
