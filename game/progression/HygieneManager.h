// HygieneManager: the player's hygiene, 0..1, stored as "CurrentHygiene" and shown as a meter
// with its percentage on the home panel. A finished chore set costs kPerSet; at 0 the mother
// hands out no chores until a hygiene task has been done. A hygiene task is one chore of
// HygieneTasks (they take turns, "CurrentHygieneIndex") played outside any set; it gives
// kPerSet back, and while the meter is still below full its result screen offers the rest
// for a rewarded video.
//
// The home panel's hygiene button calls StartHygieneTask; half a second later the manager
// asks the flow to play the task (EnterTask, which the flow answers by loading the chore).
// The HUD completes the task and calls CompleteTask.
//
// With the remote setting IsHygieneEnabled off the widget is hidden; the flow then neither
// lowers the meter nor blocks play.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/CHORES_TASK.h"
#include "game/utility/MakeSingleton.h"

class HygieneManager : public MakeSingleton<HygieneManager> {
public:
    static constexpr float kPerSet = 0.35f;  // a finished set costs this; a hygiene task gives it back
    static constexpr float kEnterSeconds = 0.5f;
    static constexpr float kMeterSeconds = 1.0f;
    static constexpr float kVideoFillSeconds = 1.5f;
    static constexpr float kMessageSeconds = 1.5f;
    static constexpr const char* kVideoPlacement = "MORE_HYGIENE";

    std::vector<CHORES_TASK> HygieneTasks{CHORES_TASK::HANDWASH_DRYER, CHORES_TASK::TEETH__FLOSS_HYGIENE,
                                          CHORES_TASK::HANDWASH_TOWEL, CHORES_TASK::TEETH_HYGIENE,
                                          CHORES_TASK::EAR_HYGIENE,    CHORES_TASK::NOSE_HYGIENE};
    bool IsHygieneTaskActive = false;  // read by the HUD: "finish", no set markers, the hygiene reward
    eng::Ref<eng::Image> HygieneProgress;  // the home meter's fill
    eng::Ref<eng::Text> HygieneText;       // and its percentage
    eng::Ref<eng::SceneObject> g_Hand;     // points at the hygiene button
    eng::Ref<eng::SceneObject> g_HygieneScreen;
    eng::Ref<eng::SceneObject> g_GetMoreScreen, g_NoThanksScreen;  // the result screen's buttons
    eng::Ref<eng::Image> HygieneProgressScr;
    eng::Ref<eng::Text> HygieneTextScr;
    eng::Ref<eng::SceneObject> g_HygieneUIObject;  // the home widget: meter and button
    eng::Ref<eng::Text> g_FullMessage;  // floats up from the meter when it is already full
    using ClaimByVideo = eng::Event<>;
    ClaimByVideo ClaimedByVideo;  // the meter was filled by a video

    // For the flow: play this kind as the hygiene task now; a task was completed (confetti).
    eng::Event<CHORES_TASK> EnterTask;
    eng::Event<> TaskCompleted;

    void Start() override;

    float CurrentHygiene() const;
    // Clamped to [0, 1] and stored at once; the meter rolls there over a second.
    void CurrentHygiene(float value);
    int CurrentHygieneIndex() const;
    void CurrentHygieneIndex(int value) const;  // a value past the last task stores 0

    void EnableHygiene();
    // The hygiene button. A second press before the task is in play does nothing.
    void StartHygieneTask();
    void enterGP();
    bool IsEnteringTask() const { return entering_; }
    // A hygiene task was finished; `old` is the meter before its gain.
    void CompleteTask(float old);

    void OpenHygieneScreen(float oldValue, float toValue);
    void GetMore();
    void VideoWatched();
    void CloseScreen();

    // The whole percent of a level, as the meters show it ("29%" for 0.29999998).
    static std::string PercentText(float level);

private:
    void ShowMeter(float level) const;
    void ShowScreenMeter(float level) const;
    void FloatFullMessage();

    bool entering_ = false;  // pressed; the task starts in kEnterSeconds
    bool videoPending_ = false;
};
