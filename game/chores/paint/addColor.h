// addColor: keeps a painted model dirty. It sits on the model next to its MeshRenderer and
// paints the mesh black whenever the model is shown, and the chores call it at their end,
// so every play starts from a fully dirty surface.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

class addColor : public eng::Component {
public:
    eng::MeshPtr mesh;  // the mesh instance last painted; taken from the renderer each time

    void OnEnable() override { paintBlack(); }

    // Every vertex colour to opaque black. Without a renderer or mesh there is nothing to do.
    void paintBlack();
};
