// The bot's play for the mosquito chore: it taps where a mosquito shows on the screen, one tap
// per swing, choosing the mosquitoes in turn so that one that dodged is not chased for ever.
#include "app/bot/BotPlay.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRaycast.h"
#include "game/chores/mosquito/Mosquito.h"
#include "game/chores/mosquito/RacketLogic.h"

std::vector<BotStroke> SwatWhatFlies(const BotView& view) {
    const RacketLogic* racket = view.root.GetComponentInChildren<RacketLogic>(false);
    const eng::Camera* cam = eng::Camera::main();
    if (!racket || !cam || racket->isAnimating) return {};
    const std::vector<Mosquito*> flying = view.root.GetComponentsInChildren<Mosquito>();
    if (flying.empty()) return {};
    for (size_t i = 0; i < flying.size(); ++i) {
        const Mosquito& m = *flying[(static_cast<size_t>(view.round) + i) % flying.size()];
        const glm::vec3 at = cam->WorldToScreenPoint(m.transform().position());
        if (at.z <= 0.0f || eng::IsPointerOverUi(view.world, glm::vec2(at))) continue;
        return {BotStroke{.points = {glm::vec2(at)}, .stepFrames = 2}};
    }
    return {};
}
