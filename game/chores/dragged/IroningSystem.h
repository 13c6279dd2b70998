// IroningSystem: the iron on the ironing board. The iron is dragged over the cloth, turning
// its nose toward the way the finger has moved from where it went down, steaming while it
// moves; every vertex under it is pressed smooth at once, clean above 0.9.
#pragma once

#include "game/chores/dragged/DraggedToolChore.h"

namespace DirtRules {
inline constexpr DirtRule Iron{.stroke = DirtRule::Stroke::StraightToClean,
                               .cleanAbove = 0.9f,
                               .tick = DirtRule::Tick::BeforeStep};
}  // namespace DirtRules

class IroningSystem : public DraggedToolChore {
public:
    static constexpr int kLoopClip = 2;
    static constexpr float kSpeed = 3.5f;
    static constexpr float kTurnRate = 3.0f;      // of the remaining turn, per second
    static constexpr float kTurnAfterPixels = 1.0f;

    std::vector<SurfaceTemplate>& Allcloths = layouts;
    eng::Ref<eng::ParticleSystem> steam;
    eng::Ref<eng::SceneObject> tr_IronParent;  // turned toward the drag
    glm::vec2 PrevPosition{0.0f};              // the touch-down point, from the screen centre
    glm::vec3& offset = Offset;
    glm::vec3& initQuadPos = initBrushPos;
    glm::vec3& min = boundry.min;  // the corners of the movement box
    glm::vec3& max = boundry.max;

    IroningSystem()
        : DraggedToolChore({.rule = DirtRules::Iron, .loopClip = kLoopClip, .choreClass = "IroningSystem"},
                           {.plane = Plane::XY, .speed = kSpeed, .sparkle = false}) {}

    void Initialize() override;
    void EndGame() override;
    void CleanAll() override {}  // the iron leaves the cloth as pressed

    // The iron's turn about the view axis, degrees from -180 to 180.
    float IronAngle() const;

protected:
    void OnPress(glm::vec2 pointer) override;
    void WhileDragging(glm::vec2 pointer) override;
    void OnRelease() override;
    void WhileNotDragging() override;

private:
    glm::vec2 FromCentre(glm::vec2 pointer) const;
};
