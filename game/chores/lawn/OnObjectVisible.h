// OnObjectVisible: hides an object's renderers while the camera is closer to it than
// `distNew`, so scenery near the lens (a tree at the garden's near edge) does not hide the
// play, and shows them again once the camera is further off.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

class OnObjectVisible : public eng::Component {
public:
    float distNew = 3.0f;
    eng::Ref<eng::Camera> cam;
    std::vector<eng::Ref<eng::MeshRenderer>> renderers;

    void Awake() override;
    void OnEnable() override { cam = eng::Camera::main(); }
    void Update() override;
};
