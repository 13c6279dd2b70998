// StoveSystem: the stove scrubbed with a long-handled brush. The brush's head follows the
// finger over the greasy cooktop with its handle standing off the surface, and every vertex
// under the brush volume comes a step cleaner sixty times a second of contact (steps of 20
// grey levels, white once past 100: seven passes from black). Sparkles follow the brush, the
// scrubbing loop follows the stroke, and the toy mouse roaming the cooktop dashes off when
// the brush touches it, never scrubbed through. The stove is a copy of its one template, made when the chore's object shows.
#pragma once

#include "engine/core/Ref.h"
#include "game/chores/dragged/SurfaceTemplate.h"
#include "game/chores/paint/FingerPaintChore.h"
#include "game/chores/paint/StrokeSpeed.h"

class StoveSystem : public FingerPaintChore {
public:
    static constexpr int kScrubClip = 6;
    static constexpr float kScrubVolume = 0.5f;
    static constexpr float kLoudAt = 3.0f;      // brush speed (units a second) of the loop's full volume
    static constexpr float kHandleLift = 0.7f;  // the handle's end stands this far off the surface
    static constexpr float kShineScale = 0.25f;
    static constexpr float kFollow = 25.0f;     // a frame closes clamp(frame time × 25, 0, 1) of the gap
    static constexpr const char* kPropTag = "Intractable";
    // Steps of 20, white once past 100, sixty passes a second; 240 vertices may stay dirty.
    static constexpr DirtRule kRule{.step = 20, .ceiling = 100, .cleanAbove = 0.9f, .spareVertices = 240,
                                    .tick = DirtRule::Tick::BeforeStep, .passesPerSecond = 60.0f};

    eng::Ref<eng::SceneObject> brushHandle;  // the visible brush on its handle
    SurfaceTemplate stove = nullptr;         // builds the dirty cooktop in the copy it is given
    eng::Ref<eng::MeshRenderer> MeshF;       // the painted surface of the current copy
    eng::MeshPtr mMesh;                      // its mesh instance, taken at start
    eng::Ref<eng::SceneObject> levelP;       // the copy is made under this
    eng::Ref<eng::SceneObject> spawn;        // the current copy
    int vCount = 0;                          // clean vertices that read as 100 %

    StoveSystem()
        : FingerPaintChore({.rule = kRule, .toolLift = kHandleLift, .turn = ToolTurn::ForwardAgainstNormal,
                            .loopClip = kScrubClip, .loopVolume = kScrubVolume}) {
        Smooth = kFollow;
    }

    void OnEnable() override { Initialize(); }
    void OnDisable() override;
    void Initialize() override;
    void StartGame() override;
    void SetUpgradedItem() override;
    void CleanAll() override;

    eng::MeshRenderer* model() const override { return MeshF.Get(); }
    eng::SceneObject* tool() const override { return brushHandle.Get(); }

protected:
    eng::MeshPtr& paintedMesh() override { return mMesh; }
    bool Paints(const eng::RaycastHit& hit) override;
    void OnMiss(const eng::Ray& ray, float fraction) override;
    void OnPass(const PaintPass& pass, const eng::RaycastHit& hit) override;
    void WhileHeld() override;
    void WhileIdle() override;

private:
    glm::vec3 handleHome_{0.0f};  // the handle's rest point, in the world, taken at start
    StrokeSpeed brushSpeed_;
    float speed_ = 0.0f;  // of the brush this frame, for the loop's volume
};
