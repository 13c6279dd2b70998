// The bot's play for plant watering: it holds the finger down so the can pours, and slides it
// sideways so the rose, as the screen shows it, stays over the pot it sees, a little ahead of
// where the plant is going.
#include <algorithm>

#include "app/bot/BotPlay.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRaycast.h"
#include "game/chores/water/PlantMovement.h"
#include "game/chores/water/WaterPlantSys.h"

namespace {

constexpr float kMaxStep = 40.0f;   // pixels a plan
constexpr float kLeadSeconds = 0.15f;  // aim where the pot will be this soon

glm::vec2 Screen(const eng::Camera& cam, glm::vec3 world) { return glm::vec2(cam.WorldToScreenPoint(world)); }

}  // namespace

std::vector<BotStroke> SteerCanOverPlant(const BotView& view) {
    auto* chore = dynamic_cast<const WaterPlantSys*>(&view.chore);
    const eng::Camera* cam = eng::Camera::main();
    if (!chore || !cam || !chore->InputActive || chore->IsGameOver || !chore->plant || !chore->waterPS) return {};
    const eng::Input& input = view.world.input;
    if (!input.pointerHeld()) {
        // Press low on the screen's middle, clear of the HUD's buttons.
        const glm::vec2 at{0.5f * static_cast<float>(input.screenWidth), 0.3f * static_cast<float>(input.screenHeight)};
        if (eng::IsPointerOverUi(view.world, at)) return {};
        return {{.points = {at}, .stepFrames = 1, .keepDown = true}};
    }
    const PlantMovement& plant = *chore->plant;
    // The pot drives in its shelf's units.
    const eng::Transform& t = plant.transform();
    const glm::vec3 ahead = t.localPosition() + t.localRotation() * glm::vec3(plant.speed * kLeadSeconds, 0.0f, 0.0f);
    const glm::vec3 pot = t.parent() ? t.parent()->TransformPoint(ahead) : ahead;
    glm::vec3 rose = chore->waterPS->transform().position();
    rose.y = pot.y;
    float gap = Screen(*cam, pot).x - Screen(*cam, rose).x;
    gap = std::clamp(gap, -kMaxStep, kMaxStep);
    // A held finger moves on a stroke's second frame.
    return {{.points = {input.pointerPosition() + glm::vec2(gap, 0.0f)}, .stepFrames = 2, .keepDown = true}};
}
