#include "game/effects/worldui/WorldUIButton.h"

#include "engine/core/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace WorldUI {

bool WorldUIButton::Intractable() const {
    const eng::Collider* collider = GetComponent<eng::Collider>();
    return collider && collider->enabled();
}

void WorldUIButton::SetIntractable(bool on) {
    if (eng::Collider* collider = GetComponent<eng::Collider>()) collider->SetEnabled(on);
}

// The press began on this button (that is why it hears the release); it is a click when the
// finger lifts over the button too.
void WorldUIButton::OnPointerUp(const eng::PointerEvent& e) {
    const eng::Camera* camera = eng::Camera::main();
    eng::RaycastHit hit;
    if (camera && eng::Physics::Raycast(camera->ScreenPointToRay(e.position), camera->farClipPlane,
                                        eng::Physics::kAllLayers, &hit) &&
        hit.sceneObject == &sceneObject())
        onClick.Raise();
}

}  // namespace WorldUI
