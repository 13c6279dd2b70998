// ApplianceWipeChore: a dirty household appliance wiped clean with a cloth. It runs the one
// rubbing loop with three twists: a single pass turns every vertex under the cloth white, the
// ray is aimed a little above the finger so the finger hides less of the cloth, and sparkles
// follow the cloth. A prop named "Spider..." on the appliance is brushed away as soon as the
// cloth meets it. The six appliances differ only in their loop sound and in how many vertices
// may stay dirty at 100 % (Member); the refrigerator also pushes the props it meets.
#pragma once

#include "game/chores/paint/FingerPaintChore.h"
#include "game/chores/paint/StrokeSpeed.h"

class ApplianceWipeChore : public FingerPaintChore {
public:
    static constexpr float kRayLift = 0.025f;     // of the screen height, above the finger
    static constexpr float kShineScale = 0.15f;
    static constexpr float kLoopVolume = 0.5f;
    static constexpr float kLoudAt = 3.0f;        // cloth speed (units a second) of the loop's full volume
    static constexpr const char* kSpiderPrefix = "Spid";

    // What differs from one appliance to the next.
    struct Member {
        int loopClip;
        int margin;  // vertices that may stay dirty at 100 %
    };

    eng::Ref<eng::MeshRenderer> mf;    // the painted appliance
    eng::Ref<eng::SceneObject> brush;  // the visible cloth
    eng::MeshPtr mesh;                 // the mesh instance taken at start

    void CleanAll() override;

    eng::MeshRenderer* model() const override { return mf.Get(); }
    eng::SceneObject* tool() const override { return brush.Get(); }

    // The rule a member's wipe follows: straight to white, clean above 0.9, `margin` spare.
    static DirtRule WipeRule(int margin);

protected:
    explicit ApplianceWipeChore(Member member);

    eng::MeshPtr& paintedMesh() override { return mesh; }
    glm::vec2 AimOffset(const eng::Camera& cam) const override { return {0.0f, kRayLift * cam.screenSize().y}; }
    void OnPass(const PaintPass& pass, const eng::RaycastHit& hit) override;
    void WhileIdle() override { clothSpeed_.Reset(); }

private:
    int loopClip_;
    StrokeSpeed clothSpeed_;
};
