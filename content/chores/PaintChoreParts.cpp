/*
 * Assembles chore sets from small pieces. The helpers that create objects hang them under the
 * parent they are given and place them in its space, so a piece follows when that parent moves. A
 * returned reference lets the caller go on adding components or children. AddPaintedModel instead
 * dresses an object that already exists, and AppendMesh touches mesh data alone. Nothing is
 * remembered between calls.
 */
#include "content/chores/PaintChoreParts.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "game/chores/ChoreAbstractClass.h"
#include "game/chores/paint/addColor.h"

namespace content {

eng::MeshRenderer& AddPaintedModel(eng::SceneObject& obj, eng::MeshPtr mesh, glm::vec4 dirtyLook, glm::vec4 cleanLook) {
    // Each look is a single texel, so the mesh's uvs have no influence on the colour.
    auto material = eng::Material::Make();
    material->SetTexture("_TexA", eng::Texture::Make("dirty", 1, 1, dirtyLook));
    material->SetTexture("_TexB", eng::Texture::Make("clean", 1, 1, cleanLook));
    auto& renderer = obj.AddComponent<eng::MeshRenderer>(mesh, material);
    // The collider takes the very mesh that is drawn, so a hit on it matches the visible surface.
    obj.AddComponent<eng::MeshCollider>().SetMesh(mesh);
    obj.AddComponent<addColor>();  // dirty whenever it is shown
    return renderer;
}

eng::MeshRenderer& AddBrushVolume(eng::SceneObject& parent, glm::vec3 localPosition, glm::vec3 size) {
    auto& obj = parent.scene().CreateObject("Detect", &parent.transform());
    obj.transform().SetLocalPosition(localPosition);
    return obj.AddComponent<eng::MeshRenderer>(eng::Primitives::Box(size), nullptr);
}

eng::SceneObject& AddCamSpot(eng::SceneObject& parent, glm::vec3 localPosition, glm::vec3 localTarget) {
    auto& obj = parent.scene().CreateObject("CamSpot", &parent.transform());
    obj.transform().SetLocalPosition(localPosition);
    // LookAt takes a world point, hence the conversion, and it needs the position set above, since
    // the direction runs from there to the target.
    obj.transform().LookAt(parent.transform().TransformPoint(localTarget));
    return obj;
}

eng::SceneObject& AddHandSpot(eng::SceneObject& parent, glm::vec3 localPosition) {
    auto& obj = parent.scene().CreateObject("HandSpot", &parent.transform());
    obj.transform().SetLocalPosition(localPosition);
    return obj;
}

// `part` needs a normal and a uv for each position, and must not be `into` itself: the loop would
// chase a list that grows with every pass.
void AppendMesh(eng::Mesh& into, const eng::Mesh& part, const glm::mat4& place) {
    // Taken before anything is added: with 24 vertices already in `into`, index 3 of `part`
    // becomes 27.
    const auto base = static_cast<uint32_t>(into.positions.size());
    for (size_t v = 0; v < part.positions.size(); ++v) {
        into.positions.push_back(glm::vec3(place * glm::vec4(part.positions[v], 1.0f)));
        // With w at 0 the move in `place` drops out and only its turn acts on the normal.
        into.normals.push_back(glm::normalize(glm::vec3(place * glm::vec4(part.normals[v], 0.0f))));
        into.uvs.push_back(part.uvs[v]);
    }
    for (uint32_t index : part.indices) into.indices.push_back(base + index);
}

void AddToolLooks(eng::SceneObject& tool, ChoreAbstractClass& chore, const std::function<void(eng::SceneObject&)>& plain,
                  const std::function<void(eng::SceneObject&)>& upgraded) {
    auto& shown = tool.scene().CreateObject("Default", &tool.transform());
    plain(shown);
    auto& won = tool.scene().CreateObject("Upgraded", &tool.transform());
    upgraded(won);
    won.SetActive(false);
    chore.myDefaultItem = &shown;
    chore.myUpgradedItem = &won;
}

// Angles are in degrees. The returned renderer leads on to the object or its transform for
// colliders, scale and the like.
eng::MeshRenderer& AddSolid(eng::SceneObject& parent, const char* name, eng::MeshPtr mesh, glm::vec4 color,
                            glm::vec3 localPosition, glm::vec3 localEulers) {
    auto& obj = parent.scene().CreateObject(name, &parent.transform());
    obj.transform().SetLocalPosition(localPosition);
    obj.transform().SetLocalEulerAngles(localEulers);
    return obj.AddComponent<eng::MeshRenderer>(std::move(mesh), eng::Material::Make(color));
}

eng::SceneObject& AddTrigger(eng::SceneObject& parent, const char* name, glm::vec3 localPosition, glm::vec3 size) {
    auto& obj = parent.scene().CreateObject(name, &parent.transform());
    obj.transform().SetLocalPosition(localPosition);
    auto& box = obj.AddComponent<eng::BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(true);
    return obj;
}

}  // namespace content
