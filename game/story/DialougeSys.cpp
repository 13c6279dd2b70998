#include "game/story/DialougeSys.h"

#include "engine/core/Log.h"
#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "game/SavedKeys.h"
#include "game/cameras/CameraSetter.h"
#include "game/costumes/CostumeManager.h"
#include "game/localisation/LocalizationManager.h"
#include "game/progression/HygieneManager.h"
#include "game/settings/RemoteVariables.h"
#include "game/sound/SoundManager.h"
#include "game/ui/UIHandler.h"
#include "game/ui/UI_Dislouges.h"
#include "game/utility/EProz.h"
#include "game/utility/Show.h"

namespace {

void After(float seconds, std::function<void()> step) { VelvaneLib::EProz::INSTANCE()->WaitAndCall(seconds, std::move(step)); }

UI_panelEffect* FadePanel() {
    UIHandler* ui = UIHandler::_instance.Get();
    return ui ? ui->mPanel.Get() : nullptr;
}

bool HygieneEnabled() { return RemoteVariables::Instance()->IsHygieneEnabled; }

std::string LineOf(const std::vector<std::string>& keys, int index) {
    if (index < 0 || static_cast<size_t>(index) >= keys.size()) return {};
    return LocalizationManager::Instance()->GetText(keys[static_cast<size_t>(index)]);
}

}  // namespace

bool DialougeSys::IsBoySelected() { return SavedKeys::IsBoySelected.Get(); }
void DialougeSys::IsBoySelected(bool boy) { SavedKeys::IsBoySelected.Set(boy); }
int DialougeSys::FTUE() { return SavedKeys::Ftue.Get(); }
void DialougeSys::FTUE(int value) { SavedKeys::Ftue.Set(value); }
bool DialougeSys::IsIntroCharacterSelected() { return SavedKeys::IsIntroCharacterSelected.Get(); }
void DialougeSys::IsIntroCharacterSelected(bool chosen) { SavedKeys::IsIntroCharacterSelected.Set(chosen); }

void DialougeSys::OnEnable() { setView(); }

// The scene hands its objects over after this component is made, so the first view and the
// start wait for Start.
void DialougeSys::Start() {
    setView();
    StartGame();
}

void DialougeSys::StartGame() {
    if (IsIntroInitialized) return;
    if (IsIntroCharacterSelected()) {
        InitGame();
        return;
    }
    IsIntroInitialized = true;  // the choice screen is up; a second StartGame leaves it be
    if (UI_Dislouges* panel = mDialogues.Get()) panel->Disabel();
    Show(g_Boy, false);
    Show(g_Girl, false);
    Show(g_PointLight, false);
    Show(mom, false);
    Show(g_CharacterSelectScreen, true);
    Show(t_CharacterSelectText, true);
}

void DialougeSys::ChooseCharacter(bool isBoy, eng::Animator* tapped) {
    // The choice is stored at the first tap: a tap on the other child during the cheer, or
    // the second tap of a double tap, changes nothing and starts nothing.
    if (IsIntroCharacterSelected()) return;
    IsBoySelected(isBoy);
    SoundManager::Instance()->PlaySFX(SFXSounds::yay);
    if (tapped) tapped->CrossFade("CHORES_DONE", 0.1f);
    IsIntroCharacterSelected(true);
    world().prefs().Commit();
    const eng::Ref<DialougeSys> self(this);
    After(kChooseToStartSeconds, [self] {
        if (self) self->InitGame();
    });
}

void DialougeSys::InitGame() {
    IsIntroInitialized = true;
    Show(g_PointLight, true);
    Show(g_CharacterSelectScreen, false);
    Show(t_CharacterSelectText, false);
    Show(mom, true);
    SetCharacter();
    if (IsGameInitialized) return;
    IsGameInitialized = true;
    if (UI_panelEffect* fade = FadePanel()) fade->FadeOut();
    if (FTUE() != 0)
        StartMomAnim2();
    else
        StartRoutine(FirstLaunchStory());
}

void DialougeSys::SetCharacter() {
    const bool boy = IsBoySelected();
    Show(g_Boy, boy);
    Show(g_Girl, !boy);
    Show(g_BoyOnUI, boy);
    Show(g_GirlOnUI, !boy);
    eng::SceneObject* shown = (boy ? g_Boy : g_Girl).Get();
    if (shown) CharacterAnim = shown->GetComponent<eng::Animator>();
    PlayChild("IDLE");
    CostumeManager::Instance()->CheckForUnlocks();  // dressed in what that child wears
}

void DialougeSys::ToggleCharacter() {
    IsBoySelected(!IsBoySelected());
    SetCharacter();
}

void DialougeSys::PlayChild(const char* state) {
    if (eng::Animator* a = CharacterAnim.Get()) a->CrossFade(state, 0.1f);
}

void DialougeSys::PlayMom(const char* state) {
    if (eng::Animator* a = MomAnim.Get()) a->CrossFade(state, 0.1f);
}

void DialougeSys::MomWalksTo(float x, float seconds) {
    eng::SceneObject* m = mom.Get();
    if (!m) return;
    glm::vec3 to = m->transform().localPosition();
    to.x = x;
    eng::LocalMoveTo(m->transform(), to, seconds);
}

void DialougeSys::PromptSoon() {
    CancelPrompt();
    const eng::Ref<DialougeSys> self(this);
    promptTimer_ = world().tweens.To(0.0f, 1.0f, 0.1f, nullptr)
                       .OnComplete([self] {
                           if (self) self->TapToCont_();
                       })
                       .SetTarget(Id())
                       .Id();
}

void DialougeSys::CancelPrompt() {
    world().tweens.KillTarget(Id());
    promptTimer_ = 0;
}

void DialougeSys::TapToCont_() {
    if (UI_Dislouges* panel = mDialogues.Get()) panel->TapToCont(true);
}

// The story tells one line per tap: the child's first, then, after a tap, the mother's, and
// the second tap ends it with the home screen ready to play.
eng::Routine DialougeSys::FirstLaunchStory() {
    if (UI_Dislouges* panel = mDialogues.Get()) {
        panel->Enable();
        Show(panel->g_UpgradeRoomTop, false);
        panel->ShowSettings(false);
        panel->ShowTopBar(false);
    }
    StartJamesAnim();
    story += 2;
    for (;;) {
        co_await eng::NextFrame{};
        if (story >= 5) break;
        if (!world().input.pointerDown()) continue;
        if (story == 4) break;
        StartMomAnim();
    }
    EndFirstLaunchStory();
}

void DialougeSys::EndFirstLaunchStory() {
    UI_Dislouges* panel = mDialogues.Get();
    if (panel) panel->MomDone();
    MomWalksTo(kMomAwayX, 0.7f);
    CancelPrompt();
    if (panel) {
        panel->ShowTopBar(true);
        panel->ShowReady(true);
        panel->ShowHygieneButton(HygieneEnabled());
        panel->TapToCont(false);
        Show(panel->g_UpgradeRoomTop, true);
        panel->ShowSettings(true);
    }
    FTUE(1);
    world().prefs().Commit();  // told once, even if the game is closed straight away
}

void DialougeSys::StartJamesAnim() {
    CancelPrompt();
    PlayMom("IDLE");
    PlayChild("TALK");
    PromptSoon();
    if (UI_Dislouges* panel = mDialogues.Get()) {
        panel->MomDone();
        panel->JamesSpeaks(LineOf(jamesLinesKeys, currLine));
    }
    currLine += 1;
    story += 1;
}

void DialougeSys::StartMomAnim() {
    CancelPrompt();
    if (UI_Dislouges* panel = mDialogues.Get()) panel->TapToCont(false);
    PlayMom("ASKS");
    PlayChild("IDLE");
    PromptSoon();
    if (UI_Dislouges* panel = mDialogues.Get()) {
        panel->JamesDone();
        panel->MomSpeaks(LineOf(momLinesKeys, currLine), false);
    }
    story += 1;
}

void DialougeSys::StartMomAnim2() {
    if (HygieneEnabled() && HygieneManager::Instance()->CurrentHygiene() <= 0.0f) {
        StartMomAnimHygiene(false);
        return;
    }
    UI_Dislouges* panel = mDialogues.Get();
    if (panel) {
        Show(panel->g_UpgradeRoomTop, false);
        panel->ShowTopBar(true);
    }
    if (!IsMomHygieneActive) {
        MomWalksTo(kMomAskX, 0.3f);
        PlayMom("ASKS");
    }
    PlayChild("IDLE");
    if (panel) {
        panel->ShowReady(false);
        panel->ShowHygieneButton(false);
        panel->Enable();
        panel->JamesDone();
        panel->MomSpeaks(LocalizationManager::Instance()->GetText("mom_message_ready"), false);
    }
    const eng::Ref<DialougeSys> self(this);
    After(1.0f, [self] {
        if (self) self->ShowPlayButtons();
    });
    After(3.0f, [self] {
        if (!self || self->IsMomHygieneActive) return;
        if (UI_Dislouges* p = self->mDialogues.Get()) p->MomDone();
        self->PlayChild("READY_CHORES");
        After(1.5f, [self] {
            if (self && !self->IsMomHygieneActive) self->MomWalksTo(kMomAwayX, 0.3f);
        });
    });
}

void DialougeSys::StartMomAnimHygiene(bool FromBtn) {
    IsMomHygieneActive = true;
    if (eng::SceneObject* m = mom.Get()) world().tweens.KillTarget(m->Id());  // she stays where she is
    PlayChild("IDLE");
    UI_Dislouges* panel = mDialogues.Get();
    if (!FromBtn && panel) {
        Show(panel->g_UpgradeRoomTop, false);
        panel->ShowTopBar(true);
        panel->ShowReady(false);
        panel->ShowHygieneButton(false);
        panel->Enable();
        panel->JamesDone();
    }
    if (panel) panel->MomSpeaks(LocalizationManager::Instance()->GetText("mom_message_hygiene"), FromBtn);
    const eng::Ref<DialougeSys> self(this);
    if (!FromBtn)
        After(1.0f, [self] {
            if (self) self->ShowPlayButtons();
        });
    After(3.0f, [self] {
        if (!self || !self->IsInRoom) Show(HygieneManager::Instance()->g_Hand, true);  // not over the room view
        After(1.5f, [self] {
            if (self) self->IsMomHygieneActive = false;
        });
    });
}

void DialougeSys::ShowPlayButtons() {
    UI_Dislouges* p = mDialogues.Get();
    if (!p || IsInRoom) return;  // the room view has no Ready: it comes back with the home view
    Show(p->g_UpgradeRoomTop, true);
    p->ShowReady(true);
    p->ShowHygieneButton(HygieneEnabled());
}

// Views. The records keep the near clip distance in farClip and the far one in nearClip.
void DialougeSys::ApplyView(const CamProperties& view) {
    if (eng::Camera* cam = MainCamera.Get()) {
        cam->SetEnabled(true);  // a chore whose record is not in effect leaves it off
        eng::Transform& t = cam->transform();
        t.SetLocalEulerAngles(view.camEulers);
        t.SetPosition(view.camPos);
        cam->fieldOfView = view.camFOV;
        cam->nearClipPlane = view.farClip;
        cam->farClipPlane = view.nearClip;
        cam->orthographic = !view.isPersp;
    }
    if (eng::Light* light = sun.Get()) {
        light->sceneObject().SetActive(true);
        light->SetEnabled(true);
        light->transform().SetLocalEulerAngles(view.dirEuler);
        light->intensity = view.lightIntensity;
    }
}

CamProperties DialougeSys::CaptureView() const {
    CamProperties view;
    view.IsInEffect = true;
    view.tsk = CHORES_TASK::NONE;
    if (const eng::Camera* cam = MainCamera.Get()) {
        view.camPos = cam->transform().position();
        view.camEulers = cam->transform().localEulerAngles();
        view.camFOV = cam->fieldOfView;
        view.farClip = cam->nearClipPlane;
        view.nearClip = cam->farClipPlane;
        view.camOrthSize = cam->orthographicSize;
        view.isPersp = !cam->orthographic;
        view.CameraColor = cam->backgroundColor;
    }
    if (const eng::Light* light = sun.Get()) {
        view.dirEuler = light->transform().localEulerAngles();
        view.lightIntensity = light->intensity;
    }
    return view;
}

void DialougeSys::setRoomView() { PlaceCamera(boyRoomProps); }

// The home view, also when the flow brings the game home: the room view is left behind.
void DialougeSys::setView() {
    IsInRoom = false;
    Show(roomShop, false);
    if (UI_Dislouges* p = mDialogues.Get()) {  // the room button back in place of the way home
        if (eng::Button* b = p->RoomBtn.Get()) b->sceneObject().SetActive(true);
        if (eng::Button* b = p->HomeBtn.Get()) b->sceneObject().SetActive(false);
    }
    PlaceCamera(thisviewProps);
}

void DialougeSys::PlaceCamera(const CamProperties& view) {
    eng::Camera* cam = MainCamera.Get();
    eng::SceneObject* pivot = charP.Get();
    if (!cam || !pivot) return;
    cam->transform().SetParent(&pivot->transform(), true);
    ApplyView(view);
    cam->backgroundColor = DefaultCameraColor;
}

// The room view looks over the whole room from above, with the decorate screen's layer on;
// the home view is the talk between the mother and the child, with Ready.
void DialougeSys::GoToRoom() {
    if (IsInRoom) return;
    IsInRoom = true;
    if (UI_panelEffect* fade = FadePanel()) fade->FadeIn();
    const eng::Ref<DialougeSys> self(this);
    After(0.2f, [self] {
        if (!self || !self->IsInRoom) return;
        // The view has changed under the flash: its buttons take taps while it fades, so the
        // way back answers at once.
        if (UI_panelEffect* fade = FadePanel()) {
            fade->FadeOut();
            fade->ReleaseTouches();
        }
        Show(self->boyRoomView, true);
        // The room alone: the talk and the meter with its hint wait for the home view.
        HygieneManager& hygiene = *HygieneManager::Instance();
        Show(hygiene.g_HygieneUIObject, false);
        Show(hygiene.g_Hand, false);
        if (UI_Dislouges* p = self->mDialogues.Get()) {
            p->ShowReady(false);
            p->ShowHygieneButton(false);
            p->MomDone();
            p->JamesDone();
            p->ShowRoomButtons(true);
        }
        self->setRoomView();
        Show(self->roomShop, true);
    });
}

void DialougeSys::GoToHome() {
    if (!IsInRoom) return;
    IsInRoom = false;
    if (UI_panelEffect* fade = FadePanel()) fade->FadeIn();
    Show(roomShop, false);
    const eng::Ref<DialougeSys> self(this);
    After(0.2f, [self] {
        if (!self || self->IsInRoom) return;
        if (UI_panelEffect* fade = FadePanel()) {
            fade->FadeOut();
            fade->ReleaseTouches();
        }
        HygieneManager::Instance()->EnableHygiene();
        if (UI_Dislouges* p = self->mDialogues.Get()) {
            p->ShowReady(true);
            p->ShowHygieneButton(HygieneEnabled());
            p->ShowRoomButtons(false);
        }
        self->setView();
    });
}
