// DragPaintChore: the base of the chores where a finger drags something across a flat working
// area and the dirt comes off wherever a brush volume overlaps the surface: a tool over a
// carpet, a window or a cloth, or a dish under a fixed water stream. No ray is cast at the
// surface. The base makes the layout's copy of the surface and takes its colours before input
// turns on (so the very first stroke paints), runs the press / drag / release of the finger,
// paints and counts on every frame of a drag through the one painting base (FingerPainter),
// plays the chore's loop, and cleans up at the end. What the drag moves is the chore's own.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/chores/ChoreAbstractClass.h"
#include "game/chores/dragged/SurfaceTemplate.h"
#include "game/chores/paint/FingerPainter.h"
#include "game/tutorial/HandHint.h"

class DragPaintChore : public ChoreAbstractClass {
public:
    static constexpr float kLoopVolume = 0.5f;
    // The brush passes over the surface at a fixed rate, so a stepped stroke cleans as fast
    // in a second of contact at 30 frames a second as at 120.
    static constexpr float kPassSeconds = 1.0f / 60.0f;

    eng::Ref<eng::Camera> cam;            // unset: the main camera, taken when the chore is shown
    eng::Ref<eng::SceneObject> view;      // the chore's visible set
    eng::Ref<eng::SceneObject> camSpot;   // where the camera stands; unset: the record as it is
    float camFOV = 45.0f;
    HandHint hand;                        // the looping hand on a first play of the kind
    bool drag = false;                    // a drag is in progress
    int vertCount = 0;                    // clean vertices that read as 100 %

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Initialize() override;
    void StartGame() override;
    void SetUpgradedItem() override;
    void SetProgress(float progress) override { ForwardProgress(progress); }
    void EndGame() override;
    void CleanAll() override;

    // The painted renderer of this play's copy, or null.
    eng::MeshRenderer* surface() const { return surface_.Get(); }
    // The renderer whose world box is painted: a tool's or the water stream.
    virtual eng::MeshRenderer* brush() const = 0;
    int cleanCount() { return painter_.cleanCount(); }
    // The camera the finger is seen through.
    eng::Camera* camera() const { return cam ? cam.Get() : eng::Camera::main(); }

protected:
    struct Style {
        DirtRule rule;
        int loopClip = 1;          // the loop channel slot of the dragging sound
        const char* choreClass;    // for the upgraded-tool key
        float loudAt = 3.0f;       // units a second at which the loop plays at its full volume
    };
    explicit DragPaintChore(const Style& style) : style_(style), painter_(style.rule, {}) {}

    // The layouts to choose from and the parent each play's copy goes under.
    virtual const std::vector<SurfaceTemplate>& templates() const = 0;
    virtual eng::SceneObject* copyParent() const = 0;
    // What the chore keeps of the copy, told when it is made (null renderer: it went).
    virtual void OnCopyMade(eng::SceneObject* /*copy*/, eng::MeshRenderer* /*painted*/) {}

    // The finger's moments while input is on. A press starts a drag when it went down after
    // play began and not on the UI; each frame of a drag moves what the finger drags and then
    // paints; release ends it.
    virtual void OnPress(glm::vec2 /*pointer*/) {}
    virtual void WhileDragging(glm::vec2 pointer) = 0;
    // Where what the finger drags is now: the loop follows its speed.
    virtual glm::vec3 DraggedPosition() const = 0;
    virtual void OnRelease() {}
    virtual void WhileNotDragging() {}
    // When the chore is hidden: put what moved back.
    virtual void ResetPose() {}

    // The painting passes due this frame of the brush over the surface, and the progress.
    void PaintAndCount();

private:
    void DestroyCopy();

    Style style_;
    FingerPainter painter_;
    eng::Ref<eng::SceneObject> copy_;
    eng::Ref<eng::MeshRenderer> surface_;
    int64_t startFrame_ = -1;
    float passClock_ = 0.0f;  // time toward the next pass
};
