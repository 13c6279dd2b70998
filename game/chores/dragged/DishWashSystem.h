// DishWashSystem: the dish under the running tap. The finger drags the dish itself: its
// screen position, as a share of the screen's width and height, picks a point of the dish's
// movement box, and the dish keeps the offset it had from that point at the press. The water
// stream stays put and is the brush: every frame a part of the dish is under it, that part
// is rinsed a step cleaner (19 passes from black to white).
#pragma once

#include <array>

#include "engine/render/ParticleSystem.h"
#include "game/chores/dragged/DragPaintChore.h"

namespace DirtRules {
inline constexpr DirtRule Dish{.step = 10, .ceiling = 170, .cleanAbove = 0.9f};
}  // namespace DirtRules

class DishWashSystem : public DragPaintChore {
public:
    static constexpr int kLoopClip = 0;

    eng::Ref<eng::MeshRenderer> waterFlow;   // the water stream: the brush volume
    eng::Ref<eng::MeshRenderer> moveBounds;  // its world box is the dish's movement box
    eng::Ref<eng::SceneObject> levelParent;  // parent of the dish copy
    std::vector<SurfaceTemplate> dishTemplates;
    eng::Ref<eng::ParticleSystem> water;     // the stream's particles in play
    std::array<eng::Ref<eng::ParticleSystem>, 2> waters;  // default, upgraded
    eng::Ref<eng::ParticleSystem> shines;
    eng::Ref<eng::MeshRenderer> dish;        // the copy's painted renderer
    eng::Ref<eng::SceneObject> handle;       // the copy: what the finger moves
    glm::vec2 screenHW{0.0f};
    glm::vec3 Offset{0.0f}, MinMove{0.0f}, MaxMove{0.0f}, inPos{0.0f}, FPos{0.0f};

    DishWashSystem() : DragPaintChore({.rule = DirtRules::Dish, .loopClip = kLoopClip, .choreClass = "DishWashSystem"}) {}

    void OnEnable() override;
    void Update() override;
    void SetUpgradedItem() override;
    void EndGame() override;

    eng::MeshRenderer* brush() const override { return waterFlow.Get(); }

    // The point of the movement box the finger at `pointer` picks (FPos).
    glm::vec3 PointerToBox(glm::vec2 pointer) const;

protected:
    const std::vector<SurfaceTemplate>& templates() const override { return dishTemplates; }
    eng::SceneObject* copyParent() const override { return levelParent.Get(); }
    void OnCopyMade(eng::SceneObject* copy, eng::MeshRenderer* painted) override;
    void OnPress(glm::vec2 pointer) override;
    void WhileDragging(glm::vec2 pointer) override;
    void OnRelease() override;
    glm::vec3 DraggedPosition() const override { return handle ? handle->transform().position() : glm::vec3(0.0f); }
};
