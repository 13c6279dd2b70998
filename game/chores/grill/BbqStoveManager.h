// BbqStoveManager: the barbecue grill. A wire brush follows the finger over the sooty grate,
// aimed a little above the finger so the finger does not hide it; every vertex under the
// brush volume comes a step cleaner sixty times a second of contact (steps of 30 grey
// levels, white once past 170), with sparkles on the bars and the brushing loop following the stroke.
#pragma once

#include "game/chores/paint/FingerPaintChore.h"
#include "game/chores/paint/StrokeSpeed.h"

class BbqStoveManager : public FingerPaintChore {
public:
    static constexpr int kBrushClip = 14;
    static constexpr float kBrushVolume = 0.5f;
    static constexpr float kLoudAt = 3.0f;     // brush speed (units a second) of the loop's full volume
    static constexpr float kRayLift = 0.07f;   // of the screen height, above the finger
    static constexpr float kToolLift = 0.1f;   // the brush rides this far off the bars
    static constexpr float kShineScale = 0.07f;
    // A pass lightens by 30 grey levels (white once past 170), sixty passes a second of contact.
    static constexpr DirtRule kRule{.step = 30, .cleanAbove = 0.9f, .spareVertices = 100, .passesPerSecond = 60.0f};

    eng::Ref<eng::MeshRenderer> car;   // the painted grate
    eng::Ref<eng::SceneObject> brush;  // the visible wire brush
    eng::MeshPtr carMesh;              // the grate's mesh instance, taken at start

    BbqStoveManager()
        : FingerPaintChore({.rule = kRule, .toolLift = kToolLift, .turn = ToolTurn::UpAlongNormal,
                            .loopClip = kBrushClip, .loopVolume = kBrushVolume}) {}

    void StartGame() override;
    void CleanAll() override;

    eng::MeshRenderer* model() const override { return car.Get(); }
    eng::SceneObject* tool() const override { return brush.Get(); }

protected:
    eng::MeshPtr& paintedMesh() override { return carMesh; }
    glm::vec2 AimOffset(const eng::Camera& cam) const override { return {0.0f, kRayLift * cam.screenSize().y}; }
    void OnPass(const PaintPass& pass, const eng::RaycastHit& hit) override;
    void WhileHeld() override;
    void WhileIdle() override { brushSpeed_.Reset(); }

private:
    StrokeSpeed brushSpeed_;
    float speed_ = 0.0f;  // of the brush this frame, for the loop's volume
};
