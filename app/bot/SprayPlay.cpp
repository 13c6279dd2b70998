// The spray-gun chores: the finger takes the gun below its grip and moves it so that the
// point its nozzle meets sweeps the painted object's picture row by row. The gun moves as far
// as the finger does, so the finger's path is the rows shifted by the gap between the press
// and the nozzle's aim, as a player keeps the gun's ring on the object.
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/bot/BotPlay.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiRaycast.h"
#include "game/chores/spray/SprayPaintSystem.h"

namespace {

constexpr float kRowGap = 40.0f;    // pixels between rows: under the spray ring's width
constexpr float kAlong = 14.0f;     // pixels between the points of a row
constexpr float kBelowGrip = 90.0f; // where the finger takes the gun, below it

}  // namespace

std::vector<BotStroke> SprayWhatIsSeen(const BotView& view) {
    const auto* chore = dynamic_cast<const SprayPaintSystem*>(&view.chore);
    const eng::Camera* cam = eng::Camera::main();
    if (!chore || !cam || !chore->gun || !chore->prnt) return RubWhatIsSeen(view);
    eng::World& world = view.world;
    const glm::vec2 screen(world.input.screenWidth, world.input.screenHeight);

    // Where the nozzle points now, on screen.
    const eng::Transform& nozzle = chore->prnt->transform();
    eng::RaycastHit hit;
    const glm::vec3 aimWorld =
        eng::Physics::Raycast({nozzle.position(), nozzle.forward()}, eng::Physics::kMaxRayDistance, eng::Physics::kAllLayers, &hit)
            ? hit.point
            : nozzle.position();
    const glm::vec2 aim(cam->WorldToScreenPoint(aimWorld));

    // Press below the gun, inside the part of the screen that sprays and off the UI.
    glm::vec2 press = glm::vec2(cam->WorldToScreenPoint(chore->gun->transform().position())) - glm::vec2(0, kBelowGrip);
    press.x = std::clamp(press.x, SprayPaintSystem::kLeft * screen.x + 20.0f, screen.x - 20.0f);
    press.y = std::clamp(press.y, 20.0f, SprayPaintSystem::kTop * screen.y - 20.0f);
    while (press.y < SprayPaintSystem::kTop * screen.y && eng::IsPointerOverUi(world, press)) press.y += 20.0f;
    const glm::vec2 gap = aim - press;

    // The painted objects' picture.
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (const auto& obj : chore->meshList) {
        const auto* renderer = obj ? obj->GetComponent<eng::MeshRenderer>() : nullptr;
        if (!renderer || !renderer->mesh) continue;
        const glm::mat4& toWorld = obj->transform().localToWorld();
        for (const glm::vec3& p : renderer->mesh->positions) {
            const glm::vec2 s(cam->WorldToScreenPoint(glm::vec3(toWorld * glm::vec4(p, 1.0f))));
            lo = glm::min(lo, s);
            hi = glm::max(hi, s);
        }
    }
    if (lo.x > hi.x) return {};

    BotStroke stroke;
    stroke.stepFrames = 2;
    stroke.points.push_back(press);
    const float shift = kRowGap * std::fmod(0.5f + 0.618034f * static_cast<float>(view.round), 1.0f);
    int row = 0;
    for (float y = lo.y + shift - kRowGap; y <= hi.y + kRowGap; y += kRowGap, ++row) {
        const int n = std::max(1, static_cast<int>((hi.x - lo.x) / kAlong));
        for (int i = 0; i <= n; ++i) {
            const float t = static_cast<float>(row % 2 == 0 ? i : n - i) / static_cast<float>(n);
            const glm::vec2 target(glm::mix(lo.x, hi.x, t), y);
            stroke.points.push_back(glm::clamp(target - gap, glm::vec2(1.0f), screen - 1.0f));
        }
    }
    return {stroke};
}
