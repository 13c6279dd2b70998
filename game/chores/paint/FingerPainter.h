// FingerPainter: the one rubbing loop every finger-painting scene runs. Each frame a stroke
// is down, a ray from the camera through the finger (or a point beside it) meets the scene;
// the invisible brush volume and the visible tool chase that point, the vertices inside the
// volume are rubbed one pass cleaner and the clean share is reported. With no stroke down the
// volume drifts home. The owner tells it the parts each frame (PaintRig) and answers the
// moments of the loop through FingerPaintHooks. A ray that meets an object which may hide a
// key touches it (InteractableObject::OnHit), so every rubbing chore takes part in the key hunt.
//
// A stroke is a press that went down after Begin, on the scene rather than on the UI: a
// finger still down from the last chore, or pressing a button, rubs nothing. Only vertices a
// finger can reach count toward progress (FingerReach); they are measured from the first
// stroke, when the screen has settled (the HUD is up, the fade that holds touches is gone,
// the camera has arrived), and again at a stroke after the screen changed size. A ray a
// vertex is dear on a large mesh, so while input is on and no stroke has come the measure
// is made ahead, at most kReachRaysPerFrame rays a frame, in frames that look as the one
// before. At the first stroke it is kept if the camera, the model and the screen still look
// as they did when it began, and finished; otherwise it is made whole there. The UI is asked
// at the stroke, so the first pass counts what the stroke's own screen lets a finger reach.
#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"
#include "game/chores/paint/DirtRules.h"
#include "game/chores/paint/FingerReach.h"
#include "game/chores/paint/PaintPass.h"
#include "game/chores/paint/VertexPainter.h"

namespace eng {
class Camera;
class MeshRenderer;
class SceneObject;
class World;
struct Ray;
struct RaycastHit;
}  // namespace eng

// How the visible tool sits on the surface under the finger.
struct ToolPose {
    enum class Turn { Keep, UpAgainstNormal, UpAlongNormal, ForwardAlongNormal, ForwardAgainstNormal };
    float lift = 0.0f;  // off the surface along its normal
    Turn turn = Turn::Keep;
    // The brush volume and the tool follow the hit across only, keeping the heights they rest
    // at (PaintRig::home, PaintRig::toolHome): a mop stays on the floor when the finger is on
    // a table leg.
    bool level = false;
};

// The parts of this frame; any may be absent.
struct PaintRig {
    eng::Camera* camera = nullptr;
    eng::MeshRenderer* model = nullptr;   // the painted model
    eng::MeshRenderer* detect = nullptr;  // the brush volume: its world box is what gets rubbed
    eng::SceneObject* tool = nullptr;
    glm::vec3 home{0.0f};  // where the brush volume rests while no stroke is down
    float smooth = 12.0f;  // follow speed: a frame closes clamp(frame time × smooth, 0, 1) of the gap
    std::optional<glm::vec3> toolHome{};  // where the tool rests while no stroke is down; unset: it stays put
    float homeSmooth = 0.0f;            // the speed of the way home; 0: `smooth`
};

// The moments of the loop an owner gives its own behaviour to.
class FingerPaintHooks {
public:
    // Where the tool aims: this many pixels from the finger.
    virtual glm::vec2 AimOffset(const eng::Camera&) const { return glm::vec2(0.0f); }
    // Whether a finger held at `pointer` rubs; one that does not is taken as lifted for the
    // frame (a chore may keep part of the screen to itself).
    virtual bool RubsAt(const eng::Camera&, glm::vec2 /*pointer*/) const { return true; }
    // Each frame a stroke is down and input is on, before its ray is cast.
    virtual void WhileHeld() {}
    // A ray met the scene and the tool has followed: whether what it met is painted. An
    // object that reacts to the tool instead answers false.
    virtual bool Paints(const eng::RaycastHit&) { return true; }
    // A held ray met nothing: where the tool goes then (by default it stays), `fraction` the
    // share of the way it closes this frame.
    virtual void OnMiss(const eng::Ray&, float /*fraction*/) {}
    // What a pass does beyond painting: after each pass, with what it decided and where the
    // ray met the scene (its haptic tick is already given).
    virtual void OnPass(const PaintPass&, const eng::RaycastHit&) {}
    // The progress after each pass.
    virtual void OnProgress(float progress) = 0;
    // Each frame nothing is rubbed: no stroke down, or input off.
    virtual void WhileIdle() {}
    // The frame the finger lifts, whether or not input is on.
    virtual void OnRelease() {}
    // Marks what a finger can reach; a model that moves by itself marks each pose it shows.
    virtual void MeasureReach(FingerReach& reach) { reach.MarkFromHere(); }

protected:
    ~FingerPaintHooks() = default;
};

class FingerPainter {
public:
    // Some 8 ms of rays on the fridge, the largest mesh, in the room; it is then measured
    // ahead in 40 frames, two thirds of a second.
    static constexpr size_t kReachRaysPerFrame = 512;

    FingerPainter(const DirtRule& rule, ToolPose pose) : rule_(rule), pose_(pose) {}

    // The rule the next Begin paints by (a layout may leave more vertices spare than another).
    void SetRule(const DirtRule& rule) { rule_ = rule; }
    // Play starts on `mesh` (null: nothing to paint): strokes wait for a press from the next
    // frame on, and reach is measured afresh.
    void Begin(const eng::World& world, eng::MeshPtr mesh);
    // Paints `mesh` from now on, a stroke already down carrying on: for a model whose mesh is
    // taken a little after play began. Reach is measured afresh.
    void TakeMesh(eng::MeshPtr mesh);
    // One frame of the loop.
    void Update(eng::World& world, bool inputOn, const PaintRig& rig, FingerPaintHooks& hooks);

    // One painting pass of the brush volume over the model, with its haptic tick.
    std::optional<PaintPass> PaintVerts(const PaintRig& rig);
    // The progress of the painted mesh: the clean share of what counts.
    float CheckProgress();

    int cleanCount() { return painter_ ? painter_->cleanCount() : 0; }
    int vertCount() { return painter_ ? painter_->vertCount() : 0; }

private:
    void Rub(eng::World& world, const PaintRig& rig, FingerPaintHooks& hooks);
    int PassesThisFrame(float deltaTime);
    void MeasureReachIfDue(const eng::World& world, const PaintRig& rig, FingerPaintHooks& hooks);
    void MeasureReachAhead(const eng::World& world, const PaintRig& rig, FingerPaintHooks& hooks);
    static glm::vec2 ScreenOf(const eng::World& world);

    DirtRule rule_;
    ToolPose pose_;
    std::optional<VertexPainter> painter_;
    int64_t startFrame_ = -1;
    bool stroke_ = false;         // the finger down now started a stroke
    float passClock_ = 0.0f;      // passes of contact owed, under a paced rule
    glm::vec2 reachScreen_{0.0f};  // the screen size reach was measured for; zero: not yet
    std::optional<FingerReach> measuring_;  // the measure made ahead of the first stroke, if any
};
