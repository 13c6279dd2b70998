/*
 * Once a frame, projects a scene point through a camera and writes where it lands as the element's
 * anchored position, so the element follows that point.
 */
#include "game/tutorial/ScreenPin.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void ScreenPin::LateUpdate() {
    eng::SceneObject* point = target.Get();
    eng::Camera* cam = camera ? camera.Get() : eng::Camera::main();
    eng::RectTransform* rect = sceneObject().GetComponent<eng::RectTransform>();
    eng::Canvas* canvas = rect ? rect->canvas() : nullptr;
    // With any of these missing, the element keeps its last position.
    if (!point || !cam || !canvas) return;
    const glm::vec3 screen = cam->WorldToScreenPoint(point->transform().position());
    if (screen.z <= 0.0f) return;  // behind the camera: no place on screen
    rect->anchoredPosition = canvas->ScreenToCanvas({screen.x, screen.y});
}
