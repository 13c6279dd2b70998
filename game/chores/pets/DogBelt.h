// DogBelt: the leash handle the finger drags. It slides left and right at a fixed height a
// little in front of the camera; the dog steers by which side it is on. The first drag ever
// ends the leash hint ("IsTutorialFinished_DogWalk").
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class DogBelt : public eng::Component {
public:
    static constexpr float kSlideLimit = 0.5f;
    static constexpr float kHeight = -0.6f;
    static constexpr float kAhead = 1.0f;  // in front of the camera

    glm::vec3 mOffset{0.0f};
    float mZCoord = 0.0f;
    eng::Ref<eng::SceneObject> myTrans;  // the handle
    eng::Ref<eng::Camera> cam;           // unset: the main camera
    std::vector<eng::Ref<eng::SceneObject>> g_TutObjs;
    eng::Ref<eng::SceneObject> leash;    // the strap drawn from the handle to the dog's collar
    eng::Ref<eng::SceneObject> collar;

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnPointerDown(const eng::PointerEvent& e) override;
    void OnPointerDrag(const eng::PointerEvent& e) override;

private:
    void ShowHint(bool show);
    eng::Camera* camera() const { return cam ? cam.Get() : eng::Camera::main(); }
};
