// ToolCameraFollow: what camEffect and camCarpet share. When a chore's tool becomes active,
// the camera zooms in from an orthographic size of 8.85 (after 0.5 s, over 1.5 s) with the
// tool's renderers hidden until the zoom ends; from then on, every frame, the camera keeps
// the offset it had from the tool, moving towards it at a limited speed.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class ChoreAbstractClass;

class ToolCameraFollow : public eng::Component {
public:
    // Both handed down by the chore's holder when it creates the chore's copy.
    eng::Ref<eng::Camera> cam;               // the chore camera (GameManager.MainCamera)
    eng::Ref<ChoreAbstractClass> heldChore;  // whose input the intro holds
    glm::vec3 offsetDistance{0.0f};  // camera position minus tool position at the start
    glm::vec3 initIronPos{0.0f};     // tool position at the start
    glm::vec3 dest{0.0f};            // where the camera is heading

    static constexpr float kIntroSize = 8.85f;
    static constexpr float kZoomDelay = 0.5f;
    static constexpr float kZoomSeconds = 1.5f;

protected:
    // Hides `hidden`, measures the offset and starts the zoom to `toSize`. With
    // `holdsChoreInput` the current chore ignores touches from the first zoom step on, until
    // the zoom ends, so the player cannot act before the tool shows up.
    void StartIntro(std::vector<eng::Ref<eng::Component>> hidden, float toSize, bool holdsChoreInput);
    // Moves the camera straight towards the tool plus the offset by at most `speed` units a
    // second of game time, arriving exactly when closer than that.
    void FollowTool(float speed);
};
