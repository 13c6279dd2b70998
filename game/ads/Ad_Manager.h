// Ad_Manager: the one gateway to adverts. Features ask it for a rewarded video by placement
// with a reward and a close action; nothing is granted unless the reward action runs. It
// paces interstitials, keeps the game silent while any advert plays, and counts adverts.
//
// Every request ends in its close action, including "no advert to show" (after the pop-up
// that says so): a screen waiting on an advert always gets its way out.
#pragma once

#include <functional>
#include <cstdint>
#include <string>

#include "game/utility/MakeSingleton.h"

class Ad_Manager : public MakeSingleton<Ad_Manager> {
public:
    static constexpr const char* kInterstitialPlacement = "level_complete";

    float adStart = 2.0f;   // interstitials only once more chores than this are done
    float adFreq = 30.0f;   // and more seconds than this since the last one closed
    float ad_start = 2.0f;
    float ad_freq = 30.0f;
    int secs = 0;           // whole seconds since start-up or the last interstitial closed
    std::string ADPLACEMENT;  // of the latest rewarded request; kept after it ends
    static inline bool IsInRewardedAd = false;

    void Awake() override { Init(); }
    void Update() override;

    // Restarts pacing from the scene values, and starts the SDK with the player's privacy choice.
    void Init();
    // The player's choice of personalised adverts, kept and passed to the SDK.
    void SetConsent(bool personalised);
    void ShowReward(std::function<void()> Callback, const std::string& AdPlacement, std::function<void()> Close);
    void ShowReward(const std::string& AdPlacement) { ShowReward(nullptr, AdPlacement, nullptr); }
    void DislayInterstitial();
    void ShowBannerAds();
    void HideBannerAds();
    // A full screen opened (true) or closed (false) over the game: the banner stays down
    // while any is open.
    void CoverBanner(bool covered);
    // Whether the latest rewarded video that closed had really played (not "none to show").
    bool LastRewardedStarted() const { return lastRewardedStarted_; }

private:
    void OnRewardGranted();
    void OnRewardClosed(bool started);
    void ApplyBanner();
    static void RestoreVolume();

    std::function<void()> rewardCallBack;
    std::function<void()> closeCallBack;
    float secondFraction_ = 0.0f;
    uint64_t request_ = 0;
    bool lastRewardedStarted_ = false;
    bool bannerWanted_ = false;  // between the HUD's show and hide
    int covers_ = 0;             // full screens open  // the pending rewarded request; a newer one replaces its actions
};
