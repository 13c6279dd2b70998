/*
 * Walks the scene's object trees depth first, filing cameras, meshes and particle systems into
 * lists and folding the lights into one lighting record. Gather empties the last result, starts
 * Visit at each root and orders the cameras once the walk is over. The lists hold plain pointers
 * and own nothing, so a result must not be used after its components are destroyed.
 */
#include "engine/render/RenderList.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace eng {

void RenderList::Gather(const Scene& scene) {
    cameras.clear();
    meshes.clear();
    particles.clear();
    lighting = {};
    for (const SceneObject* root : scene.roots()) Visit(*root);
    // Insertion order breaks ties, and std::sort is not stable: sort by depth with a stable
    // insertion sort instead, which is also allocation free and quick for a handful of cameras.
    for (size_t i = 1; i < cameras.size(); ++i)
        for (size_t j = i; j > 0 && cameras[j]->depth < cameras[j - 1]->depth; --j) std::swap(cameras[j], cameras[j - 1]);
}

void RenderList::Visit(const SceneObject& object) {
    // Returning here drops the whole subtree, as children are reached only from the end of this
    // function.
    if (!object.IsAlive() || !object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
        Component* c = component.get();
        if (!c->IsAlive() || !c->enabled()) continue;
        if (auto* camera = dynamic_cast<Camera*>(c)) {
            cameras.push_back(camera);
        } else if (auto* renderer = dynamic_cast<MeshRenderer*>(c)) {
            if (renderer->mesh && !renderer->materials.empty()) meshes.push_back(renderer);
        } else if (auto* system = dynamic_cast<ParticleSystem*>(c)) {
            if (system->particleCount() > 0) particles.push_back(system);
        } else if (auto* light = dynamic_cast<Light*>(c)) {
            const glm::vec3 color = glm::vec3(light->color) * light->intensity;
            if (light->type == LightType::Ambient) {
                lighting.ambient += color;
            } else if (lighting.directionalCount == SceneLighting::kMaxDirectional) {
                // The count stops at 4: a fifth directional light raises the flag and is not
                // stored, which keeps the index below inside the arrays.
                lighting.tooManyDirectional = true;
            } else {
                const int k = lighting.directionalCount++;
                lighting.directions[static_cast<size_t>(k)] = glm::normalize(light->direction());
                lighting.colors[static_cast<size_t>(k)] = color;
            }
        }
    }
    // Children follow their parent's own components, which sets the scene order that cameras of
    // equal depth keep.
    for (const Transform* child : object.transform().children()) Visit(child->sceneObject());
}

}  // namespace eng
