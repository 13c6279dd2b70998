/*
 * Requests rewarded videos, interstitials and a banner from the ads SDK and turns its callbacks
 * into rewards, muting and pacing. Init has to run first, as it sets the pacing limits and starts
 * the SDK. Update counts seconds in secs; DislayInterstitial goes ahead only when secs and the
 * chore level are past their limits, and a video of either kind that really started puts secs back
 * to 0 on closing. A rewarded request parks its actions in the manager, where OnRewardGranted and
 * OnRewardClosed use them up. The banner depends on separate state, bannerWanted_ and covers_,
 * which ApplyBanner combines.
 */
#include "game/ads/Ad_Manager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "game/SavedKeys.h"
#include "game/analytics/ADJUST_EVENT_TOKENS.h"
#include "game/analytics/AdjustIntegration.h"
#include "game/analytics/FacebookAnalyticsIntegration.h"
#include "game/chores/ChoreManager.h"
#include "game/localisation/LocalizationManager.h"
#include "game/popups/PopupManager.h"
#include "game/utility/SaturatingAdd.h"

void Ad_Manager::Init() {
    ad_start = adStart;
    ad_freq = adFreq;
    secs = 0;
    secondFraction_ = 0.0f;
    // The player's privacy choice reaches the SDK before it loads or shows anything.
    eng::Ads& sdk = *eng::Platform::Get().ads;
    sdk.SetConsent(SavedKeys::AdsConsent.Get());
    sdk.Initialize();
}

void Ad_Manager::SetConsent(bool personalised) {
    // Saved as well as sent, so Init can pass the same choice on at the next start.
    SavedKeys::AdsConsent.Set(personalised);
    eng::Platform::Get().ads->SetConsent(personalised);
}

void Ad_Manager::Update() {
    secondFraction_ += world().time.deltaTime;
    // A loop and not a single test, so a long frame loses no time: 2.5 seconds add 2 to secs and
    // leave 0.5 for the next frame.
    while (secondFraction_ >= 1.0f) {
        secondFraction_ -= 1.0f;
        ++secs;
    }
}

void Ad_Manager::ShowReward(std::function<void()> Callback, const std::string& AdPlacement, std::function<void()> Close) {
    // The actions are stored before the SDK is called, since its answers reach them through the
    // manager and not through the lambdas.
    closeCallBack = std::move(Close);
    rewardCallBack = std::move(Callback);
    ADPLACEMENT = AdPlacement;
    // Counted when asked for, not when watched.
    const int rewarded = SaturatingAdd(SavedKeys::RewardedWatched.Get(), 1);
    SavedKeys::RewardedWatched.Set(rewarded);
    FacebookAnalyticsIntegration& social = *FacebookAnalyticsIntegration::Instance();
    // Compared for equality, so these events go out as the count reaches 10 or 50 and not on every
    // later request.
    if (rewarded == 10) social.LogEvent("fb_mobile_rate");
    if (rewarded == 50) social.LogEvent("fb_mobile_complete_registration");
    IsInRewardedAd = true;

    const uint64_t request = ++request_;
    const eng::Ref<Ad_Manager> self(this);
    // Shared between the callbacks: onStarted sets it and onClosed reads it, which tells a video
    // that played from a request that never began.
    auto started = std::make_shared<bool>(false);
    // Answers for a request that a newer one has replaced are dropped: its actions are gone.
    auto current = [self, request]() -> Ad_Manager* {
        Ad_Manager* m = self.Get();
        return m && m->request_ == request ? m : nullptr;
    };
    eng::Platform::Get().ads->ShowRewarded(
        AdPlacement, {.onStarted =
                          [started] {
                              *started = true;
                              eng::Audio::SetGlobalVolume(0.0f);
                          },
                      .onRewarded =
                          [current] {
                              if (Ad_Manager* m = current()) m->OnRewardGranted();
                          },
                      .onClosed =
                          [current, started] {
                              if (Ad_Manager* m = current()) m->OnRewardClosed(*started);
                          }});
}

void Ad_Manager::OnRewardGranted() {
    // The field is emptied before the call, so a second grant for the same request runs no reward.
    if (auto reward = std::exchange(rewardCallBack, nullptr)) reward();
    FacebookAnalyticsIntegration::Instance()->LogEvent("Rewarded_Video_Watched", "placement", ADPLACEMENT);
}

void Ad_Manager::OnRewardClosed(bool started) {
    rewardCallBack = nullptr;  // a reward after the close would be a late grant
    lastRewardedStarted_ = started;
    if (started) {
        RestoreVolume();
        secs = 0;  // a video just watched is the last advert the player sat through
    } else {
        LocalizationManager& texts = *LocalizationManager::Instance();
        PopupManager::Instance()->ShowPopup(texts.GetText("ad_not_available"), texts.GetText("check_connection"));
    }
    // Cleared before the close action runs, so that action may ask for another video: ShowReward
    // then sets the flag and closeCallBack anew, and nothing here overwrites them afterwards.
    IsInRewardedAd = false;
    if (auto close = std::exchange(closeCallBack, nullptr)) close();
}

void Ad_Manager::DislayInterstitial() {
    // Both limits are strict: with ad_freq at 30, a secs of 30 is still too early and 31 passes,
    // and levelNo must likewise exceed ad_start.
    if (static_cast<float>(secs) <= ad_freq || static_cast<float>(ChoreManager::Instance()->levelNo) <= ad_start) return;
    // Counted once pacing lets it through, even if the SDK then has nothing to show.
    const int watched = SaturatingAdd(SavedKeys::InterstitialsWatched.Get(), 1);
    SavedKeys::InterstitialsWatched.Set(watched);
    // The count picks the event: a count of 3 looks up "watch_inter_3", and nothing goes to Adjust
    // when no token has that name.
    if (const std::optional<std::string_view> token = ADJUST_EVENT_TOKENS::Named("watch_inter_" + std::to_string(watched)))
        AdjustIntegration::Instance()->LogEvent(*token);
    FacebookAnalyticsIntegration& social = *FacebookAnalyticsIntegration::Instance();
    if (watched == 25) social.LogEvent("fb_mobile_add_to_cart");
    social.LogEvent("Interstitial_Shown");
    eng::Platform& platform = eng::Platform::Get();
    const eng::Ref<Ad_Manager> self(this);
    auto started = std::make_shared<bool>(false);
    platform.ads->ShowInterstitial(kInterstitialPlacement, {.onStarted =
                                                                 [started] {
                                                                     *started = true;
                                                                     eng::Audio::SetGlobalVolume(0.0f);
                                                                 },
                                                             .onClosed =
                                                                 [self, started] {
                                                                     // Not shown: the next request point tries again.
                                                                     if (!*started) return;
                                                                     // Needs no manager, so this still runs if the
                                                                     // Ad_Manager has gone before the advert closes; only
                                                                     // the secs reset depends on it.
                                                                     RestoreVolume();
                                                                     if (Ad_Manager* m = self.Get()) m->secs = 0;
                                                                 }});
}

void Ad_Manager::ShowBannerAds() {
    bannerWanted_ = true;
    ApplyBanner();
}

void Ad_Manager::CoverBanner(bool covered) {
    // A count, so overlapping covers work: after two covers, one uncover leaves 1 and the banner
    // stays hidden. The floor at 0 keeps a surplus uncover from cancelling a later cover.
    covers_ = std::max(0, covers_ + (covered ? 1 : -1));
    ApplyBanner();
}

void Ad_Manager::ApplyBanner() {
    eng::Ads& sdk = *eng::Platform::Get().ads;
    if (bannerWanted_ && covers_ == 0)
        sdk.ShowBanner();
    else
        sdk.HideBanner();
}

void Ad_Manager::HideBannerAds() {
    // With the wish cleared, a later CoverBanner(false) does not bring the banner back. covers_ is
    // left alone, so a ShowBannerAds under an open cover still waits for it to go.
    bannerWanted_ = false;
    eng::Platform::Get().ads->HideBanner();
    if (eng::Camera* cam = eng::Camera::main()) cam->viewport = {0.0f, 0.0f, 1.0f, 1.0f};
}

// Sound comes back only for players who have it on.
void Ad_Manager::RestoreVolume() {
    if (SavedKeys::Sfx.Get()) eng::Audio::SetGlobalVolume(1.0f);
}
