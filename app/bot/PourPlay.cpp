// The breakfast pour: the finger goes down beside the container and stays down; each plan
// slides it a little so that the stream, seen on screen where it meets the target's height,
// sits over the target. The container slides with the finger, much slower than it.
#include "app/bot/BotPlay.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRaycast.h"
#include "game/chores/breakfast/BreakfastManager.h"
#include "game/chores/breakfast/BreakfastSystem.h"

namespace {

constexpr float kGain = 3.0f;       // finger pixels per pixel of the stream's gap on screen
constexpr float kMaxStep = 25.0f;   // pixels per plan
constexpr float kMargin = 0.12f;    // of the screen's size kept clear at its edges

}  // namespace

std::vector<BotStroke> PourPlay(const BotView& view) {
    const auto* chore = dynamic_cast<const BreakfastSystem*>(&view.chore);
    const BreakfastManager* manager = chore ? chore->manager.Get() : nullptr;
    const eng::Camera* cam = eng::Camera::main();
    if (!manager || !cam || manager->IsGameOver || manager->points.empty()) return {};
    const eng::Input& input = view.world.input;
    const glm::vec2 screen(input.screenWidth, input.screenHeight);
    if (!input.pointerHeld()) {
        // Down in the middle of the lower half, clear of the HUD's buttons.
        for (float y = 0.35f; y < 0.7f; y += 0.05f)
            if (!eng::IsPointerOverUi(view.world, screen * glm::vec2(0.5f, y)))
                return {{.points = {screen * glm::vec2(0.5f, y)}, .stepFrames = 1, .keepDown = true}};
        return {};
    }
    const glm::vec3 target = manager->transform().position();
    glm::vec3 stream{0.0f};
    for (const auto& p : manager->points) stream += p->transform().position();
    stream /= static_cast<float>(manager->points.size());
    stream.y = target.y;
    const glm::vec2 gap = glm::vec2(cam->WorldToScreenPoint(target)) - glm::vec2(cam->WorldToScreenPoint(stream));
    glm::vec2 step = gap * kGain;
    const float length = glm::length(step);
    if (length > kMaxStep) step *= kMaxStep / length;
    const glm::vec2 to = input.pointerPosition() + step;
    const bool inside = glm::all(glm::greaterThan(to, screen * kMargin)) && glm::all(glm::lessThan(to, screen * (1.0f - kMargin)));
    // At the screen's edge the finger lifts and comes down again in the middle.
    // (Two frames a step: a held finger moves on the second.)
    return {{.points = {inside ? to : input.pointerPosition()}, .stepFrames = 2, .keepDown = inside}};
}
