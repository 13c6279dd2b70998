// MissionScript: the base of the mission kinds (Mission1 .. Mission31). A mission is data
// owned by MissionManager, not a scene object: its reward, its title, and the row on the
// missions screen it writes its progress to while it is offered. A kind subscribes to the
// feed in InitializeDelegates, recomputes its progress in CalculateAndSetUI (ending with
// ShowProgress, the row update every kind shares) and may work every frame in RunInBG while
// the home screen is hidden. Progress is stored under keys ending in the mission's Index.
//
// Once claimable a mission ignores its events; once claimed it is never offered again.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class MissionManager;
struct MissionFeed;

enum class MissionRewardType : int { Coins = 0, Keys = 1 };

class MissionScript {
public:
    virtual ~MissionScript() = default;

    int Index = 0;
    std::string MissionTitleKey;
    MissionRewardType missionRewardType = MissionRewardType::Coins;
    float RewardAmount = 0.0f;

    eng::Ref<eng::SceneObject> AttachedObj;  // the row on the missions screen
    eng::Ref<eng::Text> t_Title, t_ProgressPercentage, t_RewardValue;
    eng::Ref<eng::Image> i_Progress;
    eng::Ref<eng::Button> ClaimButton;
    bool IsMissionClaimable = false;

    virtual void InitializeDelegates() {}
    // Unsubscribes this mission from everything it listens to.
    virtual void RemoveDelegates();
    virtual void CalculateAndSetUI() {}
    virtual void RunInBG(float /*deltaTime*/) {}
    // False while the goal cannot be measured (nothing to count towards): not offered then.
    virtual bool IsMeasurable() const { return true; }

    // Takes `row` as this mission's row: finds its parts, writes title and reward, binds the
    // claim button, then shows the progress.
    void Initialize(eng::SceneObject& row);
    void ForceSetRewardUI();
    bool IsMissionAvailable() const;  // not claimed
    void ClaimReward();
    // The claim's pop-up closed: the row goes.
    void TakeThisAction();

    void Attach(MissionManager& manager) { manager_ = &manager; }

protected:
    MissionFeed& feed() const;
    MissionManager& manager() const { return *manager_; }
    // Whether an event may still change this mission's progress.
    bool IsListening() const { return !IsMissionClaimable && IsMissionAvailable(); }
    template <class... Args, class F>
    void Listen(eng::Event<Args...>& event, F handler) {
        event.Add([this, handler](Args... args) {
            if (IsListening()) handler(args...);
        }, this);
    }
    // The row update every kind ends CalculateAndSetUI with.
    void ShowProgress(const std::string& text, float fill, bool claimable);

private:
    MissionManager* manager_ = nullptr;
};

// What a goal's share comes to: 1 when there is nothing to reach, never above 1.
float MissionShare(float amount, float target);
// "count/target", the way counted goals are shown.
std::string CountText(int count, int target);
// "percent%" of a share, truncated.
std::string PercentText(float share);
