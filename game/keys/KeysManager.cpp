/*
 * Carries a found key from the roll to the saved count. CanGetKey spends the chore's roll,
 * OpenScreen pauses the failure watch and waits, and ShowScreen takes input from the chore.
 * ClaimKey and Get3Keys both end in Grant, which saves the keys, starts the flight and the count,
 * and schedules CloseScreen to undo the pause and return the input. play_ tells a delayed opening
 * whether its chore is still the same run, while granted_ and videoPending_ keep one opening from
 * paying twice.
 */
#include "game/keys/KeysManager.h"

#include "engine/core/Resources.h"
#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/Ad_Manager.h"
#include "game/chores/ChoreAbstractClass.h"
#include "game/chores/ChoreHost.h"
#include "game/chores/lawn/GrassGen.h"
#include "game/economy/CoinsAndKeys.h"
#include "game/economy/NumberFormatter.h"
#include "game/fail/FailManager.h"
#include "game/haptics/HapticTouchManager.h"
#include "game/keys/InteractableObject.h"
#include "game/localisation/LocalizationManager.h"
#include "game/settings/RemoteVariables.h"
#include "game/sound/SoundManager.h"
#include "game/utility/UiFlight.h"
#include "game/utility/EProz.h"
#include "game/utility/SaturatingAdd.h"
#include "game/utility/Show.h"

namespace {

std::string Formatted(int amount) { return NumberFormatter::Instance()->FormatEveryThirdPower(amount); }

}  // namespace

void KeysManager::Awake() {
    SetInstance(this);
    const eng::Ref<KeysManager> self(this);
    ChoreHost::Instance()->ClearKeyFoundForThisLevel.Add(
        [self](ChoreAbstractClass& chore) {
            if (KeysManager* keys = self.Get()) keys->ChoreStarted(chore);
        },
        this);
}

// Restores the roll for a first start or a retry. A retry may pass the same chore object, so the
// pointer alone can't tell the two runs apart; the raised play_ can.
void KeysManager::ChoreStarted(ChoreAbstractClass& chore) {
    InteractableObject::IsKeyFoundForThisLevel = false;
    playing_ = &chore;
    ++play_;
}

void KeysManager::ChoreEnded() {
    playing_ = nullptr;
    ++play_;
}

ChoreAbstractClass* KeysManager::PlayingChore() const { return playing_.Get(); }

// A losing draw spends the roll too, so later objects in the same run get false. The draw is 0 to
// 3 and only 0 wins. ForcedRoll is left untouched when the roll is already spent.
bool KeysManager::CanGetKey() {
    if (InteractableObject::IsKeyFoundForThisLevel) return false;
    const int draw = ForcedRoll ? *ForcedRoll : world().random.Range(0, kRollSides);
    ForcedRoll.reset();
    InteractableObject::IsKeyFoundForThisLevel = true;
    return draw == 0;
}

void KeysManager::OpenScreen() {
    if (screenOpen_) return;
    // Set at once, not when the screen appears, so a second call during the delay returns above.
    // The failure pause also starts here and covers the wait.
    screenOpen_ = true;
    granted_ = false;
    FailManager::Instance()->IsPauseState = true;
    // Without a remote value the current MoreKeysByVideo stays. It is settled before the label is
    // written, so the button promises the number that Get3Keys grants.
    if (const std::optional<int> remote = RemoteVariables::Instance()->MoreKeysByVideo()) MoreKeysByVideo = *remote;
    if (eng::Text* label = t_GetKeys.Get())
        label->text = LocalizationManager::Instance()->GetText("get_x", std::to_string(MoreKeysByVideo));

    // The screen belongs over the chore the key was found in. If that chore is over (completed,
    // left, restarted) by the time it is due, the key is saved without it.
    const eng::Ref<KeysManager> self(this);
    // The run number is captured by value. If it is 5 here and a retry makes it 6 before the delay
    // ends, the comparison fails and the key is saved with no screen.
    const int play = play_;
    VelvaneLib::EProz::INSTANCE()->WaitAndCall(kOpenDelaySeconds, [self, play] {
        KeysManager* keys = self.Get();
        if (!keys) return;
        if (keys->play_ == play && keys->playing_) {
            keys->ShowScreen();
            return;
        }
        if (CoinsAndKeys* wallet = keys->Wallet()) wallet->AddKeys(1);
        // CloseScreen will not run on this path, so the open flag and the pause are released here.
        keys->screenOpen_ = false;
        FailManager::Instance()->IsPauseState = false;
    });
}

void KeysManager::ShowScreen() {
    Show(g_CentreKey, true);
    SoundManager::Instance()->DisableAllLoopSound();
    // CloseScreen reverses these steps: chore input, lawn input and loop sounds must be switched
    // off here and back on there as a set.
    if (ChoreAbstractClass* chore = playing_.Get()) {
        ShowLawnInput(*chore, false);
        chore->InputActive = false;
    }
    ScreenShown.Raise();
    Show(g_KeysScreen, true);
    Show(g_Claim, true);
    Show(g_Get3, true);
    const CoinsAndKeys* wallet = Wallet();
    if (eng::Text* count = t_Keys.Get()) count->text = Formatted(wallet ? wallet->Keys() : 0);
}

void KeysManager::ClaimKey() {
    // Tests the screen object because screenOpen_ is already true during the opening delay. A
    // pending video blocks the single key, otherwise the same opening could pay both ways.
    if (!g_KeysScreen || !g_KeysScreen->activeSelf() || granted_ || videoPending_) return;
    HapticTouchManager::HapticSuccess();
    Grant(1, /*byVideo=*/false);
}

// The video gives MoreKeysByVideo keys in place of the one, not on top of it. A reward that
// comes after this opening paid, or after the screen went, gives nothing.
void KeysManager::Get3Keys() {
    if (!g_KeysScreen || !g_KeysScreen->activeSelf() || granted_ || videoPending_) return;
    videoPending_ = true;
    const eng::Ref<KeysManager> self(this);
    Ad_Manager::Instance()->ShowReward(
        [self] {
            KeysManager* keys = self.Get();
            if (!keys || keys->granted_ || !keys->g_KeysScreen || !keys->g_KeysScreen->activeSelf()) return;
            HapticTouchManager::HapticSuccess();
            keys->Grant(keys->MoreKeysByVideo, /*byVideo=*/true);
        },
        kVideoPlacement,
        [self] {
            if (KeysManager* keys = self.Get()) keys->videoPending_ = false;
        });
}

void KeysManager::Grant(int keys, bool byVideo) {
    // Set first because the screen stays up for about two more seconds, during which another tap
    // or a late reward must find the opening already paid.
    granted_ = true;
    Show(g_Claim, false);
    Show(g_Get3, false);
    FlyKey();
    CoinsAndKeys* wallet = Wallet();
    // Read before AddKeys below, or the roll would start from the new total.
    const int before = wallet ? wallet->Keys() : 0;
    const int after = SaturatingAdd(before, keys);
    const eng::Ref<eng::Text> count = t_Keys;
    // The number shown is cut to a whole: going from 7 to 10, halfway gives 8.5 and shows 8. The
    // sum is done in double so that large totals keep their exact value.
    world().tweens.To(0.0f, 1.0f, kCountSeconds, [count, before, after](float t) {
        if (eng::Text* text = count.Get())
            text->text = Formatted(static_cast<int>(before + (static_cast<double>(after) - before) * t));
    });
    if (wallet) wallet->AddKeys(keys);
    if (byVideo) ClaimedByVideo.Raise();
    const eng::Ref<KeysManager> self(this);
    VelvaneLib::EProz::INSTANCE()->WaitAndCall(kCountSeconds + kCloseAfterCountSeconds, [self] {
        if (KeysManager* k = self.Get()) k->CloseScreen();
    });
}

// A copy of the centre key, where it is, flies onto the counter and shrinks, then goes.
void KeysManager::FlyKey() {
    eng::SceneObject* centre = g_CentreKey.Get();
    const eng::RectTransform* target = tr_ToPos ? tr_ToPos->GetComponent<eng::RectTransform>() : nullptr;
    const eng::RectTransform* from = centre ? centre->GetComponent<eng::RectTransform>() : nullptr;
    // Without a centre key, a target or their rectangles the flight is skipped; Grant still
    // counts, saves and closes.
    if (!centre || !target || !from) return;
    eng::SceneObject* copy = world().resources.Instantiate(keyTemplate, centre->transform().parent());
    eng::RectTransform* rect = copy ? copy->GetComponent<eng::RectTransform>() : nullptr;
    // Hidden so that the key seems to leave its place; ShowScreen shows it again at the next
    // opening.
    centre->SetActive(false);
    if (!rect) return;
    // The copy shares the centre key's parent, so the same anchors, pivot, position and size put
    // it exactly over the original.
    rect->anchorMin = from->anchorMin;
    rect->anchorMax = from->anchorMax;
    rect->pivot = from->pivot;
    rect->anchoredPosition = from->anchoredPosition;
    rect->sizeDelta = from->sizeDelta;
    copy->transform().SetLocalScale(glm::vec3(1.0f));
    FlyOnto(*rect, *target, kFlightSeconds);
    const eng::Ref<eng::SceneObject> flying(copy);
    eng::ScaleTo(copy->transform(), {0.22f, 0.22f, 1.0f}, kFlightSeconds).OnComplete([flying] {
        if (eng::SceneObject* k = flying.Get()) k->scene().Destroy(*k);
    });
}

void KeysManager::CloseScreen() {
    // ChoreEnded clears playing_, so a chore that ended while the screen was up does not get its
    // input switched back on. The steps after this block run either way, leaving neither the pause
    // nor the silence behind.
    if (ChoreAbstractClass* chore = playing_.Get()) {
        chore->InputActive = true;
        ShowLawnInput(*chore, true);
    }
    Show(g_KeysScreen, false);
    FailManager::Instance()->IsPauseState = false;
    SoundManager::Instance()->EnableAllLoopSound();
    screenOpen_ = false;
}

// Uses the wallet handed down, or else one found in the scene. It may be null, and callers then
// count from 0 and save nothing.
CoinsAndKeys* KeysManager::Wallet() const {
    return wallet ? wallet.Get() : scene().FindObjectOfType<CoinsAndKeys>();
}
