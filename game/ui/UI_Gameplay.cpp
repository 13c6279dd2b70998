/*
 * Turns the fill a chore reports into the HUD's look and into a single completion. SetProgress
 * moves the bar and at 1 calls SetNextChore, which works out the coins from the last fill and then
 * either closes a hygiene task or arms a jump and raises ChoreCompleted. completions_ numbers the
 * completions, and adverts, tweens and timers that end later check their saved number to learn
 * whether they still apply. SetNextChoreCalled blocks a second completion, so
 * EnableSetNextChoreFlag has to be called before the next chore can finish.
 */
#include "game/ui/UI_Gameplay.h"

#include <cstdio>

#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/SavedKeys.h"
#include "game/ads/Ad_Manager.h"
#include "game/chores/ChoreParentAbstract.h"
#include "game/chores/ChoreManager.h"
#include "game/economy/NumberFormatter.h"
#include "game/fail/FailManager.h"
#include "game/gifts/GiftRewardManager.h"
#include "game/haptics/HapticTouchManager.h"
#include "game/localisation/LocalizationManager.h"
#include "game/progression/HygieneManager.h"
#include "game/sound/SoundManager.h"
#include "game/ui/UIHandler.h"
#include "game/utility/EProz.h"
#include "game/utility/Show.h"

namespace {

// The timer holds a Ref, so the step falls away if the HUD is gone by then. A HUD that is merely
// hidden still gets the step; ShowBannerIfShown checks that for itself.
void After(UI_Gameplay& hud, float seconds, void (UI_Gameplay::*step)()) {
    const eng::Ref<UI_Gameplay> self(&hud);
    VelvaneLib::EProz::INSTANCE()->WaitAndCall(seconds, [self, step] {
        if (UI_Gameplay* h = self.Get()) (h->*step)();
    });
}

}  // namespace

ChoreAbstractClass* UI_Gameplay::CurrentChore() const {
    ChoreParentAbstract* holder = CurrentChoreParent.Get();
    return holder ? holder->MyChore.Get() : nullptr;
}

void UI_Gameplay::SetProgress(float prog) {
    if (eng::Image* bar = ProgressBar.Get()) bar->fillAmount = prog;
    complete = prog;
    if (eng::Text* t = percDisp.Get()) t->text = std::to_string(static_cast<int>(prog * 100.0f)) + "%";

    // turn counts the 45% steps already praised: at turn 1 the effect plays above 45%, at turn 2
    // above 90%, and turn 3 would need 135%. One call takes at most one step, even on a leap from
    // 0 to 0.95.
    if (complete * 100.0f > static_cast<float>(turn) * 45.0f) {
        if (UIHandler* ui = UIHandler::_instance.Get()) ui->playAppriciateEffect();
        ++turn;
    }
    // Falling back to 0.8 or below dims both coins and clears their latches, so a chore whose
    // progress can drop lights them again on the next climb.
    if (prog <= kMoveOn) {
        for (eng::Image* icon : {g_Coin1.Get(), g_Coin2.Get()})
            if (icon) icon->color = {1.0f, 1.0f, 1.0f, 0.3f};
        ms1 = ms2 = false;
    }
    // ms1 keeps this to the first update above 0.8; without it every later update would restart
    // the punch, the sound and the banner.
    if (prog > kMoveOn && !ms1) {
        LightCoin(coin1.Get(), g_Coin1.Get());
        Show(btnsb4finish, false);
        SlideDoneBanner();
        ms1 = true;
        FailManager::Instance()->StopAndRemoveFailCheck();
    }
    if (prog > kFullReward && !ms2) {
        LightCoin(coin2.Get(), g_Coin2.Get());
        ms2 = true;
    }

    // Until MakeIsGOingToNextChoreFalse clears the flag, updates still arriving after the
    // completion just keep the button hidden.
    if (IsGoingForNextChore) {
        Show(NextChore, false);
    } else if (prog >= 1.0f) {
        if (ChoreAbstractClass* c = CurrentChore()) c->CleanAll();
        Show(NextChore, false);
        IsGoingForNextChore = true;
        SetNextChore();
    } else if (prog > kMoveOn && !IsNextButtonEnabled) {
        // OnEnable clears this flag, so the button comes up once per showing of the HUD and its
        // label is not looked up again at every update.
        IsNextButtonEnabled = true;
        Show(NextChore, true);
        const bool last = IsLastOfItsRun();
        if (eng::SceneObject* next = NextChore.Get())
            if (eng::SceneObject* label = next->FindChild("Text"))
                if (auto* text = label->GetComponent<eng::Text>())
                    text->text = LocalizationManager::Instance()->GetText(last ? "finish" : "next");
    }
}

// A punch of the coin, its sound, its icon lit, a success tick.
void UI_Gameplay::LightCoin(eng::SceneObject* coin, eng::Image* icon) {
    if (coin) {
        const eng::Ref<eng::SceneObject> ref(coin);
        eng::ScaleTo(coin->transform(), glm::vec3(1.7f), 0.3f).SetEase(eng::Ease::InBack).OnComplete([ref] {
            if (eng::SceneObject* c = ref.Get()) eng::ScaleTo(c->transform(), glm::vec3(1.0f), 0.3f).SetEase(eng::Ease::InBack);
        });
    }
    SoundManager::Instance()->PlaySFX(SFXSounds::coinactivatedonbar);
    if (icon) {
        icon->color = {1.0f, 1.0f, 1.0f, 1.0f};
        icon->sceneObject().SetActive(true);
    }
    HapticTouchManager::HapticSuccess();
}

// The "done" banner's child slides in from the left, waits, and slides out to the right.
void UI_Gameplay::SlideDoneBanner() {
    eng::SceneObject* banner = doneBg.Get();
    if (!banner || banner->transform().children().empty()) return;
    auto* slide = banner->transform().children().front()->sceneObject().GetComponent<eng::RectTransform>();
    if (!slide) return;
    slide->anchoredPosition = {-1200.0f, 60.0f};
    banner->SetActive(true);
    const eng::Ref<eng::RectTransform> ref(slide);
    const eng::Ref<eng::SceneObject> bannerRef(banner);
    auto setX = [ref](float x) {
        if (eng::RectTransform* r = ref.Get()) r->anchoredPosition.x = x;
    };
    // 0.5 s in, 0.75 s of waiting and 0.5 s out: the banner goes off about 1.75 s after it
    // appears. The way out is created when the way in ends, and needs the child's Id, hence the
    // check.
    world().tweens.To(-1200.0f, 0.0f, 0.5f, setX).SetEase(eng::Ease::OutBack).SetTarget(slide->Id()).OnComplete([this, setX, bannerRef, ref] {
        if (!ref) return;
        world().tweens.To(0.0f, 1200.0f, 0.5f, setX)
            .SetEase(eng::Ease::InBack)
            .SetDelay(0.75f)
            .SetTarget(ref.Id())
            .OnComplete([bannerRef] {
                if (eng::SceneObject* b = bannerRef.Get()) b->SetActive(false);
            });
    });
}

// A full bar and a paid skip both end here, and the two flags let only the first through. Raising
// the count makes rewards and elf updates tied to the former count stop applying at once.
void UI_Gameplay::SetNextChore() {
    if (IsSettingHygieneFinish || SetNextChoreCalled) return;
    SetNextChoreCalled = true;
    ++completions_;

    ChoreAbstractClass* chore = CurrentChore();
    // Both limits are strict: a fill of 0.96 earns the maximum, 0.95 or 0.9 the minimum, 0.8 or
    // less nothing. A skip at 0.3 therefore gives 0 here, and ChoreCompleted carries the skip flag
    // beside it.
    money = !chore ? 0 : complete > kFullReward ? chore->MaximumRewardCoins : complete > kMoveOn ? chore->MinimumRewardCoins : 0;
    Show(NextChore, false);
    Show(doneBg, false);
    // The gift belongs to the chore being played; it may be offered again once the next is near.
    Show(GiftRewardManager::Instance()->g_RandomRewardGameplayButton, false);

    HygieneManager& hygiene = *HygieneManager::Instance();
    if (hygiene.IsHygieneTaskActive) {
        IsSettingHygieneFinish = true;
        // The new hygiene is stored now, while the earlier value travels with the timer to
        // CompleteTask. money is copied too, since the member can change during the 1.1 s before
        // it is paid.
        const float before = hygiene.CurrentHygiene();
        hygiene.CurrentHygiene(before + HygieneManager::kPerSet);
        const eng::Ref<UI_Gameplay> self(this);
        const int paid = money;
        VelvaneLib::EProz::INSTANCE()->WaitAndCall(kHygieneFinishSeconds, [self, before, paid] {
            UI_Gameplay* h = self.Get();
            if (!h) return;
            After(*h, kGoingOnSeconds, &UI_Gameplay::MakeIsGOingToNextChoreFalse);
            h->exitGP();
            HygieneManager::Instance()->CompleteTask(before);
            h->CoinsPaid.Raise(paid);  // paid at once, no collection
            h->IsSettingHygieneFinish = false;
        });
        HygieneTaskCompleted.Raise(money);
    } else {
        // Armed before CallDelegates, so a listener of ChoreCompleted can already read ArmedJump.
        // The count was raised above, so the first completion arms 1 and is not mistaken for 0,
        // which means none.
        armedJump_ = completions_;
        setChoreStatus(currChore, true);
        After(*this, kButtonRowSeconds, &UI_Gameplay::ShowButtonRow);
        turn = 1;
        CallDelegates();
    }
    SoundManager::Instance()->PlaySFX(SFXSounds::button);
    After(*this, kGoingOnSeconds, &UI_Gameplay::MakeIsGOingToNextChoreFalse);
}

// The flow finishes the chore, books its coins and raises the game's completion events.
void UI_Gameplay::CallDelegates() {
    // Only a completion the skip advert paid for is a skip, whatever was watched before.
    ChoreCompleted.Raise(money, ProgressBar ? ProgressBar->fillAmount : complete, completingBySkip_);
}

// Sets the marker at place i, counted from 0. When places 1 and 2 are done the bar moves first,
// from 0 to 0.4 in 0.9 s or from 0.5 to 1 in 0.5 s, and the sprite changes when it arrives; other
// places, and clearing one, change at once. An index out of range shows the markers but changes no
// sprite.
void UI_Gameplay::setChoreStatus(int i, bool v) {
    if (HygieneManager::Instance()->IsHygieneTaskActive) return;
    ms1 = ms2 = false;
    for (const auto& marker : choreStatus)
        if (marker) marker->sceneObject().SetActive(true);
    if (i < 0 || static_cast<size_t>(i) >= choreStatus.size()) return;
    const eng::Ref<eng::Image> marker = choreStatus[static_cast<size_t>(i)];
    const eng::Ref<eng::Image> fill = i_TaskProgress;
    auto markDone = [marker, sprite = done] {
        if (eng::Image* m = marker.Get()) m->sprite = sprite;
    };
    auto setFill = [fill](float f) {
        if (eng::Image* bar = fill.Get()) bar->fillAmount = f;
    };
    if (v && i == 1) {
        world().tweens.To(0.0f, 0.4f, 0.9f, setFill).OnComplete(markDone);
    } else if (v && i == 2) {
        world().tweens.To(0.5f, 1.0f, 0.5f, setFill).OnComplete(markDone);
    } else if (eng::Image* m = marker.Get()) {
        m->sprite = v ? done : empty;
    }
}

// Brings the HUD back with its button row on and the last chore's banner, red text and elves put
// away. An elf's flight is only paused here; AnimateElf kills it before starting a new one.
void UI_Gameplay::Enable() {
    sceneObject().SetActive(true);
    // A hygiene task is no part of a set: no set markers.
    const bool inSet = !HygieneManager::Instance()->IsHygieneTaskActive;
    for (const auto& marker : choreStatus)
        if (marker) marker->sceneObject().SetActive(inSet);
    if (eng::Image* bar = i_TaskProgress.Get()) bar->sceneObject().SetActive(inSet);
    Show(btnsb4finish, true);
    Show(doneBg, false);
    if (UIHandler* ui = UIHandler::_instance.Get()) Show(ui->_upgradeScreen, false);
    MakeProgressTextRed(false);
    Show(g_ElfScreen, false);
    for (const auto* elves : {&g_ElfLeft, &g_ElfRight})
        for (const auto& elf : *elves)
            if (eng::SceneObject* e = elf.Get()) {
                world().tweens.PauseTarget(e->Id());
                e->SetActive(false);
            }
}

void UI_Gameplay::ShowSockGameMatched(bool on) { Show(g_SockGameMatched, on); }

// Puts the bar and its buttons back to the start of a chore. The set's bar follows from currChore
// (0 for places 0 and 1, 0.5 for place 2, full beyond), so currChore has to be set beforehand.
void UI_Gameplay::OnEnable() {
    Show(NextChore, false);
    Show(JumpToNext, false);
    IsNextButtonEnabled = false;
    complete = 0.0f;
    Show(g_SockGameMatched, false);
    if (eng::Image* bar = ProgressBar.Get()) bar->fillAmount = 0.0f;
    After(*this, 1.0f, &UI_Gameplay::ShowBannerIfShown);
    GiftRewardManager::Instance()->EnableGiftButton();
    const int n = currChore;
    if (eng::Image* fill = i_TaskProgress.Get()) fill->fillAmount = n <= 1 ? 0.0f : n == 2 ? 0.5f : 1.0f;
}

void UI_Gameplay::Disable() {
    armedJump_ = 0;  // a pending move to the next chore must not pull the player back in
    sceneObject().SetActive(false);
    Ad_Manager::Instance()->HideBannerAds();
}

// After the set's last chore (or a hygiene task) no chore follows to play the gift in.
void UI_Gameplay::MakeIsGOingToNextChoreFalse() {
    IsGoingForNextChore = false;
    if (!IsLastOfItsRun()) GiftRewardManager::Instance()->EnableGiftButton();
}

// currChore counts from 0: in a set of three, place 2 gives 2 + 1 >= 3 and is the last.
bool UI_Gameplay::IsLastOfItsRun() const {
    return HygieneManager::Instance()->IsHygieneTaskActive || currChore + 1 >= ChoreManager::Instance()->setSize();
}

void UI_Gameplay::ShowButtonRow() { Show(btnsb4finish, true); }

void UI_Gameplay::ShowBannerIfShown() {
    if (sceneObject().activeInHierarchy()) Ad_Manager::Instance()->ShowBannerAds();
}

// One advert at a time from the HUD; its close frees the buttons again, watched or not. A
// reward that comes after the chore it was for has gone completes nothing.
void UI_Gameplay::WatchFor(const char* placement, void (UI_Gameplay::*reward)()) {
    if (advertPending_ || SetNextChoreCalled) return;
    advertPending_ = true;
    SoundManager::Instance()->PlaySFX(SFXSounds::button);
    const eng::Ref<UI_Gameplay> self(this);
    // The count stands for the chore on screen. If it is 4 now and the chore completes during the
    // advert, it becomes 5 and the reward is dropped.
    const int forCompletion = completions_;
    Ad_Manager::Instance()->ShowReward(
        [self, reward, forCompletion] {
            UI_Gameplay* h = self.Get();
            if (h && h->completions_ == forCompletion && h->sceneObject().activeInHierarchy()) (h->*reward)();
        },
        placement,
        [self] {
            if (UI_Gameplay* h = self.Get()) h->advertPending_ = false;
        });
}

void UI_Gameplay::skipChore() { WatchFor(kSkipPlacement, &UI_Gameplay::SkipRewarded); }

// CallDelegates reads the flag during this call; clearing it afterwards keeps the next ordinary
// completion from being reported as a skip.
void UI_Gameplay::SkipRewarded() {
    completingBySkip_ = true;
    SetNextChore();
    completingBySkip_ = false;
}

void UI_Gameplay::ElfComplete() { WatchFor(kElfPlacement, &UI_Gameplay::ElfSkipComplete); }

// The elf fills the bar to 1 (after a 2-s pause), and SetProgress completes the chore.
void UI_Gameplay::ElfSkipComplete() {
    AnimateElf();
    if (ChoreAbstractClass* c = CurrentChore()) c->InputActive = false;
    const float from = ProgressBar ? ProgressBar->fillAmount : complete;
    // A bar at 0.3 has 0.7 to go and takes 6 s, one at 0.6 takes 4 s; with the delay below they
    // are full after 8 s and 6 s.
    Elftime = 1.0f - from > 0.5f ? 6.0f : 4.0f;
    const eng::Ref<UI_Gameplay> self(this);
    const int forCompletion = completions_;
    world().tweens.To(from, 1.0f, Elftime, [self, forCompletion](float p) {
                   UI_Gameplay* h = self.Get();
                   // If the chore completes another way first, the tween runs on but leaves the
                   // bar alone, which may by then belong to the next chore.
                   if (h && h->completions_ == forCompletion && !h->SetNextChoreCalled) h->SetProgress(p);
               })
        .SetDelay(2.0f)
        .SetTarget(Id());
}

void UI_Gameplay::AnimateElf() {
    SoundManager::Instance()->PlaySFX(SFXSounds::ElfSound);
    Show(g_ElfScreen, true);
    eng::Random& random = world().random;
    // Both sides share this code with the sign of x turned: left elves cross from -1120 to 1120,
    // right ones the other way. A flight lasts Elftime plus 2 to 5 s, so 6 to 9 s when Elftime is
    // 4.
    for (int side = 0; side < 2; ++side) {
        const float fromX = side == 0 ? -1120.0f : 1120.0f;
        for (const auto& elf : side == 0 ? g_ElfLeft : g_ElfRight) {
            eng::SceneObject* e = elf.Get();
            auto* rt = e ? e->GetComponent<eng::RectTransform>() : nullptr;
            if (!rt) continue;
            world().tweens.KillTarget(e->Id());
            e->SetActive(true);
            const glm::vec2 start{fromX, random.Range(-800.0f, 800.0f)};
            const glm::vec2 end{-fromX, random.Range(-500.0f, 500.0f)};
            rt->anchoredPosition = start;
            const eng::Ref<eng::RectTransform> ref(rt);
            const eng::Ref<eng::SceneObject> elfRef(e), overlay(g_ElfScreen);
            world().tweens.To(start, end, Elftime + random.Range(2.0f, 5.0f), [ref](glm::vec2 at) {
                           if (eng::RectTransform* r = ref.Get()) r->anchoredPosition = at;
                       })
                .SetTarget(e->Id())
                .OnComplete([elfRef, overlay] {
                    Show(elfRef, false);
                    Show(overlay, false);
                });
        }
    }
}

// A timer from completion 3 passes 3. If the button took that jump first, 0 is stored, and if
// another chore has completed since, 4 is; in both cases nothing happens.
void UI_Gameplay::JumpAfterCompletion(int jump) {
    if (jump != 0 && jump == armedJump_) OnJumpToNext();
}

void UI_Gameplay::OnJumpToNext() {
    if (armedJump_ == 0) return;  // this completion has already moved on
    // Cleared before the event, so a listener that calls back in finds nothing armed.
    armedJump_ = 0;
    JumpedToNext.Raise();
}

void UI_Gameplay::AvtivateJumpNext() {
    Show(NextChore, false);
    Show(JumpToNext, true);
}

void UI_Gameplay::exitGP() { ExitPressed.Raise(); }

void UI_Gameplay::SetCoinDetails() {
    ChoreAbstractClass* c = CurrentChore();
    if (!c) return;
    NumberFormatter& f = *NumberFormatter::Instance();
    if (eng::Text* t = Low_Price.Get()) t->text = f.FormatEveryThirdPower(c->MinimumRewardCoins);
    if (eng::Text* t = High_price.Get()) t->text = f.FormatEveryThirdPower(c->MaximumRewardCoins);
}

void UI_Gameplay::MakeProgressTextRed(bool IsMake) {
    eng::Text* t = percDisp.Get();
    if (!t) return;
    t->color = IsMake ? glm::vec4(1.0f, 0.0f, 0.0f, 1.0f) : glm::vec4(1.0f, 0xF8 / 255.0f, 0.0f, 1.0f);
    t->transform().SetLocalScale(IsMake ? glm::vec3(1.2f, 1.2f, 1.0f) : glm::vec3(1.0f));
}

// The first touch marks TutDone; asking HasKey first spares later touches, and the stream of drag
// events, from marking it again.
void UI_Gameplay::OnPointerDown(const eng::PointerEvent&) {
    if (!SavedKeys::TutDone.HasKey()) SavedKeys::TutDone.Mark();
}

void UI_Gameplay::OnPointerDrag(const eng::PointerEvent&) {
    if (!SavedKeys::TutDone.HasKey()) SavedKeys::TutDone.Mark();
}
