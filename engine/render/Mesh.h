// Mesh: triangles with per-vertex positions, normals, colours and UVs, in the mesh's local
// space. Dirt painting rewrites colours every frame, so colour edits bump their own
// version and the renderer re-uploads only that stream; a batch that drops or restores
// whole pieces (cut grass) rewrites only its triangle list, and re-uploads only that.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace eng {

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
    bool Contains(const glm::vec3& p) const { return glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max)); }
    bool Intersects(const Bounds& o) const { return glm::all(glm::lessThanEqual(min, o.max)) && glm::all(glm::lessThanEqual(o.min, max)); }
    void Encapsulate(const glm::vec3& p) { min = glm::min(min, p); max = glm::max(max, p); }
};

class Mesh {
public:
    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> colors;   // dirt lives in red: 0 dirty, 1 clean
    std::vector<glm::vec2> uvs;
    std::vector<uint32_t> indices;   // triangles

    int vertexCount() const { return static_cast<int>(positions.size()); }
    Bounds bounds() const;

    // Call after editing colours (cheap upload), only the indices (cheap upload) or
    // anything else (full upload).
    void ColorsChanged() { ++colorVersion_; }
    void IndicesChanged() { ++indexVersion_; }
    void GeometryChanged() { ++geometryVersion_; ++colorVersion_; ++indexVersion_; }
    uint64_t colorVersion() const { return colorVersion_; }
    uint64_t indexVersion() const { return indexVersion_; }
    uint64_t geometryVersion() const { return geometryVersion_; }

    // Fills in missing normals (smooth, from the triangles), colours (white) and UVs (zero).
    void CompleteStreams();

private:
    uint64_t colorVersion_ = 1;
    uint64_t indexVersion_ = 1;
    uint64_t geometryVersion_ = 1;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace eng
