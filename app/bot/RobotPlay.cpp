// The bot's play for the robot vacuum: it touches down mid-screen and holds the finger off its
// touch-down point towards the nearest piece it sees, so the robot drives there. A piece in
// another area is reached the way a player finds it: out of an alcove at its open side, into
// one straight up from under it.
#include <algorithm>
#include <limits>

#include "app/bot/BotPlay.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRaycast.h"
#include "game/chores/robot/RoboticCleanSys.h"

namespace {

constexpr float kPush = 0.3f;         // of the screen: near the drag's top speed
constexpr float kSlowWithin = 80.0f;  // pixels: drive gently when this near

bool Within(const eng::Bounds& box, glm::vec3 p) {
    return p.x >= box.min.x && p.x <= box.max.x && p.z >= box.min.z && p.z <= box.max.z;
}

// Where to drive for `target`: itself when the robot's area holds it, else the way there.
glm::vec3 NextStop(const RoboticCleanSys& chore, glm::vec3 robot, glm::vec3 target) {
    if (!chore.limit || !chore.spawnArea || Within(chore.limit->worldBounds(), target)) return target;
    const eng::Bounds main = chore.spawnArea->worldBounds();
    if (chore.limit.Get() != chore.spawnArea.Get()) return {robot.x, robot.y, chore.limit->worldBounds().min.z};
    for (const eng::MeshRenderer* side : {chore.s1.Get(), chore.s2.Get()})
        if (side && Within(side->worldBounds(), target)) return {side->worldBounds().center().x, robot.y, main.max.z};
    return target;
}

}  // namespace

std::vector<BotStroke> DriveRobotToPieces(const BotView& view) {
    auto* chore = dynamic_cast<const RoboticCleanSys*>(&view.chore);
    const eng::Camera* cam = eng::Camera::main();
    if (!chore || !cam || !chore->InputActive || !chore->Cleaner) return {};
    const eng::Input& input = view.world.input;
    const glm::vec2 size{static_cast<float>(input.screenWidth), static_cast<float>(input.screenHeight)};
    const glm::vec2 anchor = 0.5f * size;
    if (!input.pointerHeld() || !chore->drag) {
        if (input.pointerHeld()) return {{.points = {input.pointerPosition()}, .stepFrames = 1}};  // lift first
        if (eng::IsPointerOverUi(view.world, anchor)) return {};
        return {{.points = {anchor}, .stepFrames = 1, .keepDown = true}};
    }
    const glm::vec3 robot = chore->Cleaner->transform().position();
    const glm::vec2 robotOnScreen = glm::vec2(cam->WorldToScreenPoint(robot));
    const eng::SceneObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& ref : chore->trashObjs) {
        const eng::SceneObject* piece = ref.Get();
        if (!piece || cam->WorldToScreenPoint(piece->transform().position()).z <= 0.0f) continue;
        const float d = glm::distance(glm::vec2(cam->WorldToScreenPoint(piece->transform().position())), robotOnScreen);
        if (d < best) best = d, nearest = piece;
    }
    if (!nearest) return {};
    const glm::vec3 stop = NextStop(*chore, robot, nearest->transform().position());
    const glm::vec2 gap = glm::vec2(cam->WorldToScreenPoint(stop)) - robotOnScreen;
    const float length = glm::length(gap);
    if (length < 1e-3f) return {{.points = {input.pointerPosition()}, .stepFrames = 2, .keepDown = true}};
    const float push = kPush * std::min(1.0f, length / kSlowWithin + 0.2f);
    const glm::vec2 down{chore->prevPos.x, chore->prevPos.y};
    // A held finger moves on a stroke's second frame.
    return {{.points = {down + gap / length * push * size}, .stepFrames = 2, .keepDown = true}};
}
