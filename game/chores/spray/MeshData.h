// MeshData: the painting state of one sprayed mesh. A spray pass gives every vertex within
// kSprayRadius of the spray point the spray colour: in varnish mode a vertex is retired once a
// pass finds it already light (so it counts after its second coat), in colour mode it counts
// at its first coat and can be recoloured afterwards. The vertices are kept in a grid of the
// mesh's local space, so a pass visits the few near the spray point.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/VertexGrid.h"

enum class SprayMode { Varnish, Colour };

struct MeshData {
    static constexpr float kSprayRadius = 0.17f;  // world units around the spray point
    static constexpr float kCoated = 0.8f;        // a varnish pass retires a vertex this light
    // A first coat of varnish is this pale honey (light enough to be retired by the next
    // pass), the second white: the player sees which parts still want a coat.
    static constexpr glm::vec3 kFirstCoat{0.93f, 0.84f, 0.66f};

    eng::Ref<eng::SceneObject> transform;  // the painted object: its transform places the vertices
    eng::MeshPtr mesh;
    int index = 0;  // its place in the chore's meshList
    // One flag per vertex: still to be varnished, and not yet painted in colour.
    std::vector<uint8_t> vertexIndexToProcess;
    std::vector<uint8_t> vertexIndexToProcessForProgress;
    std::vector<glm::vec4> color;           // the working vertex colours
    std::vector<glm::vec3> originalVertex;  // local positions

    // Takes the mesh's current colours and positions; every vertex starts to be done and counts.
    MeshData(eng::SceneObject& object, eng::MeshPtr mesh, int index);

    // One pass of the spray around `hitPoint` (world). Assigns the colours to the mesh when
    // one changed; true then.
    bool Spray(const glm::vec3& hitPoint, SprayMode mode, const glm::vec4& targetColor);

    // Progress counts only the vertices a spray can reach. Unmark all, then mark those within
    // the spray radius of each point a spray can meet, object posed as it is now.
    void ClearReach();
    void CountAll();
    void MarkReachNear(const glm::vec3& hitPoint);
    int reachable() const { return reachable_; }
    // Reachable vertices still to be done in that mode.
    int remaining(SprayMode mode) const { return mode == SprayMode::Varnish ? toProcess_ : forProgress_; }

private:
    template <class Visit>
    void ForEachWithin(const glm::vec3& hitPoint, Visit&& visit) const;

    eng::VertexGrid grid_;
    std::vector<uint8_t> counts_;  // one flag per vertex: it counts toward progress
    int reachable_ = 0;
    int toProcess_ = 0;   // counted vertices with vertexIndexToProcess set
    int forProgress_ = 0; // counted vertices with vertexIndexToProcessForProgress set
};

// The share of the vertices done: (total − remaining) / ((1 − k) × total), clamped to
// [0, 1], so that it reads 1 once all but the share k are done; 0 for nothing to paint.
float SprayProgress(int remaining, int total, float k);
