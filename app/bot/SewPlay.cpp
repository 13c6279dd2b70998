// The sewing chore: a finger kept down in the middle of the screen while the way ahead of the
// machine is clear, lifted while a blade or a roller is about to cross it (a machine that
// stands still is never hurt). The bot looks at where the machine is, the path's next
// stretch and where each obstacle's part is now, with room for how far the parts sweep
// before a lift takes effect.
#include "app/bot/BotPlay.h"

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/chores/sew/BadgeScript.h"
#include "game/chores/sew/MoveObject.h"
#include "game/chores/sew/ObjectRotation.h"
#include "game/chores/sew/PathFollower.h"

namespace {

constexpr float kAheadSeconds = 0.25f;  // of the machine's way looked at
constexpr float kClearance = 0.035f;     // kept between the foot and a part, world units
constexpr float kSampleStep = 0.01f;

// The distance from `p` to the segment a-b, in the cloth's plane.
float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

glm::vec2 Flat(const glm::vec3& p) { return {p.x, p.z}; }

// Where the machine's foot goes in the next kAheadSeconds, as points in the cloth's plane.
std::vector<glm::vec2> WayAhead(const PathFollower& path, glm::vec3 machine) {
    std::vector<glm::vec2> way{Flat(machine)};
    // Each leg takes 1/MoveSpeed seconds: the look ahead is a number of legs.
    float legsLeft = kAheadSeconds * path.MoveSpeed;
    glm::vec2 from = Flat(machine);
    for (int node = path.CurrentNode; node < static_cast<int>(path.PathNode.size()) && legsLeft > 0.0f; ++node) {
        const eng::SceneObject* n = path.PathNode[static_cast<size_t>(node)].Get();
        if (!n) break;
        const glm::vec2 to = Flat(n->transform().position());
        const float share = std::min(1.0f, legsLeft);
        const glm::vec2 end = from + (to - from) * share;
        const int steps = std::max(1, static_cast<int>(glm::length(end - from) / kSampleStep));
        for (int s = 1; s <= steps; ++s) way.push_back(from + (end - from) * (static_cast<float>(s) / static_cast<float>(steps)));
        legsLeft -= share;
        from = to;
    }
    return way;
}

// How near the part comes to `p`: a blade is a disc, a roller a bar along its own x.
float Gap(const eng::SceneObject& part, glm::vec2 p) {
    const eng::Transform& t = part.transform();
    const bool roller = part.name().find("Roller") != std::string::npos;
    const float scale = glm::length(t.TransformVector({1, 0, 0}));
    if (roller) return DistanceToSegment(p, Flat(t.TransformPoint({-3.6f, 0, 0})), Flat(t.TransformPoint({3.6f, 0, 0}))) - 0.7f * scale;
    return glm::length(p - Flat(t.position())) - 1.8f * scale;
}

bool WayIsClear(const MoveObject& control, const PathFollower& path, const eng::SceneObject& machine) {
    if (control.ObstaclesGone()) return true;
    const BadgeScript* badge = control.badgeScript.Get();
    if (!badge) return true;
    const std::vector<glm::vec2> way = WayAhead(path, machine.transform().position());
    for (const EffectClass& effect : badge->effectClasses) {
        const ObjectRotation* obstacle = effect.objectRotation.Get();
        const eng::SceneObject* part = obstacle ? obstacle->blade.Get() : nullptr;
        if (!part || !part->activeInHierarchy()) continue;
        for (const glm::vec2& p : way)
            if (Gap(*part, p) < kClearance) return false;
    }
    return true;
}

}  // namespace

std::vector<BotStroke> SewAroundTheObstacles(const BotView& view) {
    eng::World& world = view.world;
    const MoveObject* control = view.root.GetComponentInChildren<MoveObject>(false);
    const BadgeScript* badge = control ? control->badgeScript.Get() : nullptr;
    const PathFollower* path = badge ? badge->pathFollower.Get() : nullptr;
    const eng::SceneObject* machine = path ? path->Player.Get() : nullptr;
    const bool held = world.input.pointerHeld();
    bool hold = control && control->enabled() && !control->isStopMovement && path && machine &&
                WayIsClear(*control, *path, *machine);
    // A finger that went down before the machine was ready is lifted to press again.
    if (hold && held && !control->isMoveStart) hold = false;
    if (!hold && !held) return {};
    const glm::vec2 centre(0.5f * world.input.screenWidth, 0.55f * world.input.screenHeight);
    return {BotStroke{.points = {centre}, .stepFrames = 1, .keepDown = hold}};
}
