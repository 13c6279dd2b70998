// The bot's play for the sock matching chore: it looks at the floor as the camera shows it,
// drags an item it can press into the circle, then drags that item's twin onto it. An item is
// taken only where a press at its picture reaches it (nothing lies on top of it there), and only
// the tutorial pair while the first play's hand shows it.
#include <array>

#include "app/bot/BotPlay.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRaycast.h"
#include "game/chores/socks/SockGameManager.h"

namespace {

constexpr int kDragSteps = 16;
constexpr int kFramesPerStep = 2;

glm::vec2 Screen(const eng::Camera& cam, const glm::vec3& world) { return glm::vec2(cam.WorldToScreenPoint(world)); }

// A point of the item's picture where a press picks it up, if there is one.
bool PressPoint(const eng::World& world, const eng::Camera& cam, const SockController& item, glm::vec2& at) {
    const glm::vec2 centre = Screen(cam, item.transform().position());
    constexpr std::array<glm::vec2, 5> kNudges = {{{0, 0}, {6, 0}, {-6, 0}, {0, 6}, {0, -6}}};
    for (const glm::vec2 nudge : kNudges) {
        const glm::vec2 p = centre + nudge;
        eng::RaycastHit hit;
        if (eng::IsPointerOverUi(world, p)) continue;
        if (eng::Physics::Raycast(cam.ScreenPointToRay(p), cam.farClipPlane, eng::Physics::kAllLayers, &hit) &&
            hit.sceneObject == &item.sceneObject()) {
            at = p;
            return true;
        }
    }
    return false;
}

bool Pickable(const SockController& item, const SockGameManager& game) {
    const auto* box = item.GetComponent<eng::Collider>();
    return item.sceneObject().activeInHierarchy() && box && box->enabled() && (game.SockTutorial() || item.IsTutorialSock);
}

BotStroke DragOnto(const eng::Camera& cam, glm::vec2 from, const glm::vec3& circle) {
    const glm::vec2 to = Screen(cam, circle);
    BotStroke stroke{.points = {from, from}, .stepFrames = kFramesPerStep};
    for (int s = 1; s <= kDragSteps; ++s) stroke.points.push_back(glm::mix(from, to, static_cast<float>(s) / kDragSteps));
    stroke.points.push_back(to);
    return stroke;
}

}  // namespace

std::vector<BotStroke> MatchSocksByEye(const BotView& view) {
    const SockGameManager* game = view.root.GetComponentInChildren<SockGameManager>(false);
    const eng::Camera* cam = eng::Camera::main();
    if (!game || !cam || !game->circle) return {};
    if (game->world().tweens.IsTweening(game->circle->Id())) return {};
    const glm::vec3 circle = game->circle->transform().position();
    glm::vec2 at;
    // The twin of the item in the circle, once that one has settled there.
    if (const SockController* lying = game->sock1.Get()) {
        if (game->world().tweens.IsTweening(lying->sceneObject().Id())) return {};
        const SockController* twin = lying->target.Get();
        if (twin && Pickable(*twin, *game) && PressPoint(view.world, *cam, *twin, at)) return {DragOnto(*cam, at, circle)};
        return {};
    }
    for (const auto* items : {&game->socks, &game->socklist})
        for (const auto& ref : *items) {
            const SockController* item = ref.Get();
            if (!item || !Pickable(*item, *game) || !item->target || !Pickable(*item->target, *game)) continue;
            if (game->world().tweens.IsTweening(item->sceneObject().Id())) continue;
            if (PressPoint(view.world, *cam, *item, at)) return {DragOnto(*cam, at, circle)};
        }
    return {};
}
