/*
 * Carries a mission through its time on screen, from being bound to a row until that row leaves.
 * Initialize finds the row's parts and ShowProgress keeps them current, showing the claim button
 * once the goal is met. The button runs ClaimReward, which saves the claim, pays through the
 * manager and opens a pop-up whose closing calls TakeThisAction. Claims are saved by Index, so the
 * manager has to attach the mission and set Index first.
 */
#include "game/missions/MissionScript.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/SavedKeys.h"
#include "game/economy/NumberFormatter.h"
#include "game/localisation/LocalizationManager.h"
#include "game/missions/MissionManager.h"
#include "game/popups/PopupManager.h"
#include "game/sound/SoundManager.h"
#include "game/utility/Show.h"

namespace {

template <class T>
eng::Ref<T> Part(eng::SceneObject& row, const char* path) {
    eng::SceneObject* child = row.FindChild(path);
    return child ? child->GetComponentInChildren<T>(true) : nullptr;
}

// Moves the row's reward group up (claimable) or back.
void PlaceGift(const eng::Ref<eng::SceneObject>& row, float y) {
    eng::SceneObject* gift = row ? row->FindChild("Gift") : nullptr;
    if (eng::RectTransform* rect = gift ? gift->GetComponent<eng::RectTransform>() : nullptr) rect->anchoredPosition.y = y;
}

}  // namespace

// Written as a negated test so that a NaN target also counts as nothing to reach. 15 of 60 gives
// 0.25, 70 of 60 gives 1, and a negative amount gives 0.
float MissionShare(float amount, float target) {
    if (!(target > 0.0f)) return 1.0f;
    return std::clamp(amount / target, 0.0f, 1.0f);
}

std::string CountText(int count, int target) { return std::to_string(count) + "/" + std::to_string(target); }

// Truncating keeps "100%" for a full share: 0.999 shows as "99%".
std::string PercentText(float share) { return std::to_string(static_cast<int>(std::clamp(share, 0.0f, 1.0f) * 100.0f)) + "%"; }

MissionFeed& MissionScript::feed() const { return manager_->feed; }

// Handlers are found by the owner pointer that Listen passes. An event a kind subscribes to has to
// be listed here, or its handler stays on and a later InitializeDelegates adds a second one.
void MissionScript::RemoveDelegates() {
    if (!manager_) return;
    MissionFeed& f = manager_->feed;
    f.CompletedAChore.RemoveAll(this);
    f.CompletedAChoreFull.RemoveAll(this);
    f.SkippedAChore.RemoveAll(this);
    f.CompletedAHygieneTask.RemoveAll(this);
    f.StartedAChoreSet.RemoveAll(this);
    f.FinishedAChoreSet.RemoveAll(this);
    f.CoinsAdded.RemoveAll(this);
    f.DecorationPurchased.RemoveAll(this);
    f.CostumePurchased.RemoveAll(this);
    f.ClaimedAGift.RemoveAll(this);
    f.KeysClaimedByVideo.RemoveAll(this);
    f.HygieneClaimedByVideo.RemoveAll(this);
    f.TappedOn2XMore.RemoveAll(this);
    manager_->RefreshTheMissions.RemoveAll(this);
}

void MissionScript::Initialize(eng::SceneObject& row) {
    AttachedObj = &row;
    t_Title = Part<eng::Text>(row, "Title");
    t_ProgressPercentage = Part<eng::Text>(row, "Percent");
    t_RewardValue = Part<eng::Text>(row, "Gift/RewardText");
    i_Progress = Part<eng::Image>(row, "Progress");
    ClaimButton = Part<eng::Button>(row, "Claim");
    IsMissionClaimable = false;
    ForceSetRewardUI();
    const bool keys = missionRewardType == MissionRewardType::Keys;
    if (eng::SceneObject* coins = row.FindChild("Gift/GiftCoins")) coins->SetActive(!keys);
    if (eng::SceneObject* keyIcon = row.FindChild("Gift/GiftKeys")) keyIcon->SetActive(keys);
    if (eng::Button* claim = ClaimButton.Get()) {
        // Cleared first so that one click runs ClaimReward once, whatever the button already
        // carried. It stays hidden until ShowProgress finds the mission claimable.
        claim->onClick.Clear();
        claim->onClick += [this] { ClaimReward(); };
        claim->sceneObject().SetActive(false);
    }
    PlaceGift(AttachedObj, 0.0f);
    CalculateAndSetUI();
}

void MissionScript::ForceSetRewardUI() {
    if (eng::Text* title = t_Title.Get()) title->text = LocalizationManager::Instance()->GetText(MissionTitleKey);
    if (eng::Text* reward = t_RewardValue.Get())
        reward->text = "+" + NumberFormatter::Instance()->FormatEveryThirdPower(RewardAmount, false);
}

bool MissionScript::IsMissionAvailable() const { return !SavedKeys::IsMissionClaimed(Index).Get(); }

void MissionScript::ShowProgress(const std::string& text, float fill, bool claimable) {
    IsMissionClaimable = claimable;
    if (eng::Text* percent = t_ProgressPercentage.Get()) percent->text = text;
    if (eng::Image* bar = i_Progress.Get()) bar->fillAmount = std::clamp(fill, 0.0f, 1.0f);
    if (eng::Button* claim = ClaimButton.Get()) claim->sceneObject().SetActive(claimable);
    PlaceGift(AttachedObj, claimable ? MissionManager::kClaimGiftY : 0.0f);
    if (!claimable) return;
    // ShowProgress can run every frame on the home screen, so a saved flag limits the animation to
    // once per mission.
    const auto animated = SavedKeys::IsMissionClaimAnimated(Index);
    if (animated.Get()) return;
    animated.Set(true);
    if (manager_) manager_->AnimateMission();
}

void MissionScript::ClaimReward() {
    if (!IsMissionAvailable() || !manager_) return;
    // Saved before paying: a second click now stops at the check above, and IsListening turns
    // false, so the CoinsAdded raised by the payment cannot change this mission.
    SavedKeys::IsMissionClaimed(Index).Set(true);
    const int amount = static_cast<int>(RewardAmount);
    const LocalizationManager& texts = *LocalizationManager::Instance();
    const std::string shown = NumberFormatter::Instance()->FormatEveryThirdPower(RewardAmount, false);
    const char* message = missionRewardType == MissionRewardType::Coins ? "got_coins" : RewardAmount < 2.0f ? "got_key" : "got_keys";
    manager_->Pay(missionRewardType, amount);
    // The row leaves however the pop-up closes, OK or close.
    const eng::Ref<MissionManager> owner(manager_);
    // Captures the manager's Ref and an index rather than `this`, so a pop-up that outlives the
    // manager does nothing. It serves both ways of closing, and a repeated call finds the mission
    // already off the list.
    const auto leave = [owner, index = Index] {
        MissionManager* m = owner.Get();
        if (m && index >= 0 && index < static_cast<int>(m->Missions.size())) m->Missions[static_cast<size_t>(index)]->TakeThisAction();
    };
    PopupManager::Instance()->ShowPopup(texts.GetText("completed_mission"), texts.GetText(message, shown), leave, leave);
    SoundManager::Instance()->PlaySFX(SFXSounds::MissionClaimed);
    RemoveDelegates();
    const int available = manager_->NumberOfMissionsAvailable();
    // Only a claim made from the full three starts the wait. Claims at 10:00 and 15:00 take the
    // number from 3 to 2 to 1, and all three places return at 10:00 the next day.
    if (available == MissionManager::kOffered) manager_->NextMissionTime(manager_->Now() + MissionManager::kNextMissionsAfter);
    manager_->NumberOfMissionsAvailable(available - 1);
}

void MissionScript::TakeThisAction() {
    if (manager_) manager_->AnimateAndRefreshList(AttachedObj, *this);
}
