// RakeLeaveSystem: raking autumn leaves off the lawn. The rake follows the finger's ray,
// standing half a unit nearer than the point it meets so its tines sit there; each leaf the
// ray crosses is hidden and counted, with a puff of flying leaves and a stroke of the rake.
// The raking loop plays while the finger is down, louder the faster the rake moves; letting
// go puts the rake straight back where it rested.
#pragma once

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "game/chores/paint/StrokeSpeed.h"
#include "game/chores/rake/LeafCollectChore.h"

class RakeLeaveSystem : public LeafCollectChore {
public:
    static constexpr int kLoopClip = 9;
    static constexpr float kLoopVolume = 0.5f;
    static constexpr float kLoudAt = 3.0f;     // rake speed (units a second) of the loop's full volume
    static constexpr float kRakeReach = -0.5f;  // the rake stands this far nearer than the ray's point

    std::vector<LeafLayout> leavesTemplates;
    eng::Ref<eng::SceneObject> levelp;  // the layout copy's parent
    eng::Ref<eng::SceneObject> Rake;
    eng::Ref<eng::ParticleSystem> leaves;  // flying leaves while raking
    eng::Ref<eng::ParticleSystem> shines;  // the sparkle played when the lawn is clear
    glm::vec3 OriginalPos{0.0f};           // where the rake rests

    void OnEnable() override;
    void OnDisable() override;

    void Initialize() override;
    void StartGame() override;
    void EndGame() override;
    void SetUpgradedItem() override;

protected:
    eng::SceneObject* tool() const override { return Rake.Get(); }
    float toolReach() const override { return kRakeReach; }
    void OnPress() override;
    void WhileHeld(float deltaTime) override;
    bool TakeLeaf(eng::SceneObject& leaf) override;
    void OnRelease() override;

private:
    StrokeSpeed rakeSpeed_;
};
