#include "game/chores/lawn/GrassField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace {

constexpr int kVertsPerLeaf = 3;
constexpr int kIndicesPerLeaf = 6;  // both faces: a leaf is seen from either side
constexpr int kVertsPerTuft = GrassField::kLeaves * kVertsPerLeaf;
constexpr int kIndicesPerTuft = GrassField::kLeaves * kIndicesPerLeaf;

// A cheap, fixed shade per blade, so the lawn is not one flat green.
float Shade(int blade) {
    const uint32_t h = static_cast<uint32_t>(blade) * 2654435761u;
    return static_cast<float>((h >> 16) & 0xff) / 255.0f;
}

}  // namespace

void GrassField::Build(eng::SceneObject& bush) {
    bush_ = &bush;
    const eng::Transform& parent = bush.transform();
    const int count = parent.childCount();
    blades_.assign(static_cast<size_t>(count), {});
    positions_.resize(static_cast<size_t>(count));
    slotOf_.resize(static_cast<size_t>(count));
    bladeIn_.resize(static_cast<size_t>(count));
    found_.reserve(64);
    live_ = count;

    mesh_ = std::make_shared<eng::Mesh>();
    mesh_->name = "GrassBatch";
    mesh_->positions.reserve(static_cast<size_t>(count * kVertsPerTuft));
    mesh_->indices.reserve(static_cast<size_t>(count * kIndicesPerTuft));
    for (int i = 0; i < count; ++i) {
        const eng::Transform& blade = *parent.GetChild(i);
        blades_[static_cast<size_t>(i)] = &blade.sceneObject();
        positions_[static_cast<size_t>(i)] = blade.localPosition();
        slotOf_[static_cast<size_t>(i)] = i;
        bladeIn_[static_cast<size_t>(i)] = i;
        AddTuft(i, blade.localEulerAngles().y);
    }
    grid_.Build(positions_, 4);
    mesh_->GeometryChanged();

    eng::MeshRenderer* renderer = bush.GetComponent<eng::MeshRenderer>();
    if (!renderer) renderer = &bush.AddComponent<eng::MeshRenderer>();
    renderer->mesh = mesh_;
    renderer->SetMaterial(eng::Material::Make());
    renderer->SetEnabled(count > 0);
    batch_ = renderer;
}

// Three leaves crossed at 60°, each a slim triangle leaning a little outwards, dark at the
// foot and bright at the tip. Normals point up so the lawn is lit evenly by the sun.
void GrassField::AddTuft(int blade, float yaw) {
    eng::Mesh& m = *mesh_;
    const glm::vec3 foot = positions_[static_cast<size_t>(blade)];
    const float shade = Shade(blade);
    const glm::vec4 root{0.16f, 0.38f + 0.08f * shade, 0.1f, 1.0f};
    const glm::vec4 tip{0.45f + 0.15f * shade, 0.78f + 0.1f * shade, 0.25f, 1.0f};
    const float height = kLeafHeight * (0.8f + 0.4f * shade);
    for (int leaf = 0; leaf < kLeaves; ++leaf) {
        const float a = glm::radians(yaw + 60.0f * static_cast<float>(leaf));
        const glm::vec3 across(std::cos(a) * 0.5f * kLeafWidth, 0.0f, -std::sin(a) * 0.5f * kLeafWidth);
        const glm::vec3 lean(std::sin(a) * 0.04f, 0.0f, std::cos(a) * 0.04f);
        const auto first = static_cast<uint32_t>(m.positions.size());
        m.positions.insert(m.positions.end(), {foot - across, foot + across, foot + lean + glm::vec3(0, height, 0)});
        m.normals.insert(m.normals.end(), 3, glm::vec3(0, 1, 0));
        m.colors.insert(m.colors.end(), {root, root, tip});
        m.uvs.insert(m.uvs.end(), {{0, 0}, {1, 0}, {0.5f, 1}});
        m.indices.insert(m.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 1});
    }
}

bool GrassField::Cut(int blade) {
    const auto b = static_cast<size_t>(blade);
    const int slot = slotOf_[b];
    if (slot < 0) return false;
    if (eng::SceneObject* o = blades_[b].Get()) o->SetActive(false);
    // The last uncut tuft's run moves into the freed one; the list loses one run at its end.
    const int last = live_ - 1;
    std::vector<uint32_t>& indices = mesh_->indices;
    if (slot != last) {
        const auto to = static_cast<size_t>(slot * kIndicesPerTuft);
        const auto from = static_cast<size_t>(last * kIndicesPerTuft);
        std::copy(indices.begin() + static_cast<std::ptrdiff_t>(from),
                  indices.begin() + static_cast<std::ptrdiff_t>(from + kIndicesPerTuft),
                  indices.begin() + static_cast<std::ptrdiff_t>(to));
        const int moved = bladeIn_[static_cast<size_t>(last)];
        bladeIn_[static_cast<size_t>(slot)] = moved;
        slotOf_[static_cast<size_t>(moved)] = slot;
    }
    indices.resize(static_cast<size_t>(last * kIndicesPerTuft));
    slotOf_[b] = -1;
    live_ = last;
    mesh_->IndicesChanged();
    // An empty list is not a mesh the renderer can draw: the batch goes with the last blade.
    if (live_ == 0)
        if (eng::MeshRenderer* r = batch_.Get()) r->SetEnabled(false);
    return true;
}
