// RecipeDrag: an ingredient that a finger carries. At the press it keeps its depth in front
// of the camera and where it sits relative to the finger; while held it follows the finger at
// that depth. FruitDrag and DragObject add what each does on release.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class RecipeDrag : public eng::Component {
public:
    glm::vec3 mOffset{0.0f};  // position minus the finger's world point at the press
    float mZCoord = 0.0f;     // depth in front of the camera at the press
    glm::vec3 startPos{0.0f};  // world position on the shelf
    int myID = 0;              // the ingredient id
    eng::Ref<eng::SceneObject> TargetTrans;  // receives accepted ingredients

    // Whether startPos has been taken (at the first update).
    bool HasStartPos() const { return hasStartPos_; }
    bool IsHeld() const { return held_; }

protected:
    void TakeStartPos() {
        startPos = transform().position();
        hasStartPos_ = true;
    }
    // Taken up by the finger at `screen`: straightened and grown to `heldScale`, with a tick.
    void PickUp(const eng::Camera& cam, glm::vec2 screen, float heldScale);
    // Let go where it is not taken: back to the shelf, shrunk to `shelfScale`.
    void SendBack(float shelfScale);
    // The finger let go; false when it was not holding this one.
    bool Release();
    // Where the finger puts the ingredient now.
    glm::vec3 Follow(const eng::Camera& cam, glm::vec2 screen) const;
    // A whole number of degrees of yaw in [0, 180), as ingredients lie on the shelf.
    void RandomYaw();

private:
    static constexpr float kBackSeconds = 0.5f;
    static constexpr float kGrowSeconds = 0.2f;

    bool hasStartPos_ = false;
    bool held_ = false;
};
