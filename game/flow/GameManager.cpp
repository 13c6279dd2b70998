/*
 * Drives a set of chores from the tap on Ready to the payout, mostly by reacting to events that
 * Awake subscribes to. A start goes from GamePlayEnter through a short wait to entergp, which
 * picks the set, then to SetTask and setCurrentTask, whose holder calls back into
 * InitializedChore. A completion reported by the HUD runs FinishChore, then confetti, then the
 * HUD's jump, which comes back through OnJumpToNext and either loads the next chore or goes home
 * and opens the XP screen. Closing that screen leads to the collection screen, whose events pay
 * the coins and drop the kept set. The steps share choreNo, choreMoney, currTask and savedSet_, so
 * the order in which those change matters more than any single call.
 */
#include "game/flow/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "game/ads/Ad_Manager.h"
#include "game/cameras/camEffect.h"
#include "game/chores/ChoreHost.h"
#include "game/chores/ChoreManager.h"
#include "game/chores/lawn/GrassGen.h"
#include "game/chores/shoe/ShoePolishSystem.h"
#include "game/effects/Sparkle.h"
#include "game/fail/FailManager.h"
#include "game/flow/LevelAnalytics.h"
#include "game/localisation/LocalizationManager.h"
#include "game/progression/HygieneManager.h"
#include "game/progression/XPManager.h"
#include "game/settings/RemoteVariables.h"
#include "game/sound/SoundManager.h"
#include "game/story/DialougeSys.h"
#include "game/popups/PopupManager.h"
#include "game/ui/UIHandler.h"
#include "game/settings/UI_Settings.h"
#include "game/utility/EProz.h"
#include "game/utility/SaturatingAdd.h"
#include "game/utility/Show.h"

namespace {

// Looked up afresh on each call, and null while there is no UI handler or no gameplay HUD, so
// callers test the result.
UI_Gameplay* Hud() {
    UIHandler* ui = UIHandler::_instance.Get();
    return ui ? ui->mGameUI.Get() : nullptr;
}

void ShowHomeDialogue(bool on) {
    if (UIHandler* ui = UIHandler::_instance.Get())
        if (UI_Dislouges* d = ui->mDialogues.Get()) on ? d->Enable() : d->Disabel();
}

}  // namespace

void GameManager::Awake() {
    INSTANCE = this;
    // The design's tier 6 is the top of its scale; ours tops out at high.
    eng::QualityTier& quality = eng::Platform::Get().quality;
    quality.Set(eng::QualityTier::kHigh);
    eng::LogDebug("QUALITY: " + std::to_string(quality.Get()));
    // The scene may have put the wallet on this object already, its counters bound.
    wallet_ = GetComponent<CoinsAndKeys>();
    // Start and the header's coin and key methods dereference wallet_ without a test, so it has to
    // be set here, before anything can ask for an amount.
    if (!wallet_) wallet_ = &sceneObject().AddComponent<CoinsAndKeys>();
    wallet_->CoinsAdded += [this](int coins) { CoinsAdded.Raise(coins); };
    Ad_Manager::Instance();  // adverts start loading now, so the first request finds one
    FailManager& fail = *FailManager::Instance();
    // The lambdas capture nothing and fetch the advert manager when they are called, so they do
    // not depend on this object staying alive.
    fail.ShowReward = [](std::function<void()> reward, std::string placement, std::function<void()> close) {
        Ad_Manager::Instance()->ShowReward(std::move(reward), placement, std::move(close));
    };
    fail.DislayInterstitial = [] { Ad_Manager::Instance()->DislayInterstitial(); };
    ListenToChores();
    ListenToScreens();
    ListenToFailures();
    ListenToHygiene();
}

// Every listener holds a checked reference, so one that outlives this object does nothing.
template <class... Args>
void GameManager::On(eng::Event<Args...>& event, void (GameManager::*handler)(Args...)) {
    const eng::Ref<GameManager> self(this);
    // Args is deduced from both the event and the handler, so the two parameter lists must match
    // exactly: an event of int, float and bool needs a handler taking int, float and bool by
    // value, or the call does not compile.
    event.Add(
        [self, handler](Args... args) {
            if (GameManager* gm = self.Get()) (gm->*handler)(args...);
        },
        this);
}

// What the chores report goes on to the HUD.
void GameManager::ListenToChores() {
    ChoreHost& host = *ChoreHost::Instance();
    // The HUD is looked up when the report arrives, not when this runs, so one that appears after
    // Awake still gets its reports and a missing one just drops them.
    host.SetProgress.Add([](float p) {
        if (UI_Gameplay* hud = Hud()) hud->SetProgress(p);
    }, this);
    host.SetNextButtonEnabled.Add([](bool on) {
        if (UI_Gameplay* hud = Hud()) hud->IsNextButtonEnabled = on;
    }, this);
    // The two numbers are not passed on; the event serves only as the signal for the HUD to
    // refresh its coin details.
    host.SetCoinDetails.Add([](int, int) {
        if (UI_Gameplay* hud = Hud()) hud->SetCoinDetails();
    }, this);
    host.setChoreStatus.Add([](int slot, bool done) {
        if (UI_Gameplay* hud = Hud()) hud->setChoreStatus(slot, done);
    }, this);
    host.SetSockGameMatched.Add([](bool on) {
        if (UI_Gameplay* hud = Hud()) hud->ShowSockGameMatched(on);
    }, this);
    // This report comes to the manager instead of the HUD because GenerateShinesBrush has to limit
    // how often a sparkle appears.
    On(host.GenerateShinesBrush, &GameManager::GenerateShinesBrush);
    host.MakeProgressTextRed.Add([](bool red) {
        if (UI_Gameplay* hud = Hud()) hud->MakeProgressTextRed(red);
    }, this);
}

void GameManager::ListenToScreens() {
    // Here the HUD is the source of the events, so it must already exist when Awake runs: the
    // subscription is made once, and nothing below repeats it.
    if (UI_Gameplay* hud = Hud()) {
        On(hud->ChoreCompleted, &GameManager::OnChoreCompleted);
        On(hud->HygieneTaskCompleted, &GameManager::OnHygieneTaskCompleted);
        On(hud->CoinsPaid, &GameManager::AddMoney);
        On(hud->JumpedToNext, &GameManager::OnJumpToNext);
        On(hud->ExitPressed, &GameManager::ExitChores);
    }
    XPManager& xp = *XPManager::Instance();
    On(xp.NewItemShown, &GameManager::OnlyConfetti);
    On(xp.XPScreenClosed, &GameManager::FinishChoreButton);
    if (UIHandler* ui = UIHandler::_instance.Get())
        if (UI_CollectionScreen* screen = ui->collection.Get()) {
            // The HUD's CoinsPaid goes straight to AddMoney, but this one must also end the kept
            // set, hence the separate handler. Connecting it to AddMoney would leave the set in
            // the store to be paid again on the next Ready.
            On(screen->CoinsPaid, &GameManager::OnSetPaid);
            On(screen->PayoutFinished, &GameManager::CoinsCollected);
        }
}

void GameManager::ListenToFailures() {
    FailManager& fail = *FailManager::Instance();
    On(fail.ChoreFailed, &GameManager::OnChoreFailed);
    fail.MistakeMade.Add([](int) { SoundManager::Instance()->PlaySFX(SFXSounds::wrong); }, this);
    On(fail.RetryChosen, &GameManager::RetryCurrentChore);
    On(fail.GaveUp, &GameManager::ExitChores);
    fail.FailScreenClosed.Add([] { SoundManager::Instance()->EnableAllLoopSound(); }, this);
}

void GameManager::ListenToHygiene() {
    HygieneManager& hygiene = *HygieneManager::Instance();
    On(hygiene.EnterTask, &GameManager::EnterHygieneTask);
    On(hygiene.TaskCompleted, &GameManager::OnlyConfetti);
}

// Books a completed chore: its coins first, then the level and choreNo in FinishChore, then the
// events. Listeners of those events therefore see choreMoney and choreNo with this chore already
// counted.
void GameManager::OnChoreCompleted(int money, float fill, bool skipped) {
    choreMoney = SaturatingAdd(choreMoney, money);
    if (savedSet_) {
        savedSet_->coins.push_back(money);
        savedSet_->Save();  // in the frame FinishChore stores the level: one commit keeps both
    }
    FinishChore(false);
    CompletedAChore.Raise();
    CompletedAChoreFull.Raise(fill);
    if (skipped) SkippedAChore.Raise();
    RemoveAllInteractables.Raise();
}

// Only the coins are counted. FinishChore is not called, so choreNo, the level and a kept set stay
// as they were.
void GameManager::OnHygieneTaskCompleted(int money) {
    choreMoney = SaturatingAdd(choreMoney, money);
    CompletedAHygieneTask.Raise();
    RemoveAllInteractables.Raise();
}

// The HUD's jump to the next chore: an interstitial after every chore but the set's last.
void GameManager::OnJumpToNext() {
    // FinishChore has already counted the chore, so in a set of three choreNo is 1, 2 and 3 here:
    // the first two show an advert and the third does not. The one at the end of a set is left to
    // FinishChoreButton.
    if (choreNo < ChoreManager::Instance()->setSize()) Ad_Manager::Instance()->DislayInterstitial();
    ChoreFinishFromGame();
}

// The chore is lost and the fail screen is up: the chore stops taking touches, nothing
// loops under the screen and the lawn's joystick goes. The sewing chore's own screens would sit
// over it, so it goes now.
void GameManager::OnChoreFailed() {
    ChoreParentAbstract* holder = CurrentChoreParent.Get();
    if (holder && holder->MyChore) {
        holder->MyChore->InputActive = false;
        ShowLawnInput(*holder->MyChore, false);
    }
    // Unloading takes the chore but not its holder: CurrentChoreParent stays set, and that is what
    // RetryCurrentChore starts again from.
    if (holder && holder->CurrentTask == CHORES_TASK::SEW_PATCH) {
        DisableSystemInput();
        DisableAllSystem();
    }
    SoundManager::Instance()->DisableAllLoopSound();
    LevelAnalytics::LogLevelFailed(currTask);
}

// Unloads the chore and has the same holder set it up again. choreNo, choreMoney and the kept set
// are not touched, so a retry costs nothing already earned. The tool flag is set before
// ResetChore, in the same order as setCurrentTask uses before InitializeChore.
void GameManager::RetryCurrentChore() {
    DisableSystemInput();
    DisableAllSystem();
    if (ChoreParentAbstract* holder = CurrentChoreParent.Get()) {
        holder->IsNewToolSelected = XPManager::Instance()->IsSelectedItem(holder->CurrentTask);
        holder->ResetChore();
    }
}

void GameManager::Start() {
    choreNo = 0;
    // Writing the stored amounts back unchanged is done for the setter's side effect, which brings
    // the home panel's counters up to date.
    Coins(Coins());
    Keys(Keys());
}

// The result can still be null when there is no main camera either, so callers check it.
eng::Camera* GameManager::camera() const { return MainCamera ? MainCamera.Get() : eng::Camera::main(); }

// Runs a member step later, and does nothing if this object is gone by then. No handle is kept to
// cancel it with, so a step that must not be queued twice needs its own flag, as enteringSet_ is
// for the two set starts.
void GameManager::After(float seconds, void (GameManager::*step)()) {
    const eng::Ref<GameManager> self(this);
    VelvaneLib::EProz::INSTANCE()->WaitAndCall(seconds, [self, step] {
        if (GameManager* gm = self.Get()) (gm->*step)();
    });
}

void GameManager::GamePlayEnter() {
    // A second tap on Ready during the half second before the set starts would start it twice;
    // so would Ready while a hygiene task is on its way in.
    HygieneManager& hygiene = *HygieneManager::Instance();
    if (enteringSet_ || hygiene.IsEnteringTask()) return;
    DialougeSys& story = *DialougeSys::Instance();
    // With hygiene used up, Ready points the player at the hygiene task instead. enteringSet_ is
    // still false on this way out, so Ready works again as soon as hygiene is above zero.
    if (RemoteVariables::Instance()->IsHygieneEnabled && hygiene.CurrentHygiene() <= 0.0f) {
        Show(hygiene.g_Hand, true);
        story.StartMomAnimHygiene(true);
        return;
    }
    Show(hygiene.g_Hand, false);
    hygiene.IsHygieneTaskActive = false;
    choreMoney = 0;
    if (eng::Camera* cam = camera())
        if (eng::SceneObject* pivot = story.camP.Get()) cam->transform().SetParent(&pivot->transform());
    SoundManager::Instance()->PlaySFX(SFXSounds::button);
    // Raised before the wait begins and lowered first thing in entergp; in between, the debug
    // entry and a hygiene task are refused as well.
    enteringSet_ = true;
    After(kEnterSeconds, &GameManager::entergp);
}

void GameManager::entergp() {
    enteringSet_ = false;
    ChoreManager& chores = *ChoreManager::Instance();
    // This call also restores choreNo and choreMoney when it returns true, so the code below works
    // the same for a continued set and a new one.
    if (!ContinueSavedSet()) {
        // A new set starts at whatever choreNo holds. It is 0 here because Start,
        // GoToHomeScreen(true), ExitChores and EnterHygieneTask put it back.
        chores.CreateSetOfChore();
        KeepNewSet();
    } else if (savedSet_->finished()) {
        ShowHomeDialogue(false);
        GoToHomeScreen(true);  // killed between the third chore and the payout: pay it now
        return;
    }
    if (UI_Gameplay* hud = Hud()) {
        hud->EnableSetNextChoreFlag();
        hud->currChore = choreNo;
    }
    Show(DialougeSys::Instance()->boyRoomView, false);
    currTask = static_cast<CHORES_TASK>(chores.getChoreNo(choreNo));
    StartCurrentTaskOfSet();
    StartedAChoreSet.Raise();
}

bool GameManager::ContinueSavedSet() {
    ChoreManager& chores = *ChoreManager::Instance();
    // An outing never picks up a kept set; for it savedSet_ becomes empty and the caller builds
    // the outing's own list.
    savedSet_ = chores.Outing.empty() ? SavedChoreSet::Load(chores.ChoreOrder) : std::nullopt;
    if (!savedSet_) return false;
    chores.ContinueSetOfChore(savedSet_->kinds, savedSet_->done());
    // The number of chores done doubles as the zero-based index of the next one: with one done,
    // choreNo is 1, the second chore, which the log shows as chore 2.
    choreNo = savedSet_->done();
    choreMoney = savedSet_->money();
    eng::LogDebug(savedSet_->finished() ? "paying the kept chore set's " + std::to_string(choreMoney) + " coins"
                                        : "continuing the kept chore set at chore " + std::to_string(choreNo + 1));
    return true;
}

void GameManager::KeepNewSet() {
    ChoreManager& chores = *ChoreManager::Instance();
    // Cleared before the test, so that an outing's coins are not appended to a set kept earlier.
    // With savedSet_ empty, OnChoreCompleted saves nothing.
    savedSet_.reset();
    if (!chores.Outing.empty() || chores.setSize() == 0) return;
    savedSet_.emplace();
    for (int kind : chores.myChoreList) savedSet_->kinds.push_back(static_cast<CHORES_TASK>(kind));
    savedSet_->Save();
}

void GameManager::ForgetSavedSet() {
    if (!savedSet_) return;  // an outing or a hygiene task leaves a kept set alone
    // Both copies must go: the one in memory, or a later completion would save it again, and the
    // one in the store, or the next Ready would continue it.
    savedSet_.reset();
    SavedChoreSet::Clear();
}

// The collection screen pays the set: the wallet and the end of the kept set in one frame.
void GameManager::OnSetPaid(int coins) {
    AddMoney(coins);
    ForgetSavedSet();
}

// Shared by both entries once currTask is chosen: holder, chore, fade, character, HUD.
void GameManager::StartCurrentTaskOfSet() {
    // SetTask has to come first, because setCurrentTask loads through the CurrentChoreParent it
    // chooses.
    SetTask(currTask);
    setCurrentTask();
    if (UIHandler* ui = UIHandler::_instance.Get())
        if (UI_panelEffect* fade = ui->mPanel.Get()) fade->FadeIn();
    // glm takes w first, so this is the identity: the character rig starts with no turn left over
    // from before.
    if (eng::SceneObject* rig = ChoreManager::Instance()->charP.Get()) rig->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (UI_Gameplay* hud = Hud()) {
        hud->currChore = choreNo;
        hud->Enable();
    }
    ShowHomeDialogue(false);
}

// Starts a set at a chosen chore, without the hygiene check of GamePlayEnter. It shares
// enteringSet_ with that method, so the two cannot both be waiting to start.
void GameManager::GamePlayEnterThroughDebug(CHORES_TASK taskCH) {
    if (enteringSet_) return;
    HygieneManager::Instance()->IsHygieneTaskActive = false;
    choreMoney = 0;
    debugChore = taskCH;
    if (eng::Camera* cam = camera())
        if (eng::SceneObject* pivot = DialougeSys::Instance()->camP.Get()) cam->transform().SetParent(&pivot->transform());
    SoundManager::Instance()->PlaySFX(SFXSounds::button);
    enteringSet_ = true;
    After(kEnterSeconds, &GameManager::entergpThroughDebug);
}

void GameManager::entergpThroughDebug() {
    enteringSet_ = false;
    ChoreManager& chores = *ChoreManager::Instance();
    // The first place where the kind occurs in ChoreOrder, or 0 when it does not occur. Either way
    // the chore played first is debugChore itself, as currTask is set from it below.
    int position = 0;
    for (size_t i = 0; i < chores.ChoreOrder.size(); ++i)
        if (chores.ChoreOrder[i] == debugChore) {
            position = static_cast<int>(i);
            break;
        }
    if (UI_Gameplay* hud = Hud()) {
        hud->EnableSetNextChoreFlag();
        hud->currChore = choreNo;
    }
    chores.CreateSetOfChoreForDebug(position);
    KeepNewSet();
    Show(DialougeSys::Instance()->boyRoomView, false);
    currTask = debugChore;
    StartCurrentTaskOfSet();
}

void GameManager::EnterHygieneTask(CHORES_TASK kind) {
    HygieneManager& hygiene = *HygieneManager::Instance();
    const ChoreParentAbstract* playing = CurrentChoreParent.Get();
    // A chore that is loaded but no longer takes input does not block the task; setCurrentTask
    // unloads it.
    if (enteringSet_ || (playing && playing->MyChore && playing->MyChore->InputActive)) {
        hygiene.IsHygieneTaskActive = false;  // a set got there first
        return;
    }
    if (eng::Camera* cam = camera())
        if (eng::SceneObject* pivot = DialougeSys::Instance()->camP.Get()) cam->transform().SetParent(&pivot->transform());
    Show(DialougeSys::Instance()->boyRoomView, false);
    if (UI_Gameplay* hud = Hud()) hud->EnableSetNextChoreFlag();
    choreNo = 0;
    currTask = kind;
    // InitializedChore reads and clears this flag during the call below. Clearing it again
    // afterwards covers a kind without a holder, where InitializedChore does not run and the flag
    // would otherwise mark the next chore as a hygiene task.
    startingHygieneTask_ = true;  // the holder loads and starts the chore at once
    StartCurrentTaskOfSet();
    startingHygieneTask_ = false;
}

void GameManager::SetTask(CHORES_TASK task) {
    currTask = task;
    // A kind outside the list gives a null holder, and so does a negative one, which turns into a
    // huge size_t and fails the range test. The HUD is then handed the null holder too.
    const size_t index = static_cast<size_t>(task);
    CurrentChoreParent = index < ChoreSystemParents.size() ? ChoreSystemParents[index] : nullptr;
    if (ChoreParentAbstract* holder = CurrentChoreParent.Get()) holder->CurrentTask = task;
    if (UI_Gameplay* hud = Hud()) hud->CurrentChoreParent = CurrentChoreParent;
}

void GameManager::setCurrentTask() {
    // Whatever was loaded is unloaded before the new holder starts, so two chores do not run side
    // by side.
    DisableAllSystem();
    FailManager::Instance()->IsFailChecking = false;
    if (eng::Light* sun = DialougeSys::Instance()->sun.Get()) sun->sceneObject().SetActive(true);
    // A sparkle gap still running from the previous chore must not hold back this chore's first
    // sparkle.
    CanGenerateShine = true;
    if (ChoreParentAbstract* holder = CurrentChoreParent.Get()) {
        holder->IsNewToolSelected = XPManager::Instance()->IsSelectedItem(currTask);
        const eng::Ref<GameManager> self(this);
        holder->InitializeChore([self] {
            if (GameManager* gm = self.Get()) gm->InitializedChore();
        });
    } else {
        eng::Log("no holder for chore " + std::string(ChoreTaskName(currTask)));
    }
}

// The shared start, with the flow's own steps: the hygiene flag (kept by a hygiene task), the
// wrong-zone gauge, the loop sounds and the HUD's completion guard before StartGame, the
// failure watch after it.
void GameManager::InitializedChore() {
    // Copied and cleared before the early return, so a holder without a chore cannot leave the
    // flag set for a later start.
    const bool hygieneTask = startingHygieneTask_;
    startingHygieneTask_ = false;
    ChoreParentAbstract* holder = CurrentChoreParent.Get();
    if (!holder || !holder->MyChore) return;
    if (!hygieneTask) HygieneManager::Instance()->IsHygieneTaskActive = false;
    FailManager& fail = *FailManager::Instance();
    holder->StartLoadedChore(
        /*retry=*/false,
        [&fail] {
            fail.CurrentWrongZonePercent(0.0f);
            SoundManager::Instance()->EnableAllLoopSound();
            if (UI_Gameplay* hud = Hud()) hud->EnableSetNextChoreFlag();
        },
        [&fail] { fail.InitializeFailCheck(); });
}

// Called with false when a chore is completed and with true from GoToHomeScreen on the way to the
// payout. With true it counts nothing and plays no confetti, but still stores the level, places
// the camera and writes the log. It reads the loaded chore, so it must run before that is
// unloaded.
void GameManager::FinishChore(bool choresDone) {
    eng::LogDebug(std::string("Finish CHores called ") + (choresDone ? "true" : "false"));
    SoundManager::Instance()->playSound(0, false, 0.5f);
    // The chores' camera moves are switched off before the end position is set below, so that they
    // do not compete with it.
    for (const auto& holder : ChoreSystemParents)
        if (holder && holder->MyChore)
            for (const auto& move : holder->MyChore->camMoves)
                if (camEffect* m = move.Get()) m->SetEnabled(false);

    ChoreParentAbstract* holder = CurrentChoreParent.Get();
    ChoreAbstractClass* current = holder ? holder->MyChore.Get() : nullptr;
    eng::Camera* cam = camera();
    // The zoom used when there is no loaded chore or no camera to take sizes from. Otherwise the
    // position jumps at once and only the size is animated.
    float from = 5.0f, to = 1.0f;
    if (current && cam) {
        from = cam->orthographicSize;
        to = current->MyCamAndLightProperties.camOrthSize;
        cam->transform().SetPosition(current->MyCamAndLightProperties.camPos);
    }
    if (current) current->SetEndCam();

    ChoreManager& chores = *ChoreManager::Instance();
    eng::LogDebug("LEVEL_" + std::to_string(chores.levelNo));
    // Read before the count goes up, since the log wants both: a completion at level 5 reports 6
    // and 5, the way home 5 and 5.
    const int levelBefore = chores.levelNo;
    if (!choresDone) {
        ++choreNo;
        levelNo = SaturatingAdd(levelNo, 1);
        chores.levelNo = SaturatingAdd(chores.levelNo, 1);
        ShowRateOnce(chores.levelNo);  // a completion, not the way home, may ask: never at level 0
    }
    SavedKeys::CurrLevel.Set(chores.levelNo);
    // The finished chore must not react to touches while the zoom and the confetti run.
    DisableSystemInput();

    // The jump this completion armed, so that only its own confetti moves on.
    UI_Gameplay* hud = Hud();
    const int jump = hud ? hud->ArmedJump() : 0;
    const eng::Ref<GameManager> self(this);
    const eng::Ref<eng::Camera> camRef(cam);
    // The zoom waits 0.5 s and takes 0.2 s; the confetti then holds for 2.0 s, so the jump comes
    // 2.7 s after the completion. Manager and camera are held as checked references because either
    // may be gone by then.
    world().tweens.To(from, to, 0.2f, [camRef](float size) {
                   if (eng::Camera* c = camRef.Get()) c->orthographicSize = size;
               })
        .SetDelay(0.5f)
        .OnComplete([self, choresDone, jump] {
            GameManager* gm = self.Get();
            if (!gm || choresDone) return;
            gm->playShines();
            gm->ConfettiThenJump(jump);
        });

    const ChoreParentAbstract* played = CurrentChoreParent.Get();
    LevelAnalytics::LogLevelComplete(chores.levelNo, levelBefore, played ? played->CurrentTask : currTask);
}

void GameManager::ShowRateOnce(int level) {
    // Passes at multiples of kRateEveryLevels, so at levels 3, 6 and 9 but not 4. The flag is set
    // once the prompt has been shown, whether or not the player accepts, so it is not shown again.
    if (UI_Settings::IsRateOpened() || level % kRateEveryLevels != 0) return;
    LocalizationManager& texts = *LocalizationManager::Instance();
    const eng::Ref<GameManager> self(this);
    PopupManager::Instance()->ShowPopup(texts.GetText("rate_title"), texts.GetText("rate_message"), [self] {
        if (GameManager* gm = self.Get()) gm->OpenRateUrl();
    });
    UI_Settings::IsRateOpened(true);
}

void GameManager::ShowConfetti() {
    if (eng::ParticleSystem* c = confetti.Get()) {
        // DisableAllSystem switches the confetti object off, so it has to be made active again
        // before it can play.
        c->sceneObject().SetActive(true);
        c->Play();
    }
    SoundManager::Instance()->PlaySFX(SFXSounds::confette);
}

void GameManager::confettiX(bool /*choresDone*/) {
    const UI_Gameplay* hud = Hud();
    // The caller passes no jump number, so the one armed at this moment is used, or 0 without a
    // HUD.
    ConfettiThenJump(hud ? hud->ArmedJump() : 0);
}

void GameManager::ConfettiThenJump(int jump) {
    ShowConfetti();
    // The polished pair is shown all clean with its confetti.
    if (currTask == CHORES_TASK::SHOE_POLISH)
        if (ChoreParentAbstract* holder = CurrentChoreParent.Get())
            if (auto* shoes = dynamic_cast<ShoePolishSystem*>(holder->MyChore.Get())) shoes->SetCleanBoth();
    // The callback needs only the HUD and the number. The HUD is given the number so that it can
    // tell this completion's jump from a later one's.
    VelvaneLib::EProz::INSTANCE()->WaitAndCall(kConfettiToNextSeconds, [jump] {
        if (UI_Gameplay* h = Hud()) h->JumpAfterCompletion(jump);
    });
}

void GameManager::ChoreFinishFromGame() {
    SoundManager::Instance()->playSound(0, false, 0.5f);
    // choreNo already counts the finished chore: in a set of three, 1 and 2 load the next chore
    // and 3 ends the set.
    if (choreNo < ChoreManager::Instance()->setSize()) {
        ChoreNext();
        return;
    }
    const eng::Ref<GameManager> self(this);
    // The rest of this method runs first, so the room is already showing when the character cheers
    // at 0.5 s. The XP screen follows 1.5 s later, 2 s after the set ended.
    VelvaneLib::EProz::INSTANCE()->WaitAndCall(0.5f, [self] {
        if (eng::Animator* anim = DialougeSys::Instance()->CharacterAnim.Get()) anim->CrossFade("CHORES_DONE", 0.1f);
        SoundManager::Instance()->PlaySFX(SFXSounds::yay);
        VelvaneLib::EProz::INSTANCE()->WaitAndCall(1.5f, [self] {
            GameManager* gm = self.Get();
            if (!gm) return;
            gm->OpenXPScreen(XPManager::Instance()->GainForLevel());
            gm->FinishedAChoreSet.Raise();
        });
    });
    if (RemoteVariables::Instance()->IsHygieneEnabled) {
        HygieneManager& hygiene = *HygieneManager::Instance();
        // This is the value GamePlayEnter tests on the next Ready, so finishing sets is what
        // eventually calls for a hygiene task.
        hygiene.CurrentHygiene(hygiene.CurrentHygiene() - HygieneManager::kPerSet);
    }
    if (UI_Gameplay* hud = Hud()) hud->Disable();
    GoToHomeScreen(false);
}

// Moves on inside a running set. The HUD is already up, so the fade and the HUD's Enable in
// StartCurrentTaskOfSet are not repeated.
void GameManager::ChoreNext() {
    if (UI_Gameplay* hud = Hud()) {
        hud->SetProgress(0.0f);
        hud->currChore = choreNo;
    }
    if (UIHandler* ui = UIHandler::_instance.Get()) ui->clearButtoms();
    SetTask(static_cast<CHORES_TASK>(ChoreManager::Instance()->getChoreNo(choreNo)));
    SoundManager::Instance()->playSound(0, false, 0.5f);
    setCurrentTask();
}

void GameManager::OpenXPScreen(float gain) {
    // Set before the screen opens, because FinishChoreButton ignores a close that arrives while
    // this is false.
    setAwaitingHome_ = true;
    XPManager::Instance()->OpenXPScreen(gain);
}

void GameManager::FinishChoreButton(bool isAdWatched) {
    if (!setAwaitingHome_) return;  // this set already went home (and was paid)
    setAwaitingHome_ = false;
    Show(g_FinishChoresScreen, false);
    SoundManager::Instance()->PlaySFX(SFXSounds::button);
    // A player who has just watched an advert on the XP screen is spared the interstitial.
    if (!isAdWatched) Ad_Manager::Instance()->DislayInterstitial();
    GoToHomeScreen(true);
}

// A set played to its end comes here twice: with false after the last chore, to show the room
// behind the XP screen, and with true after that screen, to close the set and open the payout. A
// kept set that was already finished comes only with true.
void GameManager::GoToHomeScreen(bool EnableCollectScreen) {
    DialougeSys& story = *DialougeSys::Instance();
    if (EnableCollectScreen) {
        // Must come before DisableAllSystem below, which unloads the chore whose camera settings
        // FinishChore reads.
        FinishChore(true);
        choreNo = 0;
        if (eng::SceneObject* mom = story.mom.Get())
            eng::LocalMoveTo(mom->transform(), {0.994f, -0.162f, 1.411f}, 0.3f).SetDelay(0.1f).SetEase(eng::Ease::OutBack);
    }
    if (UI_Gameplay* hud = Hud()) hud->Disable();
    eng::LogDebug("Home Screen");
    Show(story.boyRoomView, true);
    DisableAllSystem();
    story.setView();
    if (EnableCollectScreen)
        if (UIHandler* ui = UIHandler::_instance.Get())
            if (UI_CollectionScreen* screen = ui->collection.Get()) {
                // Handed over before Enable, so the screen has the amount when it opens.
                // choreMoney itself is not cleared here; the next start of a set resets or
                // restores it.
                screen->choreMoney = choreMoney;
                screen->Enable();
            }
}

void GameManager::CoinsCollected() {
    UIHandler* ui = UIHandler::_instance.Get();
    if (ui)
        if (UI_CollectionScreen* screen = ui->collection.Get()) screen->Disable();
    ShowHomeDialogue(true);
    DialougeSys::Instance()->StartMomAnim2();
    VelvaneLib::EProz::INSTANCE()->WaitAndCall(0.5f, [] { XPManager::Instance()->SetHomeScreenBar(true); });
}

// The set's coins so far are not paid; the chores completed keep their levels.
void GameManager::ExitChores() {
    // Serves both the HUD's exit and giving up on the fail screen. Without this the next Ready
    // would continue the abandoned set.
    ForgetSavedSet();
    DisableSystemInput();
    DisableAllSystem();
    choreNo = 0;
    if (UI_Gameplay* hud = Hud()) hud->Disable();
    DialougeSys& story = *DialougeSys::Instance();
    if (eng::SceneObject* mom = story.mom.Get()) mom->transform().SetLocalPosition({1.0f, -0.203f, 1.33f});
    Show(story.boyRoomView, true);
    DisableAllSystem();
    story.setView();
    ShowHomeDialogue(true);
    story.StartMomAnim2();
}

// Covers all holders rather than the current one, so it also holds when CurrentChoreParent is null
// or has just changed.
void GameManager::DisableSystemInput() {
    for (const auto& holder : ChoreSystemParents)
        if (holder && holder->MyChore) holder->MyChore->InputActive = false;
}

// The clean slate that starting, retrying and leaving a chore rely on. It may be called
// repeatedly, since holders without a loaded chore are passed over.
void GameManager::DisableAllSystem() {
    if (eng::ParticleSystem* c = confetti.Get()) c->sceneObject().SetActive(false);
    for (const auto& holder : ChoreSystemParents)
        if (holder && holder->MyChore) holder->UnloadChore();
    FailManager::Instance()->IsFailChecking = false;
    SoundManager::Instance()->DisableAllLoopSound();
}

void GameManager::GenerateShinesBrush(glm::vec3 posiiton, eng::Transform* Parent, float scale) {
    // Lets one sparkle through, then drops requests until the gap is over: with strokes at 0, 0.4
    // and 1.2 s, the first and last sparkle. A sparkle lives 2.5 s against a gap of 1 s, so up to
    // three can overlap under a steady brush.
    if (!CanGenerateShine) return;
    CanGenerateShine = false;
    After(kShineGapSeconds, &GameManager::EnableShowShine);
    PlaySparkle(ShinesTemplate, posiiton, Parent, scale, kShineSeconds);
}

void GameManager::playShines() {
    ChoreParentAbstract* holder = CurrentChoreParent.Get();
    ChoreAbstractClass* c = holder ? holder->MyChore.Get() : nullptr;
    if (!c) return;
    // Plays only if the chore's shinesNew really is a particle system; null or another type is
    // passed over.
    if (auto* p = dynamic_cast<eng::ParticleSystem*>(c->shinesNew.Get())) p->Play();
}

// Confetti without a jump, for a new item or a finished hygiene task, where no next chore is
// waiting.
void GameManager::OnlyConfetti() { ShowConfetti(); }

void GameManager::OpenRateUrl() { eng::Platform::Get().urls->OpenUrl(kRateUrl); }

void GameManager::setNetworkConsentsAdverts(bool consent) { Ad_Manager::Instance()->SetConsent(consent); }
