// LeafCollectChore: the finger loop the rake and the pool net share. While a stroke is down a
// ray from the camera through a point a tenth of the screen above the finger meets the set;
// every leaf (a collider tagged "leaf") it crosses is taken, and the tool glides toward the
// point the ray meets, at its own height, a little before or beyond it. Leaves are taken at
// the press and then every few pixels along the way the aim point goes, counted from the
// press, so a stroke takes the same leaves at 30 frames a second as at 120 and a finger held
// still takes the leaf under it once, not one leaf of a heap per frame. Progress is the share
// of the layout's leaves taken.
//
// A stroke is a press that went down after play began and not on the UI: a finger still down
// from the last chore, or pressing the HUD's buttons, takes nothing.
#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "game/chores/ChoreAbstractClass.h"
#include "game/chores/rake/AnimateRake.h"
#include "game/tutorial/HandHint.h"

// One layout of leaves: builds its copy under `parent` with its leaves as the children of the
// copy's first child, and returns the copy.
using LeafLayout = eng::SceneObject& (*)(eng::SceneObject& parent);

class LeafCollectChore : public ChoreAbstractClass {
public:
    static constexpr float kRayLift = 0.1f;          // of the screen height, above the finger
    static constexpr float kToolRate = 7.0f;         // the tool closes 1 − e^(−7 t) of its gap
    static constexpr float kSweepPixels = 6.0f;      // between the rays that take leaves along a stroke
    static constexpr const char* kLeafTag = "leaf";

    eng::Ref<eng::SceneObject> view;
    eng::Ref<eng::SceneObject> spawn;    // the layout copy
    eng::Ref<eng::SceneObject> camSpot;  // where the camera stands; unset: the record as it is
    float camFOV = 40.0f;
    HandHint hand;                       // the looping hand over the leaves, on a first play
    int cleaned = 0;
    int total = 0;                       // leaves in the layout
    eng::Ref<AnimateRake> myAnim;        // the stroke of the tool in use

    void Update() override;
    void SetProgress(float progress) override { ForwardProgress(progress); }
    // Finished with the finger still down: the tool goes back and its sound and leaves stop.
    void SetEndCam() override { EndStrokes(); }

    // The leaves of a layout copy: the children of its first child.
    static int LeavesIn(const eng::SceneObject* copy);

protected:
    // The camera the finger's ray comes from.
    virtual eng::Camera* rayCamera() const { return eng::Camera::main(); }
    virtual eng::SceneObject* tool() const = 0;
    // Where the tool stands from the point the ray met, along z (its height stays its own).
    virtual float toolReach() const = 0;
    virtual void OnPress() {}
    virtual void WhileHeld(float /*deltaTime*/) {}
    // Takes one leaf the ray crossed: false when it was already taken.
    virtual bool TakeLeaf(eng::SceneObject& leaf) = 0;
    // The frame the finger of a stroke lifts, and when the chore ends mid-stroke.
    virtual void OnRelease() {}

    // Play begins: strokes wait for a press from the next frame on.
    void BeginStrokes();
    // A leaf taken: counted, a tick, the progress, the tool's stroke.
    void CountLeaf();
    // The camera stands at camSpot.
    void FrameTheSet();
    // The looping hand over the leaves, on a first play of the kind.
    void ShowHand();
    // The stroke and hand end with the chore.
    void EndStrokes();

private:
    void Sweep(eng::Camera& cam);
    void TakeAt(eng::Camera& cam, glm::vec2 screenPoint);

    int64_t startFrame_ = -1;
    bool stroke_ = false;
    std::optional<glm::vec2> lastAim_;  // where the ray pointed last frame of this stroke
    float sinceRay_ = 0.0f;             // pixels the aim went since the last ray that took leaves
};
