// BurningUnit: the stitching brush on the sewing machine, enabled while the finger is held.
// Every frame the edge vertices inside the brush (the world box of `sphere`) turn to thread,
// along the whole way the brush went since the last frame, so a slow frame leaves no gap.
// The share of stitched vertices goes to the HUD; past 0.8 the obstacles go, at 0.99 the
// patch is done. Touching a blade or a roller while the machine runs spoils the attempt.
#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/chores/paint/VertexPainter.h"

class MoveObject;

class BurningUnit : public eng::Component {
public:
    static constexpr float kObstaclesGoAbove = 0.8f;
    static constexpr float kDoneAt = 0.99f;

    eng::Ref<eng::MeshRenderer> rope;    // the edge being stitched
    eng::Ref<eng::MeshRenderer> sphere;  // its world box is the brush
    eng::MeshPtr mMesh;                  // the edge mesh; its vertex colours are the stitches
    bool isStartColor = false;
    float progress = 0.0f;
    eng::Ref<MoveObject> moveObject;  // handed down by the set

    // Takes the edge to stitch (InitializeStitches): its vertices, none stitched yet.
    void InitializeStitches(eng::MeshRenderer& edge);
    // Every edge vertex stitched at once.
    void StitchAll();

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;

private:
    void Stitch(const eng::Bounds& brush);

    std::optional<VertexPainter> painter_;
    glm::vec3 lastBrush_{0.0f};  // the brush's middle at the last stitch
};
