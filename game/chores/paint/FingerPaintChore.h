// FingerPaintChore: the body-care chores' shared play. The tool chases the finger's hit point
// on the model, the invisible brush volume chases it too, and every frame of contact rubs
// the vertices inside the volume a step cleaner and reports the clean share to the HUD.
// Each chore names its own model, tool and mesh, and says how its tool sits and sounds.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/chores/ChoreAbstractClass.h"
#include "game/chores/paint/VertexPainter.h"

class FingerPaintChore : public ChoreAbstractClass {
public:
    static constexpr float kLoopOnVolume = 0.3f;
    static constexpr float kLoopOffVolume = 0.5f;

    eng::Ref<eng::Camera> myCam;         // unset: the main camera
    eng::Ref<eng::MeshRenderer> detect;  // the brush volume: its world box is what gets rubbed
    eng::Ref<eng::SceneObject> view;
    eng::Ref<eng::SceneObject> camSpot;  // where the camera stands for this chore
    glm::vec3 defPos{0.0f};              // taken from detect when the game starts
    float Smooth = 12.0f;
    float camFOV = 40.0f;

    void Update() override;

    void Initialize() override {}
    void StartGame() override;
    void SetProgress(float progress) override { ForwardProgress(progress); }
    void EndGame() override;

    void PaintVerts();
    void CheckProgress();
    int vertCount() { return painter_ ? painter_->vertCount() : 0; }

    // The chore's own named parts.
    virtual eng::MeshRenderer* model() const = 0;
    virtual eng::SceneObject* tool() const = 0;

protected:
    enum class ToolTurn { Keep, UpAgainstNormal, ForwardAlongNormal };
    struct Style {
        DirtRule rule;
        float toolLift;  // the tool rides this far off the surface along its normal
        ToolTurn turn;
        bool handHint;        // the looping hand shows how to rub
        int loopClip;         // the loop channel slot of the rubbing sound
        bool loopOnEachPass;  // else the chore drives the loop itself from Contact
    };
    explicit FingerPaintChore(const Style& style) : style_(style) {}

    // Where the chore keeps the mesh instance it paints, taken at start.
    virtual eng::MeshPtr& paintedMesh() = 0;

    // After a frame of contact that painted, while input is still on: the HUD may have
    // finished the chore during that frame's progress, and the end must stay quiet.
    virtual void Contact() {}
    // Each frame input is on and no finger is down.
    virtual void Idle() {}

    void Loop(bool on) const;
    eng::Camera* camera() const { return myCam ? myCam.Get() : eng::Camera::main(); }

private:
    void Rub(float fraction);

    Style style_;
    std::optional<VertexPainter> painter_;
};
