// StoveSystem: the stove scrubbed with a long-handled brush. The brush's head follows the
// finger over the greasy cooktop with its handle standing off the surface, and every vertex
// under the brush volume comes a step cleaner sixty times a second of contact (steps of 20
// grey levels, white once past 100: seven passes from black). Sparkles rise at the handle's
// end, the scrubbing loop plays while the finger is down and follows the stroke, and the toy
// mouse roaming the cooktop dashes off when the brush meets it, never scrubbed through. The
// stove is a copy of its one template: there is no layout to choose.
#pragma once

#include <vector>

#include "game/chores/roomscrub/RoomScrubChore.h"

class StoveSystem : public RoomScrubChore {
public:
    static constexpr int kScrubClip = 6;
    static constexpr float kScrubVolume = 0.5f;
    static constexpr float kHandleLift = 0.7f;  // the handle's end stands this far off the surface
    static constexpr float kSparkleScale = 0.25f;
    static constexpr float kFollow = 25.0f;     // a frame closes clamp(frame time × 25, 0, 1) of the gap
    // Steps of 20, white once past 100; 240 vertices may stay dirty.
    static constexpr DirtRule kRule{.step = 20, .ceiling = 100, .cleanAbove = 0.9f, .spareVertices = 240,
                                    .tick = DirtRule::Tick::BeforeStep, .passesPerSecond = kPassesPerSecond};

    SurfaceTemplate stove = nullptr;  // builds the dirty cooktop in the copy it is given

    StoveSystem()
        : RoomScrubChore({.style = {.rule = kRule, .toolLift = kHandleLift, .turn = ToolTurn::ForwardAgainstNormal,
                                    .loopClip = kScrubClip, .loopVolume = kScrubVolume},
                          .rayLift = 0.0f,
                          .loopWhileHeld = true}) {
        Smooth = kFollow;
    }

    void OnEnable() override;

protected:
    const std::vector<SurfaceTemplate>& templates() const override;
    DirtRule RuleFor(int) const override { return kRule; }
    int GetGameIndex() override { return 0; }
    std::optional<glm::vec3> ToolHome() const override { return restPoint_; }
    // The mouse dashes off.
    void React(eng::SceneObject& prop) override;
    void OnPass(const PaintPass& pass, const eng::RaycastHit& hit) override;

private:
    glm::vec3 restPoint_{0.0f};                  // the handle's, taken when the chore shows
    mutable std::vector<SurfaceTemplate> one_;  // `stove`, as the list of layouts
};
