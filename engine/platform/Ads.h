// Ads: the advertising SDK as the game sees it: consent, readiness, rewarded and interstitial
// adverts, a banner.
//
// Every callback runs on the game thread from Update, which the platform calls at the start of
// each frame; none ever runs from inside a Show call. Each Show call ends in exactly one
// onClosed, whatever happened. onStarted runs only when an advert really began; an advert that
// could not be shown (nothing loaded, another one playing, an SDK error) is closed without it.
// onRewarded runs only for a rewarded advert watched to the end, before its onClosed: it is
// the one place a reward may be granted.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace eng {

enum class AdFormat { Rewarded, Interstitial };

struct RewardedAdCallbacks {
    std::function<void()> onStarted;
    std::function<void()> onRewarded;
    std::function<void()> onClosed;
};

// Why the SDK's privacy form could not be shown.
struct PrivacyOptionsError {
    std::string message;
    std::string code;  // the SDK's name for the error
};
// The form's answer: null once it was shown and closed, the error otherwise.
using PrivacyOptionsDone = std::function<void(const PrivacyOptionsError* error)>;

struct InterstitialAdCallbacks {
    std::function<void()> onStarted;
    std::function<void()> onClosed;
};

// An advert the game must draw itself (the simulated one): a full-screen panel with a
// countdown and a close button, and a banner strip. SDKs that draw their own leave it empty.
struct AdOverlayState {
    bool showing = false;
    AdFormat format = AdFormat::Rewarded;
    std::string placement;
    float secondsLeft = 0.0f;    // for the countdown
    float lengthSeconds = 0.0f;  // the whole advert, for a progress bar
    bool banner = false;
};

class Ads {
public:
    virtual ~Ads() = default;

    // Starts the SDK; adverts begin to load. Nothing is ready before this.
    virtual void Initialize() = 0;
    // Whether the player agreed to personalised adverts.
    virtual void SetConsent(bool personalised) = 0;
    // The SDK's own form where the player can review that choice; `done` answers, like
    // every callback, from a later Update.
    virtual void ShowPrivacyOptions(PrivacyOptionsDone done) = 0;

    virtual bool IsRewardedReady() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    // `placement` names the spot in the game ("double_coins") for the SDK's reports.
    virtual void ShowRewarded(std::string_view placement, RewardedAdCallbacks callbacks) = 0;
    virtual void ShowInterstitial(std::string_view placement, InterstitialAdCallbacks callbacks) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    // From the Show call until its onClosed has run.
    virtual bool IsShowing() const = 0;
    virtual const AdOverlayState& overlay() const = 0;
    // The overlay's close button: ends the advert now, without a reward.
    virtual void CloseEarly() = 0;

    // Called once a frame with the real seconds since the last call (adverts play on while
    // the game's time is stopped). Delivers whatever the SDK has to say.
    virtual void Update(float realSeconds) = 0;

    // Raised once, the first time any advert is ready.
    Event<> onReady;
};

}  // namespace eng
