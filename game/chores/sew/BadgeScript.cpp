/*
 * Prepares a freshly built cloth for an attempt in two steps, which ClothManager runs in order.
 * Setup blackens the edge, gives it the shared material and a collider, colours the obstacles and
 * hands the machine to the path. BadgeEnable then shows the patch and readies the machine's
 * control. References left unset are skipped.
 */
#include "game/chores/sew/BadgeScript.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/MeshCollider.h"
#include "game/chores/paint/addColor.h"
#include "game/chores/sew/ClothManager.h"
#include "game/chores/sew/MoveObject.h"
#include "game/chores/sew/ObjectRotation.h"
#include "game/chores/sew/PathFollower.h"

namespace {

void Show(const eng::Ref<eng::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

// A null `child` colours the part itself; if the part, child, renderer or material is absent,
// nothing changes.
void Tint(eng::SceneObject* part, const char* child, glm::vec4 colour) {
    if (!part) return;
    eng::SceneObject* o = child ? part->FindChild(child) : part;
    if (eng::MeshRenderer* r = o ? o->GetComponent<eng::MeshRenderer>() : nullptr)
        if (r->material()) r->material()->color = colour;
}

}  // namespace

void BadgeScript::Setup(ClothManager& manager) {
    if (cubePosition) startPosition = cubePosition->transform().position();
    Show(mainObject, true);
    Show(borderObject, true);
    Show(imageObject, true);
    Show(badgerParent, true);
    if (eng::SceneObject* needle = manager.sewingMachineNeedle.Get()) {
        needle->SetActive(true);  // hidden when the last cloth was finished
        needle->transform().SetLocalPosition({0.0f, 0.08f, 0.0f});
    }
    if (eng::SceneObject* edge = mainObject.Get()) {
        eng::MeshRenderer* renderer = edge->GetComponent<eng::MeshRenderer>();
        if (renderer && manager.mainObectMaterial) renderer->SetMaterial(manager.mainObectMaterial);
        addColor* black = edge->GetComponent<addColor>();
        (black ? *black : edge->AddComponent<addColor>()).paintBlack();
        // The collider takes the renderer's own mesh, so it has the shape of the edge; one that is
        // already there is kept as it is.
        if (renderer && !edge->GetComponent<eng::MeshCollider>()) edge->AddComponent<eng::MeshCollider>().SetMesh(renderer->mesh);
        mainBadgeMeshFilter = renderer;
    }
    Show(borderObject, false);
    for (const EffectClass& effect : effectClasses) {
        ObjectRotation* obstacle = effect.objectRotation.Get();
        // The coloured part is the obstacle's first child. An obstacle without children is passed
        // over, since front() needs a list that is not empty.
        eng::SceneObject* part = obstacle && !obstacle->transform().children().empty()
                                     ? &obstacle->transform().children().front()->sceneObject()
                                     : nullptr;
        if (!part) continue;
        if (part->name().find("Roller") != std::string::npos) {
            Tint(part, nullptr, effect.rollerColor);
            Tint(part, "Top", effect.rollerTopColor);
        } else {
            Tint(part, nullptr, effect.bladeColor);
        }
    }
    if (pathFollower) pathFollower->Player = manager.sewingMachine;
}

void BadgeScript::BadgeEnable(ClothManager& manager) {
    Show(badgerParent, true);
    Show(borderObject, false);
    if (MoveObject* control = manager.moveObjectScript.Get()) {
        // Switched off before _start, so the setup runs on a control that is not yet moving
        // anything by its own updates.
        control->SetEnabled(false);
        control->_start();
    }
}
