// camEffect: the camera follow of a chore's moving tool. When the tool becomes active the
// game camera zooms in to ToFOV with the tool's renderers hidden and the chore's input held
// (see ToolCameraFollow); then the camera follows the tool at 4 units a second. The flow
// turns these off when the chore finishes (ChoreAbstractClass::camMoves).
#pragma once

#include "game/cameras/ToolCameraFollow.h"

class camEffect : public ToolCameraFollow {
public:
    float ToFOV = 5.0f;  // orthographic size after the zoom
    // Hidden during the zoom; when the template lists none, every renderer under the tool.
    std::vector<eng::Ref<eng::Component>> renderers;

    static constexpr float kFollowSpeed = 4.0f;

    void OnEnable() override;
    void Update() override { FollowTool(kFollowSpeed); }
};
