/*
 * Keeps the stored hygiene level and its two meters in step and runs a hygiene task from the
 * button press to the result screen. A press waits kEnterSeconds, then enterGP raises EnterTask
 * with the kind whose turn it is; CompleteTask later moves the turn on and opens the result screen
 * if the meter is not full. From there GetMore asks for a video, and VideoWatched fills the meter
 * and closes the screen. The level is saved before it is animated, so the tweens only affect what
 * is drawn. Timers, tweens and ad callbacks hold a Ref and do nothing if the manager is gone.
 */
#include "game/progression/HygieneManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/SavedKeys.h"
#include "game/ads/Ad_Manager.h"
#include "game/localisation/LocalizationManager.h"
#include "game/settings/RemoteVariables.h"
#include "game/sound/SoundManager.h"
#include "game/story/DialougeSys.h"
#include "game/utility/EProz.h"
#include "game/utility/Show.h"
#include "game/analytics/ADJUST_EVENT_TOKENS.h"
#include "game/analytics/AdjustIntegration.h"
#include "game/analytics/FacebookAnalyticsIntegration.h"

namespace {

void SetMeter(eng::Image* fill, eng::Text* label, float level) {
    if (fill) fill->fillAmount = level;
    if (label) label->text = HygieneManager::PercentText(level);
}

}  // namespace

// The cast drops the fraction, so 0.999 shows as "99%".
std::string HygieneManager::PercentText(float level) { return std::to_string(static_cast<int>(level * 100.0f)) + "%"; }

void HygieneManager::Start() {
    // Setting the level to itself draws the home meter from the save and brings a stored value
    // outside 0 to 1 back into range.
    CurrentHygiene(CurrentHygiene());
    EnableHygiene();
}

float HygieneManager::CurrentHygiene() const { return SavedKeys::CurrentHygiene.Get(); }

void HygieneManager::CurrentHygiene(float value) {
    const float to = std::clamp(value, 0.0f, 1.0f);
    // Read before the new level is stored, or the roll would start at its own end.
    const float from = CurrentHygiene();
    SavedKeys::CurrentHygiene.Set(to);
    eng::Image* fill = HygieneProgress.Get();
    const eng::Ref<eng::Image> fillRef(fill);
    const eng::Ref<eng::Text> labelRef(HygieneText);
    if (fill) world().tweens.KillTarget(fill->Id());  // the newest level wins
    auto tween = world().tweens.To(from, to, kMeterSeconds, [fillRef, labelRef](float level) {
        SetMeter(fillRef.Get(), labelRef.Get(), level);
    });
    if (fill) tween.SetTarget(fill->Id());
    // Draws the starting level now instead of leaving the old picture until the tween's first
    // step.
    SetMeter(fill, HygieneText.Get(), from);
}

int HygieneManager::CurrentHygieneIndex() const {
    return SavedKeys::CurrentHygieneIndex.Get(static_cast<int32_t>(HygieneTasks.size()));
}

void HygieneManager::CurrentHygieneIndex(int value) const {
    SavedKeys::CurrentHygieneIndex.Set(value, static_cast<int32_t>(HygieneTasks.size()));
}

void HygieneManager::EnableHygiene() { Show(g_HygieneUIObject, RemoteVariables::Instance()->IsHygieneEnabled); }

void HygieneManager::StartHygieneTask() {
    if (entering_) return;
    // A full meter starts no task and logs no tap; the button only floats the message.
    if (CurrentHygiene() >= 1.0f) {
        FloatFullMessage();
        return;
    }
    FacebookAnalyticsIntegration::Instance()->LogEvent("TAP_HYGIENE");
    AdjustIntegration::Instance()->LogEvent(ADJUST_EVENT_TOKENS::TAP_HYGIENE);
    IsHygieneTaskActive = true;
    SoundManager::Instance()->PlaySFX(SFXSounds::button);
    // Held until enterGP, so presses during the wait cannot queue a second task.
    entering_ = true;
    const eng::Ref<HygieneManager> self(this);
    VelvaneLib::EProz::INSTANCE()->WaitAndCall(kEnterSeconds, [self] {
        if (HygieneManager* h = self.Get()) h->enterGP();
    });
}

void HygieneManager::enterGP() {
    entering_ = false;
    // Checked before indexing; with no tasks the active flag is taken back, since nothing will be
    // played and completed.
    if (HygieneTasks.empty()) {
        IsHygieneTaskActive = false;
        return;
    }
    EnterTask.Raise(HygieneTasks[static_cast<size_t>(CurrentHygieneIndex())]);
}

// The caller must have added the gain already, since this only reads the level. From 0.2 the gain
// of 0.35 gives 0.55 and the screen rolls between the two; from 0.8 the sum is clamped to 1 and no
// screen opens.
void HygieneManager::CompleteTask(float old) {
    TaskCompleted.Raise();
    CurrentHygieneIndex(CurrentHygieneIndex() + 1);
    IsHygieneTaskActive = false;
    if (CurrentHygiene() < 1.0f) OpenHygieneScreen(old, CurrentHygiene());
    Show(g_Hand, false);
}

void HygieneManager::ShowScreenMeter(float level) const { SetMeter(HygieneProgressScr.Get(), HygieneTextScr.Get(), level); }

void HygieneManager::OpenHygieneScreen(float oldValue, float toValue) {
    Show(g_HygieneScreen, true);
    ShowScreenMeter(oldValue);
    const eng::Ref<HygieneManager> self(this);
    // Tagged with the manager's own Id, apart from the home meter's tween, so VideoWatched can
    // stop this roll without touching the other.
    world().tweens.To(oldValue, toValue, kMeterSeconds, [self](float level) {
                       if (HygieneManager* h = self.Get()) h->ShowScreenMeter(level);
                   })
        .SetTarget(Id());
    // Shown on each opening, because VideoWatched hides both buttons.
    Show(g_GetMoreScreen, true);
    Show(g_NoThanksScreen, true);
}

// One video asked for at a time: a second tap while it plays asks for nothing more.
void HygieneManager::GetMore() {
    if (videoPending_) return;
    videoPending_ = true;
    SoundManager::Instance()->PlaySFX(SFXSounds::button);
    const eng::Ref<HygieneManager> self(this);
    Ad_Manager::Instance()->ShowReward(
        [self] {
            if (HygieneManager* h = self.Get()) h->VideoWatched();
        },
        kVideoPlacement,
        [self] {
            // The only place that clears the flag; until this callback runs, GetMore ignores
            // further taps.
            if (HygieneManager* h = self.Get()) h->videoPending_ = false;
        });
}

void HygieneManager::VideoWatched() {
    Show(g_GetMoreScreen, false);
    Show(g_NoThanksScreen, false);
    // Stored full before the animation, so the reward does not depend on the screen staying open.
    CurrentHygiene(1.0f);
    // Starts from what the bar shows now, so a video that ends during the first roll continues it
    // without a jump.
    const float from = HygieneProgressScr ? HygieneProgressScr->fillAmount : 0.0f;
    world().tweens.KillTarget(Id());
    const eng::Ref<HygieneManager> self(this);
    world().tweens.To(from, 1.0f, kVideoFillSeconds, [self](float level) {
                       if (HygieneManager* h = self.Get()) h->ShowScreenMeter(level);
                   })
        .SetTarget(Id())
        .OnComplete([self] {
            HygieneManager* h = self.Get();
            if (!h) return;
            h->CloseScreen();
            h->ClaimedByVideo.Raise();
        });
}

void HygieneManager::CloseScreen() {
    // Also keeps the mother's animation and the interstitial from running a second time for one
    // opening.
    if (!g_HygieneScreen || !g_HygieneScreen->activeSelf()) return;  // closed already
    Show(g_HygieneScreen, false);
    DialougeSys::Instance()->StartMomAnim2();
    Ad_Manager::Instance()->DislayInterstitial();
}

// "Already squeaky clean!" rises from the meter and fades.
void HygieneManager::FloatFullMessage() {
    eng::Text* message = g_FullMessage.Get();
    if (!message) return;
    message->text = LocalizationManager::Instance()->GetText("full_hygiene");
    message->sceneObject().SetActive(true);
    auto* rect = message->sceneObject().GetComponent<eng::RectTransform>();
    const glm::vec2 start = rect ? rect->anchoredPosition : glm::vec2(0.0f);
    const eng::Ref<eng::Text> ref(message);
    world().tweens.KillTarget(message->Id());
    world().tweens.To(0.0f, 1.0f, kMessageSeconds, [ref, start](float f) {
                       eng::Text* m = ref.Get();
                       if (!m) return;
                       if (auto* r = m->sceneObject().GetComponent<eng::RectTransform>()) r->anchoredPosition = start + glm::vec2(0, 120 * f);
                       // The square keeps the text readable for longer: halfway through the rise
                       // alpha is still 1 - 0.25 = 0.75.
                       m->color.a = 1.0f - f * f;
                   })
        .SetTarget(message->Id())
        .OnComplete([ref, start] {
            eng::Text* m = ref.Get();
            if (!m) return;
            if (auto* r = m->sceneObject().GetComponent<eng::RectTransform>()) r->anchoredPosition = start;
            m->color.a = 1.0f;
            m->sceneObject().SetActive(false);
        });
}
