// FingerPaintChore: the base of the chores that rub a dirty model clean with a finger. It
// runs the one rubbing loop (FingerPainter) on the chore's own parts: the tool chases the
// finger's hit point on the model, the invisible brush volume chases it too, every frame of
// contact rubs the vertices inside the volume a pass cleaner and the clean share of what a
// finger can reach goes to the HUD. Each chore names its model, tool and mesh, says in its
// Style how the dirt comes off and how the tool sits and sounds, and gives its own behaviour
// to the loop's moments (FingerPaintHooks): where the tool aims, what a pass does, while
// held, while idle, on release.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/chores/ChoreAbstractClass.h"
#include "game/chores/paint/FingerPainter.h"
#include "game/tutorial/HandHint.h"

class FingerPaintChore : public ChoreAbstractClass, protected FingerPaintHooks {
public:
    static constexpr float kLoopOnVolume = 0.3f;
    static constexpr float kLoopOffVolume = 0.5f;

    eng::Ref<eng::Camera> myCam;         // unset: the main camera
    eng::Ref<eng::MeshRenderer> detect;  // the brush volume: its world box is what gets rubbed
    eng::Ref<eng::SceneObject> view;     // unset: the chore has no set of its own to show
    eng::Ref<eng::SceneObject> camSpot;  // where the camera stands for this chore; unset: the record as it is
    glm::vec3 defPos{0.0f};              // taken from detect when the game starts
    float Smooth = 12.0f;
    float HomeSmooth = 0.0f;             // how fast the brush volume (and a tool with a home) goes home; 0: Smooth
    float camFOV = 40.0f;
    HandHint hand;  // where the looping hand shows how to rub, on a first play of the kind

    void Update() override;

    void Initialize() override {}
    void StartGame() override;
    void SetProgress(float progress) override { ForwardProgress(progress); }
    void EndGame() override;

    int vertCount() { return painter_.vertCount(); }
    int cleanCount() { return painter_.cleanCount(); }

    // The chore's own named parts.
    virtual eng::MeshRenderer* model() const = 0;
    virtual eng::SceneObject* tool() const = 0;

protected:
    using ToolTurn = ToolPose::Turn;
    struct Style {
        DirtRule rule;
        float toolLift = 0.0f;  // the tool rides this far off the surface along its normal
        ToolTurn turn = ToolTurn::Keep;
        bool level = false;     // the brush volume and tool keep their rest heights (ToolPose::level)
        int loopClip = -1;      // the loop channel slot of the rubbing sound; -1: none
        float loopVolume = kLoopOnVolume;
    };
    explicit FingerPaintChore(const Style& style)
        : style_(style), painter_(style.rule, {.lift = style.toolLift, .turn = style.turn, .level = style.level}) {}

    // Where the tool rests while no stroke is down; none: it stays where the stroke left it.
    virtual std::optional<glm::vec3> ToolHome() const { return std::nullopt; }
    // The rule the next StartGame paints by.
    void SetRule(const DirtRule& rule) { painter_.SetRule(rule); }

    // Where the chore keeps the mesh instance it paints, taken at start.
    virtual eng::MeshPtr& paintedMesh() = 0;

    // The loop's moments as most chores want them: the rubbing loop plays on each pass and
    // fades when the finger lifts or the chore ends; progress goes to the HUD.
    void OnPass(const PaintPass&, const eng::RaycastHit&) override { Loop(true); }
    void OnRelease() override { Loop(false); }
    void OnProgress(float progress) override { SetProgress(progress); }

    void Loop(bool on) const;
    eng::Camera* camera() const { return myCam ? myCam.Get() : eng::Camera::main(); }

private:
    Style style_;
    FingerPainter painter_;
};
