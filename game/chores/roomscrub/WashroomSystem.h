// WashroomSystem: scrubbing a washroom. The brush on its handle stands off the wall (or the
// tub, or the basin) facing it, the ray starts a little above the finger, and the brush volume
// scrubs what it covers in three passes from black to white. The top of the screen is left to
// the HUD: a finger there scrubs nothing. The very first washroom ever played is the first layout.
#pragma once

#include <vector>

#include "game/chores/roomscrub/RoomScrubChore.h"

class WashroomSystem : public RoomScrubChore {
public:
    static constexpr int kScrubClip = 5;
    static constexpr float kScrubVolume = 0.5f;
    static constexpr float kRayLift = 0.025f;     // of the screen height, above the finger
    static constexpr float kHandleOff = 0.5f;     // the handle stands this far off along the surface's normal
    static constexpr float kFollowSmooth = 25.0f;
    static constexpr float kDeadTop = 0.22f;      // share of the screen, from its top, where a finger scrubs nothing
    static constexpr int kLargeLayout = 2;        // the layout that may leave more dirty
    static constexpr int kLargeMargin = 340;
    static constexpr int kMargin = 120;

    std::vector<SurfaceTemplate> washroomTemplates;

    WashroomSystem()
        : RoomScrubChore({.style = {.rule = Rule(kMargin), .toolLift = kHandleOff, .turn = ToolTurn::ForwardAgainstNormal,
                                    .loopClip = kScrubClip, .loopVolume = kScrubVolume},
                          .rayLift = kRayLift}) {
        Smooth = kFollowSmooth;
    }

    // Steps of 100 grey levels, white once past 200: three passes; `margin` may stay dirty.
    static constexpr DirtRule Rule(int margin) {
        return {.step = 100, .ceiling = 200, .cleanAbove = 0.9f, .spareVertices = margin,
                .tick = DirtRule::Tick::BeforeStep, .passesPerSecond = kPassesPerSecond};
    }

    void OnEnable() override;
    // The loop fades here, as it does when the chore ends (OnRelease).
    void SetEndCam() override { ScrubLoop(false); }

protected:
    const std::vector<SurfaceTemplate>& templates() const override { return washroomTemplates; }
    DirtRule RuleFor(int layout) const override { return Rule(layout == kLargeLayout ? kLargeMargin : kMargin); }
    // The layout rule of every chore, except that the first washroom ever is the first layout.
    int GetGameIndex() override;
    std::optional<glm::vec3> ToolHome() const override { return restPoint_; }
    bool RubsAt(const eng::Camera& cam, glm::vec2 pointer) const override;
    // The duck dashes off.
    void React(eng::SceneObject& prop) override;

private:
    glm::vec3 restPoint_{0.0f};
};
