/*
 * Casts a grid of rays through the main camera and makes each row's hits on the chore into one
 * stroke.
 */
#include <cmath>

#include "app/bot/BotPlay.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRaycast.h"

namespace {

constexpr int kGridColumns = 14;  // rays cast across the screen to see the chore
constexpr int kGridRows = 24;

}  // namespace

std::vector<BotStroke> RubWhatIsSeen(const BotView& view) {
    std::vector<BotStroke> strokes;
    const eng::Camera* cam = eng::Camera::main();
    if (!cam) return strokes;
    eng::World& world = view.world;
    const glm::vec2 screen(world.input.screenWidth, world.input.screenHeight);
    // Each round shifts the rows by another share of their gap (0.5, 0.118, 0.736 for rounds 0 to
    // 2), so rubbing reaches between earlier rows.
    const float shift = std::fmod(0.5f + 0.618034f * static_cast<float>(view.round), 1.0f);
    for (int row = 0; row < kGridRows; ++row) {
        BotStroke stroke;
        for (int col = 0; col < kGridColumns; ++col) {
            // Odd rows run from column 13 down to 0, so the finger zigzags instead of crossing
            // back.
            const int c = (row % 2 == 0) ? col : kGridColumns - 1 - col;
            const glm::vec2 at = screen * glm::vec2((c + 0.5f) / kGridColumns, (row + shift) / kGridRows);
            // A skipped point does not split the row: its neighbours stay in one stroke.
            if (eng::IsPointerOverUi(world, at)) continue;
            eng::RaycastHit hit;
            if (!eng::Physics::Raycast(cam->ScreenPointToRay(at), 1000.0f, eng::Physics::kAllLayers, &hit)) continue;
            if (!hit.sceneObject || !hit.sceneObject->transform().IsChildOf(view.root.transform())) continue;
            stroke.points.push_back(at);
        }
        if (!stroke.points.empty()) strokes.push_back(std::move(stroke));
    }
    return strokes;
}
