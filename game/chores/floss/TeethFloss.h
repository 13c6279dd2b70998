// TeethFloss: flossing. Food bits sit between the teeth; the finger drags a flosser over
// them, its tip chasing the point under the finger, and each bit it touches pops out and
// drops. Of the bits the template holds under DirtParent, kParticles are shown each play
// (a template with fewer shows them all and counts those); popping them all makes the chore.
//
// Only a touching floss pops bits: with the finger up the tip glides back to its rest and
// leaves what it passes alone.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "game/chores/ChoreAbstractClass.h"
#include "game/tutorial/HandHint.h"

class TeethFloss : public ChoreAbstractClass {
public:
    static constexpr int kParticles = 20;

    static inline eng::Ref<TeethFloss> INSTANCE;  // the running floss chore
    eng::Ref<eng::Camera> myCam;                  // unset: the main camera
    eng::Ref<eng::SceneObject> detect;            // the floss tip
    float Smooth = 14.0f;
    eng::Ref<eng::SceneObject> view;
    glm::vec3 defPos{0.0f};  // the tip's rest, taken from the template at start
    eng::Ref<eng::SceneObject> DirtParent;
    int totalCount = 0;
    int cleaned = 0;
    std::vector<eng::Ref<eng::SceneObject>> FlossElementsInGame;      // not chosen this play
    std::vector<eng::Ref<eng::SceneObject>> FlossElementsUsedInGame;  // chosen, shown
    eng::Ref<eng::SceneObject> camSpot;  // where the camera stands; unset: the record as it is
    HandHint hand;

    void Awake() override { INSTANCE = this; }
    void Initialize() override {}
    void StartGame() override;
    void SetProgress(float p) override { ForwardProgress(p); }
    void EndGame() override;
    void Update() override;

    // A bit popped (teethDirt calls it once per bit).
    void Cleaned();
    // The finger is down on the teeth and the tip follows it.
    bool IsTouching() const { return touching_; }

private:
    eng::Camera* camera() const { return myCam ? myCam.Get() : eng::Camera::main(); }

    bool touching_ = false;
};
