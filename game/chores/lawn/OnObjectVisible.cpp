/*
 * Gathers the renderers at and below its object when it wakes, then switches them off or on each
 * frame by the camera's distance to the object's own position.
 */
#include "game/chores/lawn/OnObjectVisible.h"

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"

void OnObjectVisible::Awake() {
    renderers.clear();
    for (eng::MeshRenderer* r : sceneObject().GetComponentsInChildren<eng::MeshRenderer>(true)) renderers.emplace_back(r);
}

void OnObjectVisible::Update() {
    const eng::Camera* camera = cam.Get();
    if (!camera) return;
    // At exactly distNew the object still shows.
    const bool near = glm::distance(camera->transform().position(), transform().position()) < distNew;
    for (const eng::Ref<eng::MeshRenderer>& r : renderers)
        if (eng::MeshRenderer* renderer = r.Get()) renderer->SetEnabled(!near);
}
