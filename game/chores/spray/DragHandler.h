// DragHandler: moves the spray gun with the finger. A press anywhere (but the top-left
// corner, or on the UI) takes hold of the gun where it is; from then on the gun moves as far
// as the finger does, at its own depth from the camera, kept inside its clamp ranges. The
// arrow keys move it too, for desktop play. Positions are in the gun's parent's space, so the
// set can stand anywhere in the house.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class DragHandler : public eng::Component {
public:
    static constexpr float kCorner = 0.2f;   // the top-left corner: this share of the width...
    static constexpr float kTop = 0.8f;      // ...above this share of the height
    static constexpr float kKeySpeed = 1.5f;  // units a second for a held arrow key

    eng::Ref<eng::Camera> latheCamera;  // unset: the main camera
    bool drag = false;
    bool dragN = false;  // moving by the keys
    glm::vec3 currentPosi{0.0f}, lastPosi{0.0f}, diff{0.0f};
    glm::vec3 objScreenPoint{0.0f};  // the gun's screen point at the press (z: its depth)
    glm::vec3 curPressPoint{0.0f};
    glm::vec3 offSetDistance{0.0f};  // gun − the point under the finger at the press
    glm::vec2 XclampValue{-1.0f, 1.0f};  // min, max of the local x
    glm::vec2 YclampValue{-1.0f, 1.0f};

    void Update() override;

    // A pointer here belongs to no chore input: the top-left corner of the screen.
    static bool InTopLeftCorner(glm::vec2 pointer, glm::vec2 screen) {
        return pointer.y > kTop * screen.y && pointer.x < kCorner * screen.x;
    }

private:
    glm::vec3 LocalPointUnderFinger(const eng::Camera& cam, glm::vec2 pointer) const;
    void MoveTo(const glm::vec3& local);
};
