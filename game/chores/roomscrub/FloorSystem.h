// FloorSystem: mopping a floor. The mop on its long handle follows the finger across the floor
// at its own rest height (the ray starts a little above the finger, so the finger hides less of
// the mop), the brush volume below it mops what it covers in three passes from black to white,
// and both glide back to rest when the finger lifts. The dog on the floor is nudged, not mopped.
#pragma once

#include <vector>

#include "game/chores/roomscrub/RoomScrubChore.h"

class FloorSystem : public RoomScrubChore {
public:
    static constexpr int kMopClip = 7;
    static constexpr float kMopVolume = 0.5f;
    static constexpr float kRayLift = 0.075f;   // of the screen height, above the finger
    static constexpr float kHandleOff = 0.5f;   // the handle stands this far off along the surface's normal
    static constexpr float kFollowSmooth = 3.0f;
    static constexpr float kHomeSmooth = 5.0f;
    // Steps of 100 grey levels, white once past 200: three passes; 30 vertices may stay dirty
    // and above 99 % the floor reads as done.
    static constexpr DirtRule kRule{.step = 100, .ceiling = 200, .cleanAbove = 0.9f, .spareVertices = 30,
                                    .fullAbove = 0.99f, .tick = DirtRule::Tick::BeforeStep,
                                    .passesPerSecond = kPassesPerSecond};

    std::vector<SurfaceTemplate> FloorTemplates;
    glm::vec3 OriginalPos{0.0f};              // rest position of the brush volume
    glm::vec3 OriginalPosBrushHandle{0.0f};   // rest position of the handle

    FloorSystem()
        : RoomScrubChore({.style = {.rule = kRule, .toolLift = kHandleOff, .level = true, .loopClip = kMopClip,
                                    .loopVolume = kMopVolume},
                          .rayLift = kRayLift,
                          .loopWhileHeld = true}) {
        Smooth = kFollowSmooth;
        HomeSmooth = kHomeSmooth;
    }

    void OnEnable() override;
    // The shown mop is the one that moves.
    void SetUpgradedItem() override;

protected:
    const std::vector<SurfaceTemplate>& templates() const override { return FloorTemplates; }
    DirtRule RuleFor(int) const override { return kRule; }
    std::optional<glm::vec3> ToolHome() const override { return OriginalPosBrushHandle; }
    // The dog gets up and lies down somewhere else.
    void React(eng::SceneObject& prop) override;
};
