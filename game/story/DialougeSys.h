// DialougeSys: the home-screen story between mother and child. This is the thin part the
// chore loop leans on (the scene references it moves, and the three story cues it gives);
// the home scene issue fills in the dialogue itself behind the same names.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "game/utility/MakeSingleton.h"

class DialougeSys : public MakeSingleton<DialougeSys> {
public:
    eng::Ref<eng::SceneObject> camP;          // gameplay pivot the camera is parented to
    eng::Ref<eng::SceneObject> boyRoomView;   // the room seen from the home screen
    eng::Ref<eng::SceneObject> mom;
    eng::Ref<eng::SceneObject> sun;           // the light shown while a chore plays
    eng::Ref<eng::Animator> characterAnimator;  // the child, cheering at the end of a set

    // The mother asks for the next chore set.
    void StartMomAnim2() { ++momAsksForSet; }
    // The mother asks for a wash (the hygiene meter is empty).
    void StartMomAnimHygiene(bool /*show*/) { ++momAsksForHygiene; }
    // The home camera view of the room.
    void setRoomView() { ++roomViewsSet; }

    // What the cues were asked for, until the story answers them.
    int momAsksForSet = 0;
    int momAsksForHygiene = 0;
    int roomViewsSet = 0;
};
