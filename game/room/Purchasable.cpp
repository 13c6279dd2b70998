/*
 * Takes a variant from a tap on its button to being owned and shown. BuyItem chooses the path: an
 * affordable variant is previewed and the manager's popup answers through BuyOkay or BuyNo, a
 * video variant waits for VideoWatched, and an owned one is simply selected. CheckForUnlock then
 * redraws pieces and buttons from the stored flags. During a preview, IsTemporaryShow keeps that
 * redraw off the previewed piece and IsForceDisable hides the rest of the slot, so both must be
 * cleared once the answer comes.
 */
#include "game/room/Purchasable.h"

#include <cmath>

#include "engine/core/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/SavedKeys.h"
#include "game/ads/Ad_Manager.h"
#include "game/chores/ChoreManager.h"
#include "game/economy/NumberFormatter.h"
#include "game/localisation/LocalizationManager.h"
#include "game/popups/PopupManager.h"
#include "game/room/AnimateMeWorld.h"
#include "game/room/RoomPurchaseManager.h"
#include "game/sound/SoundManager.h"
#include "game/utility/EProz.h"
#include "game/analytics/FacebookAnalyticsIntegration.h"

namespace {

RoomPurchaseManager& Manager() { return *RoomPurchaseManager::Instance(); }

// Index counts from 0 but the logged item from 1: Carpet with Index 0 is logged as "Carpet1".
void LogPurchase(const char* event, const Purchasable& p) {
    FacebookAnalyticsIntegration::Instance()->LogEvent(event, "item", p.Name + std::to_string(p.Index + 1));
}

}  // namespace

// Name and Index together form the stored key, so renaming a slot or renumbering a variant would
// lose sight of what players already own.
bool Purchasable::IsUnlocked() const { return SavedKeys::IsUnlocked(Name, Index).Get(); }
void Purchasable::IsUnlocked(bool owned) const { SavedKeys::IsUnlocked(Name, Index).Set(owned); }
bool Purchasable::IsSelected() const { return SavedKeys::IsSelected(Name, Index).Get(); }
void Purchasable::IsSelected(bool selected) const { SavedKeys::IsSelected(Name, Index).Set(selected); }

void Purchasable::Start() {
    TakeOriginalMaterial();
    if (!IsWatchOne)
        if (eng::Text* price = t_Cost.Get()) price->text = NumberFormatter::Instance()->FormatEveryThirdPower(Cost, false);
    if (!myBtn) myBtn = GetComponent<eng::Button>();
    const eng::Ref<Purchasable> self(this);
    if (eng::Button* b = myBtn.Get()) b->onClick.Add([self] { if (self) self->BuyItem(); }, this);
    // A variant that starts after the manager has applied the room refreshes itself; it never
    // resets the walls, so a finish the manager applied stays. (Looked up, not made: one that
    // starts first leaves the room to the manager's own start.)
    const RoomPurchaseManager* manager = scene().FindObjectOfType<RoomPurchaseManager>();
    if (manager && manager->started()) CheckForUnlock();
}

// Guards the accesses to the wall's materials in this class: the renderer may be unset, and the
// index may be negative or past the end.
bool Purchasable::HasMaterialSlot() const {
    const eng::MeshRenderer* wall = wallRenderer.Get();
    return wall && MaterialToReplace >= 0 && static_cast<size_t>(MaterialToReplace) < wall->materials.size();
}

void Purchasable::TakeOriginalMaterial() {
    // An original already taken is kept, since a second taking could record an applied finish as
    // the wall's own material.
    if (!IsMaterialPurchase || OriginalMaterial || !HasMaterialSlot()) return;
    OriginalMaterial = wallRenderer->materials[static_cast<size_t>(MaterialToReplace)];
}

void Purchasable::ApplyFinish() const {
    if (!HasMaterialSlot() || !UpgradableMaterial) return;
    wallRenderer->materials[static_cast<size_t>(MaterialToReplace)] = UpgradableMaterial;
    // The colour goes into the manager's one shared material, so the finish applied last decides
    // it.
    if (eng::Material* others = Manager().OtherWallMat.get()) others->color = UpgradableColor;
}

void Purchasable::ArmAnimation() const {
    if (eng::SceneObject* piece = roomObject.Get())
        if (auto* entrance = piece->GetComponent<AnimateMeWorld>()) entrance->IsAnimateAvailable = true;
}

void Purchasable::TurnChildToSlot() const {
    eng::SceneObject* child = ChoreManager::Instance()->charP.Get();
    if (!child) return;
    // The angle is in degrees and turns about y alone; the target's pitch and roll are 0.
    const glm::quat to = glm::quat(glm::radians(glm::vec3(0.0f, YAngleForCamera, 0.0f)));
    eng::LocalRotateTo(child->transform(), to, kTurnSeconds);
}

void Purchasable::CheckForUnlock() {
    TakeOriginalMaterial();
    const bool owned = IsUnlocked();
    // A stored selection counts only together with ownership.
    const bool selected = owned && IsSelected();
    // A previewed variant keeps its piece or finish as the preview left it; only its button is
    // refreshed.
    if (!IsTemporaryShow) {
        if (IsMaterialPurchase) {
            // Nothing is taken off here: a finish goes when another is applied over it or when
            // BuyNo restores the wall.
            if (selected && !IsForceDisable) ApplyFinish();
        } else if (eng::SceneObject* piece = roomObject.Get()) {
            // Armed as it is hidden for another variant's preview, so it makes its entrance again
            // on coming back.
            if (selected && IsForceDisable) ArmAnimation();
            piece->SetActive(selected && !IsForceDisable);
        }
    }
    if (eng::SceneObject* tag = g_CostBG.Get()) tag->SetActive(!owned);
    eng::SceneObject* button = myBtn ? &myBtn->sceneObject() : nullptr;
    if (!button) return;
    if (eng::SceneObject* tick = button->FindChild("Tick"))
        if (auto* image = tick->GetComponent<eng::Image>()) image->color.a = selected ? 1.0f : 0.0f;
    if (owned) {
        if (eng::SceneObject* icon = button->FindChild("Icon")) {
            if (auto* rt = icon->GetComponent<eng::RectTransform>()) rt->anchoredPosition = kOwnedIconAt;
            icon->transform().SetLocalScale(glm::vec3(kOwnedIconScale, kOwnedIconScale, 1.0f));
        }
        return;
    }
    if (IsWatchOne) return;
    if (eng::Text* price = t_Cost.Get())
        price->color = Cost > static_cast<float>(Manager().Coins()) ? RoomPurchaseManager::kPriceTooHigh : glm::vec4(1.0f);
}

void Purchasable::BuyItem() {
    RoomPurchaseManager& manager = Manager();
    if (manager.IsPopupOpen()) return;  // one question at a time: a second tap asks nothing more
    ArmAnimation();
    SoundManager::Instance()->PlaySFX(SFXSounds::button);
    const bool owned = IsUnlocked();
    if (!IsWatchOne && !owned) {
        // A cost equal to the balance is affordable: 500 passes with 500 coins and fails with 499.
        if (Cost > static_cast<float>(manager.Coins())) {
            if (myBtn) manager.GenerateNotEnough(myBtn->sceneObject(), LocalizationManager::Instance()->GetText("coins"));
            const eng::Ref<RoomPurchaseManager> held(&manager);
            VelvaneLib::EProz::INSTANCE()->WaitAndCall(RoomPurchaseManager::kNotEnoughPopupSeconds, [held] {
                // Checked when the wait ends, because by then the manager may be gone or the coins
                // popup already open.
                if (held && !PopupManager::Instance()->IsCoinsPopupOpen())
                    PopupManager::Instance()->ShowPopupCoins([held] { if (held) held->GetFreeCoins(); });
            });
            return;
        }
        TurnChildToSlot();
        ShowTemporaryAndAskForPurchase();
        const eng::Ref<Purchasable> self(this);
        manager.OpenPurchasePopup(Name == "Carpet", Name_Key, Cost, [self] { if (self) self->BuyOkay(); },
                                  [self] { if (self) self->BuyNo(); });
        return;
    }
    if (IsWatchOne && !owned) {
        // Ownership is stored only when the reward callback runs, so a video without a reward
        // changes nothing stored.
        const eng::Ref<Purchasable> self(this);
        Ad_Manager::Instance()->ShowReward([self] { if (self) self->VideoWatched(); }, RoomPurchaseManager::kVideoPlacement,
                                           nullptr);
        return;
    }
    TurnChildToSlot();
    IsSelected(true);
    ForceDisableOthers(false);
    SelectMe();
}

// Sets or lifts the hiding on the rest of the slot and redraws each at once. This variant is left
// out, being the one previewed or chosen.
void Purchasable::ForceDisableOthers(bool IsDisable) {
    for (Purchasable* other : Manager().SlotOf(Name)) {
        if (other == this) continue;
        other->IsForceDisable = IsDisable;
        other->CheckForUnlock();
    }
}

// Does not select this variant itself: the caller must store that first, or the redraw would leave
// the slot with nothing shown.
void Purchasable::SelectMe() {
    const std::vector<Purchasable*> slot = Manager().SlotOf(Name);
    for (Purchasable* other : slot)
        if (other != this) other->IsSelected(false);
    // A second pass, so that no variant is redrawn while two of the slot are still stored as
    // selected.
    for (Purchasable* variant : slot) variant->CheckForUnlock();
}

void Purchasable::ShowTemporaryAndAskForPurchase() {
    // Without this flag the next CheckForUnlock would hide the piece again, as it is not owned
    // yet.
    IsTemporaryShow = true;
    ForceDisableOthers(true);
    if (IsMaterialPurchase) {
        // The wall's own material has to be taken before the finish covers it, or BuyNo would have
        // nothing to put back.
        TakeOriginalMaterial();
        ApplyFinish();
        return;
    }
    ArmAnimation();
    if (eng::SceneObject* piece = roomObject.Get()) piece->SetActive(true);
}

// A piece already shown by its preview has made its entrance; one bought unseen (by a video)
// makes it now.
void Purchasable::Owned() {
    if (!roomObject || !roomObject->activeSelf()) ArmAnimation();
    IsUnlocked(true);
    IsSelected(true);
    // Must fall before SelectMe, whose redraw would otherwise skip this variant's piece or finish.
    IsTemporaryShow = false;
    SelectMe();
}

// The coins go and the piece is owned in this one call: the frame's commit stores both. An
// answer that comes again for a variant already owned pays nothing.
void Purchasable::BuyOkay() {
    RoomPurchaseManager& manager = Manager();
    if (IsUnlocked()) {
        IsTemporaryShow = false;
    } else if (Cost <= static_cast<float>(manager.Coins())) {
        // Any fraction is cut: a cost of 99.5 takes 99 coins.
        manager.PayCoins(static_cast<int>(std::trunc(Cost)));
        Owned();
        LogPurchase("ROOM_UPGRADE_DONE", *this);
        manager.AnimateRoomUpgrades(true);
        manager.Celebrate.Raise(roomObject ? roomObject->transform().position() : glm::vec3(0.0f));
        manager.SomethingPurchased.Raise(Name);
    } else {
        // The balance may have dropped since the popup opened; the purchase then ends like a
        // refusal.
        BuyNo();
    }
    // After a purchase the others stay hidden, because SelectMe has cleared their selection;
    // lifting the flag only frees them for a later choice.
    ForceDisableOthers(false);
    manager.CheckForUnlocks();
}

void Purchasable::BuyNo() {
    RoomPurchaseManager& manager = Manager();
    IsTemporaryShow = false;
    ForceDisableOthers(false);
    // With the preview flag down, this redraw hides the previewed piece, since it is not owned.
    manager.CheckForUnlocks();
    // An object variant is finished here, but a finish is still on the wall, because
    // CheckForUnlock removes none.
    if (!IsMaterialPurchase) return;
    if (eng::Material* others = manager.OtherWallMat.get()) others->color = manager.DefaultWallColor;
    if (HasMaterialSlot() && OriginalMaterial) wallRenderer->materials[static_cast<size_t>(MaterialToReplace)] = OriginalMaterial;
    manager.CheckForUnlocks();  // an owned, selected finish of the slot goes back on
}

// Does the work of BuyOkay with no coins taken. The child turns only now, as this path had no
// preview to turn for.
void Purchasable::VideoWatched() {
    if (IsUnlocked()) return;  // a reward that comes twice places the piece once
    RoomPurchaseManager& manager = Manager();
    Owned();
    LogPurchase("ROOM_UPGRADE_DONE", *this);
    LogPurchase("RV_ROOM_UPGRADED", *this);
    TurnChildToSlot();
    manager.AnimateRoomUpgrades(true);
    manager.Celebrate.Raise(roomObject ? roomObject->transform().position() : glm::vec3(0.0f));
    manager.SomethingPurchased.Raise(Name);
}
