// The heat bars: a finger kept down in the middle of the screen while the marker is short of
// the green zone's far edge, lifted when it would run into the red. The bot sees the marker's
// place and the zones' fills on the scale, and how fast the marker moved since its last look,
// and lifts early by the distance the marker covers before a lift takes effect.
#include "app/bot/BotPlay.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/chores/ChoreAbstractClass.h"

namespace {

constexpr float kScaleLength = 800.0f;
constexpr float kLiftSeconds = 0.1f;  // from the plan to the frame the chore sees the finger up
constexpr float kMargin = 12.0f;      // units kept clear of the red
constexpr float kNarrowGreen = 0.04f;  // a green zone this thin is not aimed at

float Fill(const eng::SceneObject& scale, const char* name) {
    const eng::SceneObject* o = scale.FindChild(name);
    const eng::Image* image = o ? o->GetComponent<eng::Image>() : nullptr;
    return image ? image->fillAmount : 0.0f;
}

}  // namespace

std::vector<BotStroke> HoldToHeat(const BotView& view) {
    static float lastX = 0.0f;
    static double lastTime = 0.0;
    const eng::SceneObject* scale = view.chore.sceneObject().FindChild("ChoreCanvas/HeatScale/Scale");
    const eng::SceneObject* markerObj = scale ? scale->FindChild("Marker") : nullptr;
    const eng::RectTransform* marker = markerObj ? markerObj->GetComponent<eng::RectTransform>() : nullptr;
    if (!marker) return {};
    eng::World& world = view.world;
    const float x = marker->anchoredPosition.x;
    const double now = world.time.time;
    const float speed = view.round == 0 || now <= lastTime ? 0.0f : (x - lastX) / static_cast<float>(now - lastTime);
    lastX = x;
    lastTime = now;

    const float yellow = Fill(*scale, "Yellow");
    const float green = Fill(*scale, "Green");
    const float edge = (green > yellow + kNarrowGreen ? green : yellow) * kScaleLength;
    const bool hold = x + std::max(speed, 0.0f) * kLiftSeconds + kMargin < edge;
    const bool held = world.input.pointerHeld();
    if (!hold && !held) return {};
    const glm::vec2 centre(0.5f * world.input.screenWidth, 0.5f * world.input.screenHeight);
    return {BotStroke{.points = {centre}, .stepFrames = 1, .keepDown = hold}};
}
