// The bot's play for the bulb change: it swipes across the bulb that shows, leftwards while
// the dead one is in, rightwards once the new one is up in the socket, and then taps the
// pull switch's knob where it shows.
#include "app/bot/BotPlay.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRaycast.h"
#include "game/chores/bulb/ChangeBulbGame.h"

namespace {

constexpr float kSwipeShare = 0.3f;  // of the screen width, either side of the bulb
constexpr int kSwipePoints = 12;

}  // namespace

std::vector<BotStroke> SwipeBulbThenPull(const BotView& view) {
    auto* game = dynamic_cast<const ChangeBulbGame*>(&view.chore);
    const eng::Camera* cam = eng::Camera::main();
    if (!game || !cam || !game->InputActive) return {};
    const bool pull = game->CurrentGameComponent == 2;
    const eng::SceneObject* target = pull ? game->g_WireMove.Get()
                                          : (game->CurrentGameComponent == 0 ? game->g_OldBulb.Get() : game->g_NewBulb.Get());
    if (!target || !target->activeInHierarchy()) return {};
    // The knob hangs at the moving part's lowest point; a bulb is swiped across its glass.
    const eng::Transform* aim = target->transform().Find(pull ? "Hang/Knob" : "Glass");
    const glm::vec3 at = cam->WorldToScreenPoint((aim ? *aim : target->transform()).position());
    if (at.z <= 0.0f || eng::IsPointerOverUi(view.world, glm::vec2(at))) return {};
    if (pull) return {BotStroke{.points = {glm::vec2(at)}, .stepFrames = 2}};
    const float side = kSwipeShare * static_cast<float>(view.world.input.screenWidth) *
                       (game->CurrentGameComponent == 0 ? -1.0f : 1.0f);
    BotStroke swipe{.points = {}, .stepFrames = 1};
    for (int i = 0; i <= kSwipePoints; ++i)
        swipe.points.push_back(glm::vec2(at) + glm::vec2(side * (2.0f * static_cast<float>(i) / kSwipePoints - 1.0f), 0.0f));
    return {swipe};
}
