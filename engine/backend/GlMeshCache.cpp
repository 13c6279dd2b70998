/*
 * Keeps GPU buffers for meshes, keyed by the mesh's address, and refreshes them by comparing
 * version numbers. Sync is the way in: it finds or makes the entry, then picks the smallest upload
 * that covers what changed. The two upload methods check the mesh first and record in the entry
 * whether it can be drawn, which decides whether Sync returns buffers or null. Both end in
 * SendIndices, which stores the index count and version. Every call that uploads or releases needs
 * the GL context current.
 */
#include "engine/backend/GlMeshCache.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace eng {
namespace {

template <class T>
GLsizeiptr Bytes(const std::vector<T>& v) {
    return static_cast<GLsizeiptr>(v.size() * sizeof(T));
}

// Ties a buffer to an attribute of the bound vertex array. The buffer may still be empty, since
// the array refers to it by name; stride 0 means the values are tightly packed.
void Attach(GLuint buffer, GLuint location, GLint components) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, 0, nullptr);
}

// Why a mesh cannot be drawn, or empty when it can.
std::string Problem(const Mesh& m) {
    const size_t n = m.positions.size();
    // Has to come first: max_element below is dereferenced, which needs at least one index.
    if (n == 0 || m.indices.empty()) return "it has no triangles";
    if (m.normals.size() != n || m.colors.size() != n || m.uvs.size() != n)
        return "its normals, colours or UVs do not match its positions (call CompleteStreams)";
    if (m.indices.size() % 3 != 0) return "its index count is not a multiple of 3";
    // With 4 vertices the highest valid index is 3, so a 4 is refused.
    if (*std::max_element(m.indices.begin(), m.indices.end()) >= n) return "an index is past its last vertex";
    return {};
}

// Boxes and slabs give each face corners of its own; spheres and the like share smooth normals.
bool FlatFaces(const Mesh& m) {
    // Looks normals up through the indices, so it may run only on a mesh that passed Problem. The
    // comparison is exact: one corner that differs in the last bit makes the whole mesh count as
    // not flat.
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const glm::vec3& n = m.normals[m.indices[i]];
        if (m.normals[m.indices[i + 1]] != n || m.normals[m.indices[i + 2]] != n) return false;
    }
    return true;
}

}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [mesh, e] : entries_) Release(e);
}

void GlMeshCache::Release(Entry& e) {
    Buffers& b = e.buffers;
    const GLuint buffers[] = {b.position, b.normal, b.color, b.uv, b.index};
    glDeleteBuffers(5, buffers);
    glDeleteVertexArrays(1, &b.vertexArray);
    // Back to name 0, which GL's delete calls ignore, so releasing the entry again would delete
    // nothing.
    b = {};
}

void GlMeshCache::ReleaseDead() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.mesh.expired()) {
            ++it;
            continue;
        }
        Release(it->second);
        // erase gives the next entry, so the loop steps forward itself only past entries it keeps.
        it = entries_.erase(it);
    }
}

const GlMeshCache::Buffers* GlMeshCache::Sync(const MeshPtr& mesh) {
    auto it = entries_.find(mesh.get());
    if (it != entries_.end() && it->second.mesh.expired()) {
        Release(it->second);  // the old mesh died and a new one took its address
        entries_.erase(it);
        it = entries_.end();
    }
    // A new entry starts undrawable with its versions at 0; the mesh's differing geometry version
    // is what sets off the first full upload below.
    if (it == entries_.end()) {
        Entry e;
        e.mesh = mesh;
        Buffers& b = e.buffers;
        glGenVertexArrays(1, &b.vertexArray);
        GLuint ids[5];
        glGenBuffers(5, ids);
        b.position = ids[0], b.normal = ids[1], b.color = ids[2], b.uv = ids[3], b.index = ids[4];
        // The array remembers which buffer feeds each attribute; refilling a buffer keeps that.
        glBindVertexArray(b.vertexArray);
        Attach(b.position, kPosition, 3);
        Attach(b.normal, kNormal, 3);
        Attach(b.color, kColor, 4);
        Attach(b.uv, kUv, 2);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.index);
        glBindVertexArray(0);
        it = entries_.emplace(mesh.get(), e).first;
    }

    Entry& e = it->second;
    const Mesh& m = *mesh;
    // A full upload also sends colours and indices and records all three versions, so neither of
    // the smaller uploads follows it in the same call.
    if (e.geometryVersion != m.geometryVersion()) {
        UploadGeometry(m, e);
    } else if (e.indexVersion != m.indexVersion()) {
        UploadIndices(m, e);
    }
    if (e.drawable && e.colorVersion != m.colorVersion()) {
        // glBufferSubData writes into the existing store and cannot enlarge it, so the count must
        // match what was uploaded.
        if (m.colors.size() == e.vertexCount) {
            glBindBuffer(GL_ARRAY_BUFFER, e.buffers.color);
            glBufferSubData(GL_ARRAY_BUFFER, 0, Bytes(m.colors), m.colors.data());
            ++colorUploads_;
        } else {
            Log("renderer: mesh \"" + m.name + "\" changed its vertex count without GeometryChanged");
            e.drawable = false;
        }
    }
    e.colorVersion = m.colorVersion();
    return e.drawable ? &e.buffers : nullptr;
}

void GlMeshCache::UploadGeometry(const Mesh& m, Entry& e) {
    // Recorded before the check, so a mesh that fails it is logged once and not on every Sync.
    e.geometryVersion = m.geometryVersion();
    e.colorVersion = m.colorVersion();
    e.indexVersion = m.indexVersion();
    const std::string problem = Problem(m);
    e.drawable = problem.empty();
    if (!e.drawable) {
        Log("renderer: mesh \"" + m.name + "\" is not drawn: " + problem);
        return;
    }
    const Buffers& b = e.buffers;
    glBindBuffer(GL_ARRAY_BUFFER, b.position);
    glBufferData(GL_ARRAY_BUFFER, Bytes(m.positions), m.positions.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, b.normal);
    glBufferData(GL_ARRAY_BUFFER, Bytes(m.normals), m.normals.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, b.color);
    glBufferData(GL_ARRAY_BUFFER, Bytes(m.colors), m.colors.data(), GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, b.uv);
    glBufferData(GL_ARRAY_BUFFER, Bytes(m.uvs), m.uvs.data(), GL_STATIC_DRAW);
    // Sync and UploadIndices compare against this later to notice a vertex count that changed
    // without a full upload.
    e.vertexCount = m.positions.size();
    e.buffers.flatFaces = FlatFaces(m);
    SendIndices(m, e);
    ++geometryUploads_;
}

// The vertices stay as they were; the triangles are a new list over them. A list that got
// empty or points past the vertices makes the mesh undrawable, as a full upload would.
void GlMeshCache::UploadIndices(const Mesh& m, Entry& e) {
    const std::string problem = Problem(m);
    // Problem sees only the mesh as it is now. If 8 vertices were uploaded and the mesh has since
    // grown to 10, index 9 passes there but points past the GPU's buffers, so the uploaded count
    // is compared as well.
    e.drawable = problem.empty() && m.positions.size() == e.vertexCount;
    if (!e.drawable) {
        Log("renderer: mesh \"" + m.name + "\" is not drawn: " +
            (problem.empty() ? "its vertex count changed without GeometryChanged" : problem));
        e.indexVersion = m.indexVersion();
        return;
    }
    // Worked out again because a new triangle may join vertices whose normals differ.
    e.buffers.flatFaces = FlatFaces(m);
    SendIndices(m, e);
    ++indexUploads_;
}

void GlMeshCache::SendIndices(const Mesh& m, Entry& e) {
    // The element buffer belongs to the vertex array: bind that first so no other is changed.
    glBindVertexArray(e.buffers.vertexArray);
    // Replaces the whole store, as the new list may be longer or shorter than the last.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, Bytes(m.indices), m.indices.data(), GL_DYNAMIC_DRAW);
    glBindVertexArray(0);
    e.buffers.indexCount = static_cast<int>(m.indices.size());
    e.indexVersion = m.indexVersion();
}

}  // namespace eng
