// The bot's play for the rake and the pool net: the tool takes what the ray a tenth of the
// screen above the finger crosses, so the finger is led along a line a tenth of the screen
// below the leaves still lying where they show, nearest first in a snake over the rows.
#include <algorithm>
#include <cmath>

#include "app/bot/BotPlay.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRaycast.h"
#include "game/chores/rake/LeafCollectChore.h"

namespace {

constexpr size_t kPointsPerStroke = 24;
constexpr float kRowPixels = 60.0f;

bool StillLying(const eng::Collider& c) {
    return c.enabled() && c.sceneObject().activeInHierarchy() && c.sceneObject().CompareTag(LeafCollectChore::kLeafTag);
}

}  // namespace

std::vector<BotStroke> StrokeUnderLeaves(const BotView& view) {
    const eng::Camera* cam = eng::Camera::main();
    if (!cam || !view.chore.InputActive) return {};
    const glm::vec2 screen = cam->screenSize();
    const glm::vec2 lift{0.0f, LeafCollectChore::kRayLift * screen.y};
    std::vector<glm::vec2> fingers;
    for (const eng::Collider* c : view.root.GetComponentsInChildren<eng::Collider>()) {
        if (!StillLying(*c)) continue;
        const glm::vec3 at = cam->WorldToScreenPoint(c->transform().position());
        const glm::vec2 finger = glm::vec2(at) - lift;
        if (at.z <= 0.0f || finger.x < 0 || finger.y < 0 || finger.x > screen.x || finger.y > screen.y) continue;
        if (eng::IsPointerOverUi(view.world, finger)) continue;
        fingers.push_back(finger);
    }
    if (fingers.empty()) return {};
    // Rows of the screen, every other one right to left, so one stroke sweeps many.
    std::sort(fingers.begin(), fingers.end(), [](glm::vec2 a, glm::vec2 b) {
        const int ra = static_cast<int>(a.y / kRowPixels), rb = static_cast<int>(b.y / kRowPixels);
        if (ra != rb) return ra < rb;
        return ra % 2 == 0 ? a.x < b.x : a.x > b.x;
    });
    const size_t start = (static_cast<size_t>(view.round) * kPointsPerStroke) % fingers.size();
    BotStroke stroke{.points = {}, .stepFrames = 4};
    for (size_t i = 0; i < std::min(kPointsPerStroke, fingers.size()); ++i)
        stroke.points.push_back(fingers[(start + i) % fingers.size()]);
    return {stroke};
}
