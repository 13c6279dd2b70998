#include "game/effects/worldui/WorldTouch.h"

#include "engine/physics/Collider.h"

namespace WorldUI {

bool WorldTouch::Intractable() const {
    const eng::Collider* collider = GetComponent<eng::Collider>();
    return collider && collider->enabled();
}

void WorldTouch::SetIntractable(bool on) {
    m_intractable = on;
    if (eng::Collider* collider = GetComponent<eng::Collider>()) collider->SetEnabled(on);
    // The listener that picked the object up hears it put down, even though the release
    // will no longer reach it.
    if (!on && isTouchDown) EndTouch();
}

eng::SceneObject& WorldTouch::target() const { return targetTranform ? *targetTranform : sceneObject(); }

void WorldTouch::OnPointerDown(const eng::PointerEvent&) {
    if (!m_intractable) return;
    isTouchDown = true;
    cam = eng::Camera::main();
    previousPosition = target().transform().position();
    TouchDown();
}

void WorldTouch::OnPointerUp(const eng::PointerEvent&) {
    if (!m_intractable || !isTouchDown) return;
    EndTouch();
}

void WorldTouch::EndTouch() {
    isTouchDown = false;
    TouchUp();
    cam = nullptr;
}

void WorldTouch::Update() {
    if (!cam) isTouchDown = false;
    if (isTouchDown) WhileTouched();
}

}  // namespace WorldUI
