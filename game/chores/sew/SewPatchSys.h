// SewPatchSys: the sewing chore. Each attempt is a fresh copy of the sewing set (`sys`, built
// under `view`), so a spoiled attempt starts again from nothing: a hit on an obstacle costs a
// mistake and, a second later, the same cloth is built anew, unless the mistakes ran out. The
// set sends its progress straight to the HUD through ReportProgress.
#pragma once

#include "engine/core/Routine.h"
#include "game/chores/ChoreAbstractClass.h"

class MoveObject;

class SewPatchSys : public ChoreAbstractClass {
public:
    // Builds the sewing set under `parent`.
    using SetTemplate = eng::SceneObject& (*)(eng::SceneObject& parent);

    static constexpr float kResetAfterHit = 1.0f;  // seconds from a hit to the attempt's end
    static constexpr float kRebuildAfter = 0.3f;   // seconds from then to the new attempt

    eng::Ref<eng::SceneObject> view;  // the chore's set
    SetTemplate sys = nullptr;
    eng::Ref<eng::SceneObject> temp;  // the current copy of the set
    static inline bool IsFromReset = false;  // the next build repeats the last cloth
    static inline int LastLevelIndex = 0;
    static inline eng::Ref<SewPatchSys> Instance;  // the chore being played; null once it is gone
    eng::Ref<eng::SceneObject> camSpot;
    float camFOV = 40.0f;

    SewPatchSys();

    void OnEnable() override;
    void OnDisable() override;

    void StartGame() override;
    void EndGame() override;
    void SetProgress(float) override {}
    void Initialize() override {}
    // The machine stops where it is and falls silent (the HUD moved on).
    void SetEndCam() override;
    // The whole edge shown stitched.
    void CleanAll() override;

    void CreateNew();
    // Ends the spoiled attempt: one mistake, and the same cloth again a moment later while
    // mistakes are left.
    void ResetGame();
    // ResetGame a second after a hit; the chore ending first cancels it.
    void ResetGameAfterHit();
    void ReportProgress(float progress) const { ForwardProgress(progress); }
    bool ResetPending() const;

private:
    void DestroyCopy();
    MoveObject* Control() const;
    eng::Routine After(float seconds, void (SewPatchSys::*step)());

    eng::RoutineHandle reset_;
};
