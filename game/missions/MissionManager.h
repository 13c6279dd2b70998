// MissionManager: the missions on the home screen. It owns the 31 missions (in the order
// they are listed), offers at most NumberOfMissionsAvailable of them at a time in the stored
// order, keeps their rows on the missions screen, the badge on the missions button with the
// count of claimable ones, the 24-hour timer that brings the offer back to three after the
// first claim from three, and the refresh video that reshuffles the offer at most once every
// 30 minutes. Only missions on screen listen to the feed; the rest keep their stored progress.
//
// Dates are read from the world clock, so a test moves time with a fake one. Stored values
// the game could not have written (an order entry that names no mission, a date that is not
// a date) are dropped or read as now, with one log line.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/missions/MissionFeed.h"
#include "game/missions/MissionScript.h"
#include "game/utility/MakeSingleton.h"

class CoinsAndKeys;

class MissionManager : public MakeSingleton<MissionManager> {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using RefreshMissionCalled = eng::Event<>;

    static constexpr int kOffered = 3;
    static constexpr float kInitializeDelaySeconds = 2.0f;
    static constexpr float kRowTweenSeconds = 0.3f;
    static constexpr std::chrono::hours kNextMissionsAfter{24};
    static constexpr std::chrono::minutes kRefreshAgainAfter{30};
    static constexpr const char* kRefreshPlacement = "REFRESH_MISSIONS";
    static constexpr float kClaimGiftY = 17.0f;  // the reward moves up to make room for the claim button

    std::vector<std::unique_ptr<MissionScript>> Missions;
    std::string rowTemplate = "MissionRow";           // resource name of a mission's row
    std::string tickTemplate = "MissionTick";         // resource name of the flying tick
    eng::Ref<eng::SceneObject> missionObjsParent;
    std::vector<MissionScript*> CurrentMissions;                  // on screen, with...
    std::vector<eng::Ref<eng::SceneObject>> CurrentMissionObjects;  // ...their rows
    eng::Ref<eng::SceneObject> notificationObj;
    eng::Ref<eng::Text> t_Notif;
    eng::Ref<eng::SceneObject> g_MissionsScreen;
    eng::Ref<eng::SceneObject> g_MissionsHUDIcon;
    eng::Ref<eng::ParticleSystem> myParticles;
    eng::Ref<eng::Button> b_RefreshMissions;
    eng::Ref<eng::Text> t_RefreshMissions;
    eng::Ref<eng::SceneObject> g_NextMissionIn;
    eng::Ref<eng::Text> t_NextMissionIn;
    eng::Ref<eng::SceneObject> g_HomePanel;  // the missions update while it shows
    eng::Ref<CoinsAndKeys> wallet;           // where rewards are paid
    MissionFeed feed;

    RefreshMissionCalled RefreshTheMissions;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The stored offer.
    std::vector<int> CurrentMissionsListOrder() const;
    void CurrentMissionsListOrder(const std::vector<int>& order) const;
    int NumberOfMissionsAvailable() const;
    void NumberOfMissionsAvailable(int count) const;
    TimePoint NextMissionTime() const;
    void NextMissionTime(TimePoint when) const;
    TimePoint NextRefreshMissionsTime() const;
    void NextRefreshMissionsTime(TimePoint when) const;

    void Initialize();
    bool IsInitialized() const { return initialized_; }
    void RefreshList();
    std::vector<MissionScript*> GetMissions() const;
    void OpenMissions();
    void CloseMissions();
    void ForceRefreshMissions();
    void AnimateMission();
    void AnimateAndRefreshList(eng::Ref<eng::SceneObject> row, MissionScript& mission);

    // The claimable missions on screen (the badge's count).
    int ClaimableCount() const;
    TimePoint Now() const;
    // Pays a claim's reward into the wallet.
    void Pay(MissionRewardType type, int amount);

private:
    void UpdateOnScreen();
    void UpdateOfferTimer();
    void UpdateRefreshButton();
    void DropGhostRows();
    void RefreshByVideo();
    void ClearRows();

    bool initialized_ = false;
    bool videoPending_ = false;
};

// "hh:mm:ss" of a span, the hours within its day; "mm:ss" with `withHours` false.
std::string MissionCountdown(std::chrono::seconds left, bool withHours);
