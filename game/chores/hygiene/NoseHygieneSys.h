// NoseHygieneSys: wiping a nose. The tissue stays upright wherever the finger takes it and
// wipes the nose a step cleaner per frame.
#pragma once

#include "game/chores/paint/FingerPaintChore.h"

class NoseHygieneSys : public FingerPaintChore {
public:
    static constexpr int kWipeClip = 20;

    eng::Ref<eng::MeshRenderer> nose;   // the painted model
    eng::Ref<eng::SceneObject> napkin;  // the tissue
    eng::MeshPtr noseMesh;

    NoseHygieneSys() : FingerPaintChore({.rule = DirtRules::Nose, .loopClip = kWipeClip}) {}

    eng::MeshRenderer* model() const override { return nose.Get(); }
    eng::SceneObject* tool() const override { return napkin.Get(); }

protected:
    eng::MeshPtr& paintedMesh() override { return noseMesh; }
};
