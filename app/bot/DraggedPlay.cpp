// The bot's plays for the dragged-tool chores. A tool (carpet cleaner, wiper, iron) is taken
// where it shows and led in rows across the surface it cleans, no faster than it can follow;
// the dish is steered by eye: each plan moves the finger by the gap between where the dish
// shows and where it should be for the stream to run over the next part of it.
#include <algorithm>
#include <cmath>

#include "app/bot/BotPlay.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/chores/dragged/DishWashSystem.h"
#include "game/chores/dragged/DraggedToolChore.h"

namespace {

constexpr float kRowOverlap = 0.6f;      // rows this share of the tool's footprint apart
constexpr float kToolPace = 0.9f;        // of the tool's top speed
constexpr int kFramesPerStep = 6;
constexpr int kRowsPerPlan = 2;
constexpr float kSeconds = 1.0f / 60.0f;

glm::vec2 Screen(const eng::Camera& cam, const glm::vec3& world) { return glm::vec2(cam.WorldToScreenPoint(world)); }

}  // namespace

std::vector<BotStroke> DragToolOverSurface(const BotView& view) {
    const auto* chore = dynamic_cast<const DraggedToolChore*>(&view.chore);
    const eng::Camera* cam = chore ? chore->camera() : nullptr;
    if (!cam || !chore->quad || !chore->spr || !chore->surface()) return {};
    const eng::Bounds surface = chore->surface()->worldBounds();
    const glm::vec3 footprint = chore->spr->worldBounds().size();
    const glm::vec3 tool = chore->quad->transform().position();
    // The surface lies across y (a carpet) or across z (a window, a cloth).
    const glm::vec3 size = surface.size();
    const bool flat = size.y < size.z;
    const float rowGap = kRowOverlap * (flat ? footprint.z : footprint.y);
    const float down = flat ? size.z : size.y;
    const int rows = std::max(1, static_cast<int>(std::ceil(down / rowGap))) + 1;
    // Two rows a plan, from where the tool is now, so a touch the game did not take costs little.
    const int cycle = (view.round * kRowsPerPlan) / rows;
    const float shift = std::fmod(0.618034f * static_cast<float>(cycle), 1.0f) * rowGap;
    const float speed = kToolPace * (chore->PlayedTask == CHORES_TASK::WINDOWS_CLEANING ? 1.5f : 3.0f);
    const float stepLength = speed * kSeconds * static_cast<float>(kFramesPerStep);

    BotStroke stroke{.points = {Screen(*cam, tool)}, .stepFrames = kFramesPerStep};
    glm::vec3 last = tool;
    for (int r = (view.round * kRowsPerPlan) % rows, n = 0; n < kRowsPerPlan; ++r, ++n) {
        const float lo = flat ? surface.min.z : surface.min.y, hi = flat ? surface.max.z : surface.max.y;
        const float row = std::min(lo + shift + rowGap * static_cast<float>(r % rows), hi);
        const bool rightward = r % 2 == 0;
        for (const float across : {rightward ? surface.min.x : surface.max.x, rightward ? surface.max.x : surface.min.x}) {
            glm::vec3 end = tool;
            end.x = across;
            (flat ? end.z : end.y) = row;
            const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(last, end) / stepLength)));
            for (int s = 1; s <= steps; ++s)
                stroke.points.push_back(Screen(*cam, glm::mix(last, end, static_cast<float>(s) / static_cast<float>(steps))));
            last = end;
        }
    }
    return {stroke};
}

std::vector<BotStroke> SteerDishUnderStream(const BotView& view) {
    constexpr float kRowGap = 0.15f;      // between the rows the stream runs along the dish
    constexpr float kPathStep = 0.05f;    // along the path per plan
    constexpr float kMargin = 8.0f;       // pixels: a finger at the edge has no room left
    const auto* chore = dynamic_cast<const DishWashSystem*>(&view.chore);
    const eng::Camera* cam = chore ? chore->camera() : nullptr;
    if (!cam || !chore->handle || !chore->waterFlow || !chore->dish) return {};
    const glm::vec3 dish = chore->handle->transform().position();
    const glm::vec3 stream = chore->waterFlow->transform().position();
    const float radius = 0.5f * chore->dish->worldBounds().size().x + kRowGap;

    // The path of the stream over the dish: rows across it, back and forth, round and round.
    const int rows = static_cast<int>(std::ceil(2.0f * radius / kRowGap)) + 1;
    const float rowLength = 2.0f * radius;
    const float pathLength = static_cast<float>(rows) * rowLength;
    const float s = std::fmod(kPathStep * static_cast<float>(view.round), pathLength);
    const int row = static_cast<int>(s / rowLength);
    const float along = s - static_cast<float>(row) * rowLength;
    const float x = row % 2 == 0 ? -radius + along : radius - along;
    const float z = -radius + kRowGap * static_cast<float>(row);
    const glm::vec3 target{stream.x - x, dish.y, stream.z - z};

    const eng::Input& in = view.world.input;
    const glm::vec2 screen(static_cast<float>(in.screenWidth), static_cast<float>(in.screenHeight));
    if (!in.pointerHeld()) return {BotStroke{.points = {0.5f * screen}, .stepFrames = 2, .keepDown = true}};
    const glm::vec2 next = in.pointerPosition() + (Screen(*cam, target) - Screen(*cam, dish));
    const glm::vec2 inside = glm::clamp(next, glm::vec2(kMargin), screen - kMargin);
    // Out of room at an edge: lift and take the dish again from the middle of the screen.
    return {BotStroke{.points = {inside}, .stepFrames = 2, .keepDown = inside == next}};
}
