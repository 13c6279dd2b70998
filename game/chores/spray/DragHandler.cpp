/*
 * Moves the gun by remembering, at the press, how far it sits from the point under the finger, and
 * adding that offset in each later frame, so it never jumps to the finger. Finger and arrow keys
 * both end in MoveTo, which clamps the place and writes it to the transform.
 */
#include "game/chores/spray/DragHandler.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/UiRaycast.h"

glm::vec3 DragHandler::LocalPointUnderFinger(const eng::Camera& cam, glm::vec2 pointer) const {
    const glm::vec3 world = cam.ScreenToWorldPoint({pointer.x, pointer.y, objScreenPoint.z});
    const eng::Transform* parent = transform().parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

void DragHandler::MoveTo(const glm::vec3& local) {
    // All zeros stands for no move yet: lastPosi keeps its value, and the first diff is the whole
    // local position.
    if (currentPosi != glm::vec3(0.0f)) lastPosi = currentPosi;
    currentPosi = {std::clamp(local.x, XclampValue.x, XclampValue.y), std::clamp(local.y, YclampValue.x, YclampValue.y),
                   local.z};
    diff = currentPosi - lastPosi;
    transform().SetLocalPosition(currentPosi);
}

void DragHandler::Update() {
    const eng::Input& in = world().input;
    const eng::Camera* cam = latheCamera ? latheCamera.Get() : eng::Camera::main();
    const glm::vec2 pointer = in.pointerPosition();
    if (!cam || InTopLeftCorner(pointer, cam->screenSize())) return;

    // A press on a palette button or the HUD is theirs, not a grip on the gun.
    if (in.pointerDown() && !eng::IsPointerOverUi(world(), pointer)) {
        drag = true;
        // Must come before the next line, which reads this depth to place the finger's point in
        // the world.
        objScreenPoint = cam->WorldToScreenPoint(transform().position());
        curPressPoint = LocalPointUnderFinger(*cam, pointer);
        offSetDistance = transform().localPosition() - curPressPoint;
    }
    if (drag && in.pointerHeld()) MoveTo(LocalPointUnderFinger(*cam, pointer) + offSetDistance);
    if (in.pointerUp()) drag = false;

    const glm::vec2 axes(in.horizontalAxis(), in.verticalAxis());
    dragN = axes != glm::vec2(0.0f);
    if (dragN) MoveTo(transform().localPosition() + glm::vec3(axes * kKeySpeed * world().time.deltaTime, 0.0f));
}
