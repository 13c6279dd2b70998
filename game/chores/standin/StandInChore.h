// StandInChore: what a chore kind plays until its own mini-game is built: a dirty panel in
// front of the camera that the finger wipes clean, reporting the clean share as progress.
// It keeps every rotation kind playable from start to finish. A kind with a new tool in the XP
// cupboard frames its panel in gold once that tool is won and chosen.
#pragma once

#include "game/chores/paint/FingerPaintChore.h"

class StandInChore : public FingerPaintChore {
public:
    eng::Ref<eng::MeshRenderer> panel;  // the painted model
    eng::MeshPtr panelMesh;

    StandInChore() : FingerPaintChore({.rule = kWipe}) {}

    void OnEnable() override { Initialize(); }

    void Initialize() override;
    void SetUpgradedItem() override;
    void StartGame() override;
    void CleanAll() override;

    eng::MeshRenderer* model() const override { return panel.Get(); }
    eng::SceneObject* tool() const override { return nullptr; }

protected:
    eng::MeshPtr& paintedMesh() override { return panelMesh; }

private:
    // A few passes of the finger wipe a spot; every vertex of the panel counts.
    static constexpr DirtRule kWipe{.step = 40, .cleanAbove = 0.9f};
};
