/*
 * Keeps per-vertex flags together with running totals, so progress can be read without scanning a
 * mesh. Spray and MarkReachNear both go through ForEachWithin, which turns a world hit point into
 * vertex indices. Each total must equal the number of counted vertices whose flag is set, so a
 * change to a flag has to adjust its total too.
 */
#include "game/chores/spray/MeshData.h"

#include <algorithm>

#include "game/chores/paint/PaintPass.h"

MeshData::MeshData(eng::SceneObject& object, eng::MeshPtr m, int i)
    : transform(&object), mesh(std::move(m)), index(i) {
    const size_t n = mesh->positions.size();
    originalVertex = mesh->positions;
    // Existing colours stay; a mesh with too few is filled up with white.
    mesh->colors.resize(n, glm::vec4(1.0f));
    color = mesh->colors;
    vertexIndexToProcess.assign(n, 1);
    vertexIndexToProcessForProgress.assign(n, 1);
    counts_.assign(n, 1);
    reachable_ = toProcess_ = forProgress_ = static_cast<int>(n);
    grid_.Build(originalVertex);
}

template <class Visit>
void MeshData::ForEachWithin(const glm::vec3& hitPoint, Visit&& visit) const {
    const eng::SceneObject* object = transform.Get();
    if (!object) return;
    const glm::mat4& toWorld = object->transform().localToWorld();
    const glm::mat4 toLocal = glm::inverse(toWorld);
    // The sphere's world box, mapped into the mesh's space, picks the candidates; the exact
    // world distance decides.
    eng::Bounds box{glm::vec3(toLocal * glm::vec4(hitPoint, 1.0f)), glm::vec3(toLocal * glm::vec4(hitPoint, 1.0f))};
    // All eight corners are mapped, because under a rotation any of them can become the extreme of
    // the local box.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 d(corner & 1 ? kSprayRadius : -kSprayRadius, corner & 2 ? kSprayRadius : -kSprayRadius,
                          corner & 4 ? kSprayRadius : -kSprayRadius);
        box.Encapsulate(glm::vec3(toLocal * glm::vec4(hitPoint + d, 1.0f)));
    }
    grid_.ForEachNear(box, [&](const eng::VertexGrid::Entry& e) {
        if (glm::distance(hitPoint, VertexToWorld(toWorld, e.position)) <= kSprayRadius) visit(e.index);
    });
}

bool MeshData::Spray(const glm::vec3& hitPoint, SprayMode mode, const glm::vec4& targetColor) {
    bool changed = false;
    // The working colours and the mesh's stay equal entry by entry: only the colour stream
    // is uploaded, once, when something changed.
    auto Paint = [&](uint32_t i, const glm::vec4& c) {
        if (color[i] == c) return;
        color[i] = c;
        mesh->colors[i] = c;
        changed = true;
    };
    ForEachWithin(hitPoint, [&](uint32_t i) {
        if (mode == SprayMode::Varnish) {
            if (!vertexIndexToProcess[i]) return;  // retired: no longer tested
            // A vertex with red 0.3 is below 0.8 and turns honey with red 0.93; the next pass
            // finds 0.93, retires it and paints it white.
            if (color[i].r < kCoated) {
                Paint(i, glm::vec4(kFirstCoat, color[i].a));
                return;
            }
            vertexIndexToProcess[i] = 0;
            // A vertex outside the measured reach is still painted and retired, but leaves the
            // total alone.
            if (counts_[i]) --toProcess_;
            Paint(i, glm::vec4(1.0f, 1.0f, 1.0f, color[i].a));
        } else {
            Paint(i, targetColor);
            // The flag falls only once, so recolouring a vertex doesn't lower the total again.
            if (vertexIndexToProcessForProgress[i]) {
                vertexIndexToProcessForProgress[i] = 0;
                if (counts_[i]) --forProgress_;
            }
        }
    });
    if (changed) mesh->ColorsChanged();
    return changed;
}

void MeshData::ClearReach() {
    std::fill(counts_.begin(), counts_.end(), 0);
    reachable_ = toProcess_ = forProgress_ = 0;
}

void MeshData::CountAll() {
    std::fill(counts_.begin(), counts_.end(), 1);
    reachable_ = static_cast<int>(counts_.size());
    toProcess_ = static_cast<int>(std::count(vertexIndexToProcess.begin(), vertexIndexToProcess.end(), 1));
    forProgress_ = static_cast<int>(
        std::count(vertexIndexToProcessForProgress.begin(), vertexIndexToProcessForProgress.end(), 1));
}

void MeshData::MarkReachNear(const glm::vec3& hitPoint) {
    ForEachWithin(hitPoint, [&](uint32_t i) {
        // Spray points of the sweep overlap; without this test a vertex near two of them would be
        // counted twice.
        if (counts_[i]) return;
        counts_[i] = 1;
        ++reachable_;
        // The flags are 0 or 1, so a vertex already done adds to the reach but not to what
        // remains.
        toProcess_ += vertexIndexToProcess[i];
        forProgress_ += vertexIndexToProcessForProgress[i];
    });
}

float SprayProgress(int remaining, int total, float k) {
    const float t = static_cast<float>(total);
    // True for a total of 0 or a k of 1, where the division below would be by zero.
    if (t == t * k) return 0.0f;
    // With total 1000 and k 0.05, 525 remaining gives -475 / -950 = 0.5, and 50 remaining gives 1.
    return std::clamp((static_cast<float>(remaining) - t) / (t * k - t), 0.0f, 1.0f);
}
