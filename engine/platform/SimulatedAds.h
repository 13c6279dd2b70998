// SimulatedAds: an advertising SDK that plays pretend adverts in the game's own overlay, for the
// desktop build and for tests. How often adverts fill, how long they take to load and play, and
// how they fail are options, so every "no advert" path can be played on purpose.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Ads.h"

namespace eng {

enum class AdFailure {
    None,       // a loaded advert plays
    ShowError,  // a loaded advert fails as it starts: closed at once, not started, no reward
    NoReward,   // an advert plays but is closed early, as a player tapping Close would: no reward
};

// "none" / "show-error" / "no-reward", as the command line spells them.
std::optional<AdFailure> AdFailureFromName(std::string_view name);
std::string_view AdFailureName(AdFailure failure);

struct SimulatedAdsOptions {
    // Share of loads that find an advert, 0..1. Fills are spread evenly rather than drawn at
    // random, so a replay meets the same adverts: 0.75 fills three loads in every four.
    double fillRate = 1.0;
    float loadSeconds = 1.0f;    // from a request (or a retry after no fill) to an answer
    float advertSeconds = 5.0f;  // how long an advert plays
    AdFailure failure = AdFailure::None;
    bool privacyForm = true;  // false: the privacy form fails as a consent manager without one does
};

class SimulatedAds final : public Ads {
public:
    struct Request {
        AdFormat format;
        std::string placement;
    };

    explicit SimulatedAds(SimulatedAdsOptions options = {});

    void Initialize() override;
    void SetConsent(bool personalised) override { consent_ = personalised; }
    void ShowPrivacyOptions(PrivacyOptionsDone done) override;

    bool IsRewardedReady() const override { return initialized_ && rewarded_.loaded; }
    bool IsInterstitialReady() const override { return initialized_ && interstitial_.loaded; }
    void ShowRewarded(std::string_view placement, RewardedAdCallbacks callbacks) override;
    void ShowInterstitial(std::string_view placement, InterstitialAdCallbacks callbacks) override;
    void ShowBanner() override { overlay_.banner = true; }
    void HideBanner() override { overlay_.banner = false; }

    bool IsShowing() const override { return phase_ != Phase::Idle; }
    const AdOverlayState& overlay() const override { return overlay_; }
    void CloseEarly() override;
    void Update(float realSeconds) override;

    // What the game asked for, for tests and the debug screen.
    const std::vector<Request>& requests() const { return requests_; }
    std::optional<bool> consent() const { return consent_; }
    int privacyOptionsShown() const { return privacyOptionsShown_; }
    // Adverts of `format` that really started playing.
    int shown(AdFormat format) const { return format == AdFormat::Rewarded ? shownRewarded_ : shownInterstitial_; }

private:
    // One advert of a format: loading, loaded, or (while it plays) neither.
    struct Slot {
        bool loaded = false;
        bool loading = false;
        float loadLeft = 0.0f;
    };
    enum class Phase { Idle, Starting, Playing };

    void Show(AdFormat format, std::string_view placement, RewardedAdCallbacks callbacks);
    void StartLoad(Slot& slot);
    void AdvanceLoad(Slot& slot, float seconds);
    bool NextLoadFills();
    void Finish(bool rewarded);

    SimulatedAdsOptions options_;
    bool initialized_ = false;
    bool readyRaised_ = false;
    double fillCredit_ = 0.5;  // rounds the fill sequence: a rate of 0.5 fills the first load
    Slot rewarded_;
    Slot interstitial_;

    Phase phase_ = Phase::Idle;
    RewardedAdCallbacks playing_;  // an interstitial's have no onRewarded
    bool closeRequested_ = false;
    AdOverlayState overlay_;
    // Answers owed to Show calls that could not play and to the privacy form; given at the next Update.
    std::vector<std::function<void()>> pendingCloses_;

    std::vector<Request> requests_;
    std::optional<bool> consent_;
    int privacyOptionsShown_ = 0;
    int shownRewarded_ = 0;
    int shownInterstitial_ = 0;
};

}  // namespace eng
