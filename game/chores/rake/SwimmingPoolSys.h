// SwimmingPoolSys: skimming leaves off a swimming pool with a net. The net follows the
// finger's ray a little beyond the point it meets; each floating leaf the ray crosses loses
// its collider (it counts once), glides into the net and stays in its bag, with a splash at
// most every 0.8 s while the finger stays down (the first leaf of a fresh touch always
// splashes) and a stroke of the net. Letting go puts the net straight back at the edge.
#pragma once

#include <vector>

#include "game/chores/rake/LeafCollectChore.h"

class SwimmingPoolSys : public LeafCollectChore {
public:
    static constexpr float kNetReach = 0.3f;        // the net stands this far beyond the ray's point
    static constexpr float kSplashEvery = 0.8f;     // seconds between splashes while held
    static constexpr glm::vec3 kNetRest{-0.65f, 0.206f, 0.12f};  // in the net's parent's space

    std::vector<LeafLayout> allPools;
    eng::Ref<eng::SceneObject> net;  // its first child is the bag the leaves land in
    eng::Ref<eng::Camera> cam;       // unset: the main camera
    bool IsPlaySound = true;
    float timer = 1.0f;              // seconds since the last splash of this touch

    void StartGame() override;
    void Initialize() override {}
    void EndGame() override;

protected:
    eng::Camera* rayCamera() const override { return cam ? cam.Get() : eng::Camera::main(); }
    eng::SceneObject* tool() const override { return net.Get(); }
    float toolReach() const override { return kNetReach; }
    void WhileHeld(float deltaTime) override { timer += deltaTime; }
    bool TakeLeaf(eng::SceneObject& leaf) override;
    void OnRelease() override;
};
