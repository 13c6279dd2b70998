// GlMeshCache: the GPU copy of each mesh the renderer draws, one buffer per vertex stream.
// A mesh whose colours alone changed (dirt painting, every frame) has only its colour
// buffer rewritten, one whose triangle list alone changed only its index buffer; a
// geometry change uploads everything. Entries of meshes that died are
// released by ReleaseDead.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"

namespace eng {

class GlMeshCache {
public:
    // Attribute locations; the renderer's mesh shader declares the same ones.
    enum Attribute : unsigned { kPosition = 0, kNormal = 1, kColor = 2, kUv = 3 };

    struct Buffers {
        unsigned vertexArray = 0;
        unsigned position = 0, normal = 0, color = 0, uv = 0, index = 0;
        int indexCount = 0;
        bool flatFaces = false;  // each triangle has one normal at all three corners
    };

    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // The mesh's buffers, after uploading whatever changed since the last call; null for a
    // mesh that cannot be drawn (said once in the log until its geometry changes).
    const Buffers* Sync(const MeshPtr& mesh);
    void ReleaseDead();

    // Counts since the cache was made: what the tests and the benchmark watch.
    int64_t colorUploads() const { return colorUploads_; }
    int64_t indexUploads() const { return indexUploads_; }
    int64_t geometryUploads() const { return geometryUploads_; }

private:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;  // weak: a new mesh at a dead one's address is not mistaken for it
        Buffers buffers;
        uint64_t geometryVersion = 0;
        uint64_t colorVersion = 0;
        uint64_t indexVersion = 0;
        size_t vertexCount = 0;  // as uploaded: the colour buffer's size
        bool drawable = false;
    };

    void UploadGeometry(const Mesh& mesh, Entry& e);
    void UploadIndices(const Mesh& mesh, Entry& e);
    static void SendIndices(const Mesh& mesh, Entry& e);
    static void Release(Entry& e);

    std::unordered_map<const Mesh*, Entry> entries_;
    int64_t colorUploads_ = 0;
    int64_t indexUploads_ = 0;
    int64_t geometryUploads_ = 0;
};

}  // namespace eng
