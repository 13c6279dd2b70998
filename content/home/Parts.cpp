/*
 * Creates the objects the home scene is put together from, each helper resting on the one before:
 * Slab calls Part, and Part calls Pivot, so placement is done in one place.
 */
#include "content/home/Parts.h"

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace home {

eng::SceneObject& Pivot(eng::Transform& parent, const char* name, glm::vec3 position, glm::vec3 euler) {
    eng::SceneObject& o = parent.sceneObject().scene().CreateObject(name, &parent);
    o.transform().SetLocalPosition(position);
    o.transform().SetLocalEulerAngles(euler);
    return o;
}

// Makes a material for each call. Parts that must change colour together are given a common one
// afterwards, as Room.cpp does with its side walls.
eng::SceneObject& Part(eng::Transform& parent, const char* name, eng::MeshPtr mesh, glm::vec4 color,
                       glm::vec3 position, glm::vec3 euler) {
    eng::SceneObject& o = Pivot(parent, name, position, euler);
    o.AddComponent<eng::MeshRenderer>(std::move(mesh), eng::Material::Make(color));
    return o;
}

// Takes no rotation; a tilted box goes through Part, like the sofa's cushion.
eng::SceneObject& Slab(eng::Transform& parent, const char* name, glm::vec3 size, glm::vec4 color, glm::vec3 position) {
    return Part(parent, name, eng::Primitives::Box(size), color, position);
}

}  // namespace home
