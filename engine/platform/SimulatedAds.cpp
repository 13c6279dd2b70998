// The pretend advertising SDK: loads that fill or not, adverts that play over game frames.
#include "engine/platform/SimulatedAds.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

// The match is exact and case-sensitive. An unknown name gives an empty result, so a caller can
// tell a typo from a deliberate "none".
std::optional<AdFailure> AdFailureFromName(std::string_view name) {
    if (name == "none") return AdFailure::None;
    if (name == "show-error") return AdFailure::ShowError;
    if (name == "no-reward") return AdFailure::NoReward;
    return std::nullopt;
}

std::string_view AdFailureName(AdFailure failure) {
    switch (failure) {
        case AdFailure::ShowError: return "show-error";
        case AdFailure::NoReward: return "no-reward";
        case AdFailure::None: break;
    }
    return "none";
}

SimulatedAds::SimulatedAds(SimulatedAdsOptions options) : options_(options) {
    // Above 1, each load would add more credit than a fill spends and the credit would grow
    // without end.
    options_.fillRate = std::clamp(options_.fillRate, 0.0, 1.0);
}

// Only queues the two loads; their answers come from Update once loadSeconds have passed. A
// repeated call must not restart loads already under way.
void SimulatedAds::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    StartLoad(rewarded_);
    StartLoad(interstitial_);
}

void SimulatedAds::ShowRewarded(std::string_view placement, RewardedAdCallbacks callbacks) {
    Show(AdFormat::Rewarded, placement, std::move(callbacks));
}

void SimulatedAds::ShowInterstitial(std::string_view placement, InterstitialAdCallbacks callbacks) {
    // Interstitials share the rewarded path with an empty onRewarded, so Show and Finish need only
    // one set of callbacks.
    Show(AdFormat::Interstitial, placement, {std::move(callbacks.onStarted), nullptr, std::move(callbacks.onClosed)});
}

// Never calls back from inside the call. A refusal queues onClosed for the next Update, and an
// accepted advert reports onStarted from Update. The request is recorded either way.
void SimulatedAds::Show(AdFormat format, std::string_view placement, RewardedAdCallbacks callbacks) {
    requests_.push_back({format, std::string(placement)});
    Slot& slot = format == AdFormat::Rewarded ? rewarded_ : interstitial_;
    const char* refusal = !initialized_          ? "the advertising SDK was not initialised"
                          : phase_ != Phase::Idle ? "another advert is showing"
                          : !slot.loaded          ? "no advert is loaded"
                                                  : nullptr;
    // Tested only once nothing else refuses, so a simulated failure uses up an advert only when
    // one would have played.
    if (!refusal && options_.failure == AdFailure::ShowError) {
        slot.loaded = false;  // the failed advert is used up, as a real one would be
        StartLoad(slot);
        refusal = "the advert failed to start";
    }
    if (refusal) {
        LogInfo("advert for \"" + std::string(placement) + "\" not shown: " + refusal);
        pendingCloses_.push_back(std::move(callbacks.onClosed));
        return;
    }
    LogInfo("advert for \"" + std::string(placement) + "\" shown");
    slot.loaded = false;
    phase_ = Phase::Starting;
    playing_ = std::move(callbacks);
    closeRequested_ = false;
    overlay_.showing = true;
    overlay_.format = format;
    overlay_.placement = placement;
    overlay_.secondsLeft = options_.advertSeconds;
    overlay_.lengthSeconds = options_.advertSeconds;
}

void SimulatedAds::CloseEarly() {
    // Only a flag: Update acts on it in the Playing phase. A close asked for while Starting still
    // lets the advert start and raise onStarted, then ends it unrewarded one Update later.
    if (phase_ != Phase::Idle) closeRequested_ = true;
}

void SimulatedAds::ShowPrivacyOptions(PrivacyOptionsDone done) {
    ++privacyOptionsShown_;
    const bool form = options_.privacyForm;
    pendingCloses_.push_back([form, done = std::move(done)] {
        if (!done) return;
        // Lives on this stack frame, so the pointer given to done is good only during the call.
        const PrivacyOptionsError unavailable{"No privacy form is available", "FormUnavailable"};
        done(form ? nullptr : &unavailable);
    });
}

void SimulatedAds::Update(float realSeconds) {
    // Answers to refused Show calls first: they were asked before anything below happened.
    std::vector<std::function<void()>> closes;
    // Swapped out before the calls, because a callback may call Show and be refused, which appends
    // to pendingCloses_. That new answer waits for the next Update instead of disturbing this
    // loop.
    closes.swap(pendingCloses_);
    for (const auto& onClosed : closes)
        if (onClosed) onClosed();

    if (initialized_) {
        AdvanceLoad(rewarded_, realSeconds);
        AdvanceLoad(interstitial_, realSeconds);
        // Raised once in the object's life, by whichever format loads first; later loads are
        // silent.
        if (!readyRaised_ && (rewarded_.loaded || interstitial_.loaded)) {
            readyRaised_ = true;
            onReady.Raise();
        }
    }

    // One phase step per Update: with 5 seconds and frames of 0.5, an advert shown between Updates
    // takes one to start and ten to count down. A Show made by a callback above starts in this
    // same Update.
    switch (phase_) {
        case Phase::Idle:
            break;
        case Phase::Starting:
            // The countdown runs from the frame the advert appears, not from the Show call.
            phase_ = Phase::Playing;
            ++(overlay_.format == AdFormat::Rewarded ? shownRewarded_ : shownInterstitial_);
            if (playing_.onStarted) playing_.onStarted();
            break;
        case Phase::Playing:
            // A player who will not wait closes the advert on its first frame.
            if (closeRequested_ || options_.failure == AdFailure::NoReward) {
                Finish(false);
                break;
            }
            overlay_.secondsLeft = std::max(0.0f, overlay_.secondsLeft - realSeconds);
            // Only a rewarded advert that ran its full length earns the reward.
            if (overlay_.secondsLeft <= 0.0f) Finish(overlay_.format == AdFormat::Rewarded);
            break;
    }
}

void SimulatedAds::StartLoad(Slot& slot) {
    slot.loading = true;
    slot.loadLeft = options_.loadSeconds;
}

void SimulatedAds::AdvanceLoad(Slot& slot, float seconds) {
    if (!slot.loading) return;
    // One long frame makes at most one attempt, and time beyond the deadline is not carried over.
    slot.loadLeft -= seconds;
    if (slot.loadLeft > 0.0f) return;
    if (NextLoadFills()) {
        slot.loading = false;
        slot.loaded = true;
    } else {
        slot.loadLeft = options_.loadSeconds;  // no fill: ask again later, as SDKs do
    }
}

bool SimulatedAds::NextLoadFills() {
    fillCredit_ += options_.fillRate;
    if (fillCredit_ < 1.0) return false;
    fillCredit_ -= 1.0;
    return true;
}

void SimulatedAds::Finish(bool rewarded) {
    // Back to idle before the callbacks, so that they may show the next advert.
    RewardedAdCallbacks done = std::move(playing_);
    // The callbacks now live in a local, so a Show made from one of them can overwrite playing_
    // without destroying the function being run.
    playing_ = {};
    phase_ = Phase::Idle;
    closeRequested_ = false;
    // Must precede the callbacks, which may change overlay_.format through a new Show. This format
    // is not loaded again until a later Update, so showing it again from onClosed is refused.
    StartLoad(overlay_.format == AdFormat::Rewarded ? rewarded_ : interstitial_);
    overlay_.showing = false;
    overlay_.placement.clear();
    overlay_.secondsLeft = 0.0f;
    overlay_.lengthSeconds = 0.0f;
    if (rewarded && done.onRewarded) done.onRewarded();
    if (done.onClosed) done.onClosed();
}

}  // namespace eng
