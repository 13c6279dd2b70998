// RenderList: what a renderer draws this frame, gathered from the scene. Cameras come in the
// order they draw (increasing depth, then scene order), and only active, enabled things are
// listed. Gathering again reuses the lists' memory, so a steady scene allocates nothing.
#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

namespace eng {

class Camera;
class MeshRenderer;
class ParticleSystem;
class Scene;
class SceneObject;

// The lights summed for the shader: all ambient lights in one colour, and the first few
// directional lights (colour already times intensity).
struct SceneLighting {
    static constexpr int kMaxDirectional = 4;
    glm::vec3 ambient{0.0f};
    int directionalCount = 0;
    std::array<glm::vec3, kMaxDirectional> directions{};  // where the rays travel, unit length
    std::array<glm::vec3, kMaxDirectional> colors{};
    bool tooManyDirectional = false;  // some were left out
};

struct RenderList {
    std::vector<Camera*> cameras;
    std::vector<MeshRenderer*> meshes;  // with a mesh and at least one material
    std::vector<ParticleSystem*> particles;  // with particles to draw
    SceneLighting lighting;

    void Gather(const Scene& scene);

private:
    void Visit(const SceneObject& object);
};

}  // namespace eng
