// DialougeSys: the home-screen story between mother and child. This is the thin part the
// chore loop leans on: the scene references it moves, and the three story cues it gives. The
// dialogue itself is not drawn yet; the cues are kept so the flow can be played and read.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/utility/MakeSingleton.h"

class DialougeSys : public MakeSingleton<DialougeSys> {
public:
    eng::Ref<eng::SceneObject> camP;          // gameplay pivot the camera is parented to
    eng::Ref<eng::SceneObject> boyRoomView;   // the room seen from the home screen
    eng::Ref<eng::SceneObject> mom;
    eng::Ref<eng::SceneObject> sun;           // the light shown while a chore plays
    eng::Ref<eng::Animator> characterAnimator;  // the child, cheering at the end of a set
    eng::Ref<eng::SceneObject> charP;         // the camera's pivot in the room view
    eng::Ref<eng::Camera> roomCamera;         // the camera, as the room view frames it

    // The mother asks for the next chore set.
    void StartMomAnim2() { ++momAsksForSet; }
    // The mother asks for a wash (the hygiene meter is empty).
    void StartMomAnimHygiene(bool /*show*/) { ++momAsksForHygiene; }
    // Remembers how the camera frames the room, for setRoomView to come back to.
    void KeepRoomView();
    // The home camera view of the room: the camera back on its room pivot, framed as it was.
    void setRoomView();

    // What the cues were asked for, until the story answers them.
    int momAsksForSet = 0;
    int momAsksForHygiene = 0;
    int roomViewsSet = 0;

private:
    struct Framing {
        bool orthographic = false;
        float fieldOfView = 60.0f, orthographicSize = 5.0f, nearClipPlane = 0.3f, farClipPlane = 1000.0f;
        glm::vec4 backgroundColor{0.0f};
        glm::vec3 localPosition{0.0f};  // on charP
        glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    Framing roomFraming_;
};
