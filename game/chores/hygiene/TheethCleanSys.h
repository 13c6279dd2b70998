// TheethCleanSys: brushing teeth. The toothbrush presses its bristles to the tooth under the
// finger and foams while it brushes; teeth take many strokes (a small step per frame), and
// the brushing loop and the foam run only while the brush is on them.
#pragma once

#include "engine/render/ParticleSystem.h"
#include "game/chores/paint/FingerPaintChore.h"

class TheethCleanSys : public FingerPaintChore {
public:
    static constexpr int kBrushClip = 19;
    static constexpr float kBristleLift = 0.01f;  // off the enamel, so the bristles show

    eng::Ref<eng::MeshRenderer> teeth;  // the painted model
    eng::Ref<eng::SceneObject> brush;   // the toothbrush
    eng::Ref<eng::ParticleSystem> soap;
    eng::MeshPtr teethMesh;

    TheethCleanSys()
        : FingerPaintChore({.rule = DirtRules::Teeth,
                            .toolLift = kBristleLift,
                            .turn = ToolTurn::ForwardAlongNormal,
                            .loopClip = kBrushClip}) {}

    // The first time the chore is shown it starts itself, before the flow starts it again.
    void OnEnable() override;
    void SetEndCam() override;

    eng::MeshRenderer* model() const override { return teeth.Get(); }
    eng::SceneObject* tool() const override { return brush.Get(); }

protected:
    eng::MeshPtr& paintedMesh() override { return teethMesh; }
    // Foam and the brushing loop every frame the brush is on the teeth; off when it is not.
    void OnPass(const PaintPass& pass, const eng::RaycastHit& hit) override;
    void WhileIdle() override;

private:
    bool shownBefore_ = false;
};
