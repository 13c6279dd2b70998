/*
 * Equips scene objects for finding keys. HideKey makes sure a prop with a mesh can be touched,
 * builds a hidden gold key from primitives as its child and adds the InteractableObject;
 * MarkKeyFinder gives a tool a trigger sphere and the Interactee that goes with it. Nothing here
 * reveals a key.
 */
#include "content/keys/KeyHider.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/keys/InteractableObject.h"
#include "game/keys/Interactee.h"

namespace keys {
namespace {

constexpr glm::vec4 kGold{1.0f, 0.8f, 0.2f, 1.0f};

void KeyPart(eng::SceneObject& key, const char* name, eng::MeshPtr mesh, glm::vec3 at, glm::vec3 eulers = {}) {
    auto& part = key.scene().CreateObject(name, &key.transform());
    part.transform().SetLocalPosition(at);
    part.transform().SetLocalEulerAngles(eulers);
    part.AddComponent<eng::MeshRenderer>(std::move(mesh), eng::Material::Make(kGold));
}

// Standing up along y, its ring at the top facing −z, two teeth off the shaft's foot.
void BuildKey(eng::SceneObject& prop, float length, glm::vec3 at) {
    // Being a child of the prop, the key moves with it, and `at` is read in the prop's space.
    auto& key = prop.scene().CreateObject("Key", &prop.transform());
    key.transform().SetLocalPosition(at);
    // glm takes w first, so this is the identity. Setting the world rotation, not the local one,
    // cancels the prop's own turn.
    key.transform().SetRotation(glm::quat(1, 0, 0, 0));
    const float l = length;
    KeyPart(key, "Bow", eng::Primitives::Torus(0.16f * l, 0.05f * l, 20, 8), {0, 0.3f * l, 0}, {90, 0, 0});
    // The parts scale with `length`: at 0.4 the shaft is 0.248 long and centred at -0.064, so it
    // runs from 0.06 down to -0.188.
    KeyPart(key, "Shaft", eng::Primitives::Cylinder(0.04f * l, 0.62f * l, 10), {0, -0.16f * l, 0});
    KeyPart(key, "Tooth1", eng::Primitives::Box({0.16f * l, 0.07f * l, 0.05f * l}), {0.1f * l, -0.42f * l, 0});
    KeyPart(key, "Tooth2", eng::Primitives::Box({0.11f * l, 0.07f * l, 0.05f * l}), {0.08f * l, -0.28f * l, 0});
    key.SetActive(false);
}

}  // namespace

InteractableObject& HideKey(eng::SceneObject& prop, float keyLength, glm::vec3 keyAt) {
    // A collider already on the prop is kept. A prop with neither collider nor mesh gets none.
    if (!prop.GetComponent<eng::Collider>())
        if (const auto* look = prop.GetComponent<eng::MeshRenderer>()) {
            const eng::Bounds box = look->localBounds();
            auto& collider = prop.AddComponent<eng::BoxCollider>();
            collider.SetSize(box.size());
            collider.SetCenter(box.center());
        }
    BuildKey(prop, keyLength, keyAt);
    return prop.AddComponent<InteractableObject>();
}

Interactee& MarkKeyFinder(eng::SceneObject& tool, float radius) {
    auto& reach = tool.AddComponent<eng::SphereCollider>();
    reach.SetRadius(radius);
    // A trigger reports what it overlaps without pushing it.
    reach.SetTrigger(true);
    return tool.AddComponent<Interactee>();
}

}  // namespace keys
