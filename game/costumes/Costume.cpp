/*
 * Takes the press of an outfit's button down one route: a "not enough" label, a preview with a
 * purchase question, a rewarded video, or wearing it at once. Paying and watching both end in
 * Unlock, which stores ownership, selects the outfit and has the manager redress the child.
 * SelectCostume only writes stored flags; the figure changes when CheckForUnlocks reads them, so
 * that call comes after it.
 */
#include "game/costumes/Costume.h"

#include "engine/core/SceneObject.h"
#include "game/SavedKeys.h"
#include "game/ads/Ad_Manager.h"
#include "game/costumes/CostumeManager.h"
#include "game/economy/NumberFormatter.h"
#include "game/haptics/HapticTouchManager.h"
#include "game/localisation/LocalizationManager.h"
#include "game/sound/SoundManager.h"
#include "game/story/DialougeSys.h"
#include "game/analytics/FacebookAnalyticsIntegration.h"

bool Costume::IsUnlocked() const { return IsDefault || SavedKeys::IsCostumeUnlocked(CostumeName).Get(); }
void Costume::IsUnlocked(bool owned) const { SavedKeys::IsCostumeUnlocked(CostumeName).Set(owned); }
bool Costume::IsSelected() const { return SavedKeys::IsCostumeSelected(CostumeName).Get(); }
void Costume::IsSelected(bool worn) const { SavedKeys::IsCostumeSelected(CostumeName).Set(worn); }

eng::SceneObject* Costume::PriceTag() const { return sceneObject().FindChild(kPriceTag); }

void Costume::Start() {
    if (!IsWatchOne)
        if (eng::Text* price = t_Cost.Get()) price->text = NumberFormatter::Instance()->FormatEveryThirdPower(Cost);
    if (!myBtn) myBtn = GetComponent<eng::Button>();
    if (IsDefault) {
        IsUnlocked(true);
        if (eng::SceneObject* tag = PriceTag()) tag->SetActive(false);
    }
}

void Costume::ShowCostume(bool on) {
    for (const eng::Ref<eng::SceneObject>& part : g_CostumeObjects)
        if (eng::SceneObject* p = part.Get()) p->SetActive(on);
}

void Costume::UnlockSelectCostume() {
    SoundManager::Instance()->PlaySFX(SFXSounds::button);
    HapticTouchManager::HapticButton();
    CostumeManager& manager = *CostumeManager::Instance();
    const bool owned = IsUnlocked();
    if (!IsWatchOne && !owned) {
        const LocalizationManager& texts = *LocalizationManager::Instance();
        if (manager.Keys() < Cost) {
            manager.GenerateNotEnough(sceneObject(), texts.GetText("keys"));
            return;
        }
        // The preview shows the parts without storing anything, so PopupNo can undo it by dressing
        // the child from the stored flags again.
        manager.ShowCostume(Index, IsBoyCostume);
        // "purchase_x" ends its question itself: the name goes in without one of its own.
        const std::string option = texts.GetText(CostumeNameKey) + " " + texts.GetText("costume");
        // The pop-up keeps these actions and may run them after the outfit is gone, so they hold a
        // Ref and test it first.
        const eng::Ref<Costume> self(this);
        manager.OpenPurchasePopup(
            false, option, Cost,
            [self] {
                if (self) self->PopupOkay();
            },
            [self] {
                if (self) self->PopupNo();
            });
        return;
    }
    if (IsWatchOne && !owned) {
        if (videoPending_) return;  // the second tap of a double tap
        // Stays set until VideoWatched or the second action below clears it, so taps in between
        // ask for no further video.
        videoPending_ = true;
        const eng::Ref<Costume> self(this);
        Ad_Manager::Instance()->ShowReward(
            [self] {
                if (self) self->VideoWatched();
            },
            kVideoPlacement,
            [self] {
                if (self) self->videoPending_ = false;
            });
        return;
    }
    manager.SelectCostume(Index, IsBoyCostume);
    manager.CheckForUnlocks();
}

void Costume::PopupOkay() {
    CostumeManager& manager = *CostumeManager::Instance();
    if (IsUnlocked()) return;  // already paid for: never twice
    // Checked again because the pop-up waits for an answer and the balance may have changed since
    // the press. With 40 keys and a Cost of 50 nothing is spent and the preview is undone.
    if (manager.Keys() < Cost) {
        PopupNo();
        return;
    }
    manager.SpendKeys(Cost);
    Unlock();
}

void Costume::PopupNo() { CostumeManager::Instance()->CheckForUnlocks(); }

void Costume::VideoWatched() {
    videoPending_ = false;
    if (!IsUnlocked()) Unlock();
}

// CheckForUnlocks must follow both the stored ownership and the selection, since it counts an
// outfit as worn only when it is owned and selected. CloseCostumeScreen then works out the
// wardrobe dot with the new ownership.
void Costume::Unlock() {
    CostumeManager& manager = *CostumeManager::Instance();
    IsUnlocked(true);
    manager.SelectCostume(Index, IsBoyCostume);
    HapticTouchManager::HapticSuccess();
    if (eng::Animator* child = DialougeSys::Instance()->CharacterAnim.Get()) child->CrossFade("DECOR_ROOM", 0.1f);
    FacebookAnalyticsIntegration::Instance()->LogEvent("UNLOCK_COSTUME_DONE", "boy", CostumeName);
    manager.Celebrate(*this);
    manager.CheckForUnlocks();
    manager.CloseCostumeScreen();
    manager.SomethingPurchased.Raise(CostumeName);
}
