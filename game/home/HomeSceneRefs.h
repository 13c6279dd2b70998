// HomeSceneRefs: the one place the home scene hands its objects to the flow. It sits on the
// scene's root object "Home", so GameManager and DialougeSys take everything they bind with
// a single FindObjectOfType<HomeSceneRefs>(). Fields carry the flow's own names; the `tr_`
// fields are transforms in the flow's terms and are held here as their scene objects.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "game/cameras/CamProperties.h"
#include "game/home/HomePanel.h"

class HomeSceneRefs : public eng::Component {
public:
    eng::Ref<eng::Camera> MainCamera;            // tagged "MainCamera", a child of charP at home
    eng::Ref<eng::SceneObject> camP;             // the camera's pivot during chores
    eng::Ref<eng::SceneObject> charP;            // the camera's pivot in the room view
    eng::Ref<eng::SceneObject> boyRoomView;      // the room set: floor, walls, furniture
    eng::Ref<eng::SceneObject> mom;              // her animator ("ASKS", "IDLE", ...) is on this object
    eng::Ref<eng::SceneObject> g_Boy;            // each character carries its own animator
    eng::Ref<eng::SceneObject> g_Girl;
    eng::Ref<eng::SceneObject> childRig;         // holds both characters: what turns the child at home
    eng::Ref<eng::Light> sun;                    // the directional light through the window
    eng::Ref<eng::ParticleSystem> confetti;      // full screen, hidden until played
    eng::Ref<eng::SceneObject> tr_ChoreSetsParent;  // chore copies go under this
    eng::Ref<eng::SceneObject> tr_CoinCounter;   // the coin counter widget of the home panel
    eng::Ref<eng::SceneObject> g_HandsLoopTutorialGamePlay;  // the chores' hand hint (HandHint), hidden
    eng::Ref<HomePanel> homePanel;
    eng::Ref<eng::SceneObject> g_CharacterSelectScreen;  // the two children to choose from, hidden
    eng::Ref<eng::SceneObject> t_CharacterSelectText;    // its caption on the canvas, hidden
    eng::Ref<eng::SceneObject> g_PointLight;             // the room light
    eng::Ref<eng::SceneObject> roomShop;                 // the room view's decorate layer, when the room has one
    // The camera records of the home view and the room view, when the scene was given them;
    // otherwise the story takes both from the camera as the scene placed it.
    bool hasViews = false;
    CamProperties thisviewProps, boyRoomProps;
    std::string ShinesTemplate;                  // resource name of the sparkle effect
};
