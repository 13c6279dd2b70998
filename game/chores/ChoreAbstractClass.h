// ChoreAbstractClass: the base of every chore mini-game. A chore is one template (a scene
// object tree) with one of these on an object the template keeps hidden; the flow makes a
// fresh copy per play, starts it, lets it report progress and unloads it. The chore never
// decides it is finished: it reports progress from 0 to 1 and the HUD completes it.
//
// What the flow calls, in order: LoadAndSetCam, SetUpgradedItem, StartGame (then input on);
// SetEndCam when the chore is finished (input off); EndGame before the copy is destroyed.
// A retry loads a fresh copy and starts it again with ChoreParentAbstract::IsFromReset set.
//
// What a chore must do:
//   StartGame   show its own object (its OnEnable usually calls Initialize) and begin;
//   Update      handle touches only while InputActive;
//   SetProgress pass the progress on with ForwardProgress, which drops it while input is off;
//   EndGame     clear InputActive, stop its loop sound, undo shared changes, hide its objects;
//   CleanAll    show the finished state at once (the HUD calls it at progress 1);
//   SetEndCam   stop tools and effects, play the end sound;
//   SetUpgradedItem  upgradable chores call ShowUpgradedOrDefaultItem.
// Failure hooks: under Mistakes call FailManager::MakeMistake once per error; under WrongZone
// set FailManager's CurrentWrongZonePercent (1 loses).
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/cameras/CamProperties.h"
#include "game/CHORES_TASK.h"
#include "game/chores/ChoreFailType.h"
#include "game/chores/ChoreInterface.h"

class camEffect;

class ChoreAbstractClass : public eng::Component, public ChoreInterface {
public:
    int MinimumRewardCoins = 100;  // completed above 0.8
    int MaximumRewardCoins = 300;  // completed above 0.95
    bool InputActive = false;      // touches and progress count only while set
    eng::Ref<eng::Component> shinesNew;       // particle effect played when finished; may be absent
    std::vector<eng::Ref<camEffect>> camMoves;  // camera follows, turned off when the chore finishes
    CamProperties MyCamAndLightProperties;
    bool IsUpgradeItemAvailable = false;
    eng::Ref<eng::SceneObject> myDefaultItem;
    eng::Ref<eng::SceneObject> myUpgradedItem;
    ChoreFailType FailType = ChoreFailType::None;
    int FailNumberOfMistakes = 3;
    // Handed down by the holder when it creates the chore: the kind being played (a chore
    // class may play several) and whether that kind's new tool is the one chosen in the XP
    // cupboard (XPManager.IsSelectedItem).
    CHORES_TASK PlayedTask = CHORES_TASK::NONE;
    bool IsNewToolSelected = false;

    // In the order of the chore contract.
    void EndGame() override = 0;
    void SetProgress(float progress) override = 0;
    void Initialize() override = 0;
    void StartGame() override = 0;
    void SetEndCam() override {}
    void SetUpgradedItem() override {}
    virtual void CleanAll() {}

    // Sets the shared camera and light up from MyCamAndLightProperties.
    void LoadAndSetCam();

    // The layouts of this kind already played, stored under "AlreadyPlayedIndex" + the name
    // of the kind being played, as "2,0,1". Pieces that are empty or not whole numbers are
    // skipped, so a damaged text reads as what can be read of it.
    std::vector<int> AlreadyPlayedIndex() const;
    void AlreadyPlayedIndex(const std::vector<int>& played) const;

    // Picks one of `layoutCount` layouts so that none repeats before all have been played
    // (the played list is cleared once it holds them all). A retry takes the layout that
    // failed instead (FailManager::LevelNumberToReset); either way it is stored there.
    int ChooseLayout(int layoutCount);

protected:
    CHORES_TASK CurrentTask() const { return PlayedTask; }
    // Hands the progress to the HUD while InputActive; what SetProgress should end with.
    void ForwardProgress(float progress) const;
    // Shows the upgraded tool and hides the default one when the tool can be upgraded, the
    // upgrade (stored under "IsMyItemUpgraded_" + choreClass) was won and the new tool is
    // the one selected in the XP cupboard; otherwise the reverse. Returns the tool shown.
    eng::SceneObject* ShowUpgradedOrDefaultItem(std::string_view choreClass);
};
