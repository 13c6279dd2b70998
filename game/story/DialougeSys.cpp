#include "game/story/DialougeSys.h"

void DialougeSys::KeepRoomView() {
    const eng::Camera* cam = roomCamera.Get();
    if (!cam) return;
    roomFraming_ = {cam->orthographic,    cam->fieldOfView,   cam->orthographicSize,
                    cam->nearClipPlane,   cam->farClipPlane,  cam->backgroundColor,
                    cam->transform().localPosition(), cam->transform().localRotation()};
}

void DialougeSys::setRoomView() {
    ++roomViewsSet;
    eng::Camera* cam = roomCamera.Get();
    eng::SceneObject* pivot = charP.Get();
    if (!cam || !pivot) return;
    eng::Transform& t = cam->transform();
    t.SetParent(&pivot->transform(), false);
    t.SetLocalPosition(roomFraming_.localPosition);
    t.SetLocalRotation(roomFraming_.localRotation);
    cam->orthographic = roomFraming_.orthographic;
    cam->fieldOfView = roomFraming_.fieldOfView;
    cam->orthographicSize = roomFraming_.orthographicSize;
    cam->nearClipPlane = roomFraming_.nearClipPlane;
    cam->farClipPlane = roomFraming_.farClipPlane;
    cam->backgroundColor = roomFraming_.backgroundColor;
}
