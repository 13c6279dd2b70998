// DogFollowCam: keeps the camera behind the walking dog. After every frame's updates the
// camera closes on the point 3 units behind the dog along z, keeping its height and side.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DogFollowCam : public eng::Component {
public:
    static constexpr float kBehind = 3.0f;
    static constexpr float kRate = 2.0f;  // per second

    eng::Ref<eng::SceneObject> dog;
    eng::Ref<eng::SceneObject> myTrans;  // the camera

    void LateUpdate() override;
};
