// addColor2: the colour presets of a sprayed object. It sits on the object next to its
// MeshRenderer; each preset gives every vertex of the renderer's mesh one colour. An object
// turns the default brown whenever it is shown, so every play starts from bare wood.
#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

class addColor2 : public eng::Component {
public:
    static constexpr glm::vec4 kDefault{147.0f / 255.0f, 104.0f / 255.0f, 63.0f / 255.0f, 1.0f};

    eng::MeshPtr mesh;  // the mesh instance last coloured; taken from the renderer each time

    void OnEnable() override { DoDefault(); }

    void DoDefault() { Fill(kDefault); }
    void DoBlack() { Fill({0, 0, 0, 1}); }
    void DoWhite() { Fill({1, 1, 1, 1}); }

private:
    void Fill(const glm::vec4& color);
};
