// DialougeSys: the home screen's little scene between the mother and the child. On the first
// launch the player picks the boy or the girl (SelectCharacter on each), then a short story
// is told in speech bubbles, one line per tap; on every later visit of the home screen the
// mother asks for the next chore set, or for a wash when the hygiene meter is empty. It also
// sets the camera and the sun for the home view (the talk, where Ready is) and the room view
// (the whole room from above, to decorate), with the white flash between them.
//
// Timed steps are one-shot delayed calls that are not cancelled; the ones that must not run
// while the mother asks for a wash check IsMomHygieneActive when they come due.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Text.h"
#include "game/cameras/CamProperties.h"
#include "game/utility/MakeSingleton.h"

class UI_Dislouges;

class DialougeSys : public MakeSingleton<DialougeSys> {
public:
    static constexpr float kChooseToStartSeconds = 1.5f;  // the cheer after a choice, then the story
    static constexpr float kMomAwayX = 3.5f;              // her local x once she has walked off
    static constexpr float kMomAskX = 0.994f;             // her local x while she asks

    eng::Ref<UI_Dislouges> mDialogues;
    eng::Ref<eng::Animator> MomAnim;
    eng::Ref<eng::Animator> CharacterAnim;  // the shown child's
    eng::Ref<eng::SceneObject> g_Boy, g_Girl;
    eng::Ref<eng::SceneObject> camP;   // the camera's pivot during chores
    eng::Ref<eng::SceneObject> charP;  // the camera's pivot in the room view
    // The first-launch story's lines, by localisation key; currLine indexes both lists.
    std::vector<std::string> momLinesKeys{"story_mom_start", "story_mom_helper"};
    std::vector<std::string> jamesLinesKeys{"story_child_hello", "story_child_today"};
    int currLine = 0;
    eng::Ref<eng::SceneObject> mom;
    eng::Ref<eng::SceneObject> g_BoyOnUI, g_GirlOnUI;  // the child's picture on the panel
    eng::Ref<eng::SceneObject> boyRoomView;             // the room set
    eng::Ref<eng::SceneObject> roomShop;                // the decorate screen's layer, on in the room view
    // Both views keep the near clip distance in farClip and the far one in nearClip.
    CamProperties thisviewProps;  // the home view
    CamProperties boyRoomProps;   // the room view
    glm::vec4 DefaultCameraColor{0.99f, 0.93f, 0.84f, 1.0f};
    eng::Ref<eng::Light> sun;
    eng::Ref<eng::Camera> MainCamera;
    eng::Ref<eng::SceneObject> g_CharacterSelectScreen;  // the two figures to choose from
    eng::Ref<eng::SceneObject> t_CharacterSelectText;    // its caption
    eng::Ref<eng::SceneObject> g_PointLight;             // the room light, off during the choice
    bool IsGameInitialized = false;
    bool IsIntroInitialized = false;
    int story = 0;
    bool IsMomHygieneActive = false;  // she is asking for a wash: she does not walk off
    bool IsInRoom = false;            // the room view is on (the room button was pressed)

    // Stored: which child was chosen (the boy unless the girl was), whether the choice was
    // made, and whether the first-launch story was told (1).
    static bool IsBoySelected();
    static void IsBoySelected(bool boy);
    static int FTUE();
    static void FTUE(int value);
    static bool IsIntroCharacterSelected();
    static void IsIntroCharacterSelected(bool chosen);

    // Whenever it becomes active the room view is applied; the first Start runs StartGame.
    void OnEnable() override;
    void Start() override;

    void StartGame();
    void InitGame();
    void SetCharacter();
    void ToggleCharacter();
    // The choice of a character, from a tap on it; ignored once a choice is stored.
    void ChooseCharacter(bool isBoy, eng::Animator* tapped);

    void StartMomAnim2();
    void MakeChoreConvo() { StartMomAnim2(); }
    void StartMomAnimHygiene(bool FromBtn);
    void StartMomAnim();
    void StartJamesAnim();
    void TapToCont_();

    void setRoomView();
    void setView();
    void GoToRoom();
    void GoToHome();
    // Design-time capture of the camera and the sun into the two view records.
    void getThisviewProps() { thisviewProps = CaptureView(); }
    void getBoyviewProps() { boyRoomProps = CaptureView(); }

private:
    eng::Routine FirstLaunchStory();
    void EndFirstLaunchStory();
    // The room group, Ready, and the hygiene button when hygiene is on: a second into a request.
    void ShowPlayButtons();
    void MomWalksTo(float x, float seconds);
    void ApplyView(const CamProperties& view);
    void PlaceCamera(const CamProperties& view);  // under charP, with the room's background
    CamProperties CaptureView() const;
    void PlayChild(const char* state);
    void PlayMom(const char* state);
    // The tap-to-continue prompt, 0.1 s from now unless a later line cancels it.
    void PromptSoon();
    void CancelPrompt();

    uint64_t promptTimer_ = 0;
};
