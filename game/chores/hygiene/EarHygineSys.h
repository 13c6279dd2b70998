// EarHygineSys: cleaning an ear. The cotton bud lies on the skin under the finger, its stick
// standing out of the surface, and rubs the ear a step cleaner per frame.
#pragma once

#include "game/chores/paint/FingerPaintChore.h"

class EarHygineSys : public FingerPaintChore {
public:
    static constexpr int kRubClip = 20;
    static constexpr float kBudLift = 0.01f;  // off the skin, so the bud's tip is not buried

    eng::Ref<eng::MeshRenderer> ear;  // the painted model
    eng::Ref<eng::SceneObject> brush;  // the cotton bud
    eng::MeshPtr earMesh;

    EarHygineSys()
        : FingerPaintChore({.rule = DirtRules::Ear,
                            .toolLift = kBudLift,
                            .turn = ToolTurn::UpAgainstNormal,
                           
                            .loopClip = kRubClip}) {}

    eng::MeshRenderer* model() const override { return ear.Get(); }
    eng::SceneObject* tool() const override { return brush.Get(); }

protected:
    eng::MeshPtr& paintedMesh() override { return earMesh; }
};
