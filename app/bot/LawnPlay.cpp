// The bot's play for the lawn: it presses the on-screen joystick's knob where the screen shows
// it and, holding the finger down, pushes it toward the uncut grass nearest the mower as the
// camera shows them: the way from the mower's picture to that tuft's picture is the way the
// knob goes (up the screen drives the mower away from the camera).
#include <array>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "app/bot/BotPlay.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycast.h"
#include "game/chores/lawn/GrassGen.h"
#include "game/chores/lawn/MobileInputController.h"

namespace {

constexpr float kPush = 0.9f;        // of the knob's free travel: a firm push, inside the ring
constexpr float kBodyHeight = 0.5f;  // above the mower's origin: where its body meets walls

// The joystick's middle and the knob's free travel, in window pixels.
struct StickOnScreen {
    glm::vec2 centre;
    float reach;
};
StickOnScreen Locate(const MobileInputController& stick) {
    std::array<glm::vec2, 4> ring, knob;
    stick.Background->GetScreenCorners(ring);
    stick.Knob->GetScreenCorners(knob);
    return {(ring[0] + ring[2]) * 0.5f, 0.5f * ((ring[2].x - ring[0].x) - (knob[2].x - knob[0].x))};
}

// Nothing solid (a bed, the fence, the gnome) stands on the straight way from the mower to
// `to`, at the height its body rides.
bool ClearWay(const eng::SceneObject& mower, glm::vec3 to, std::vector<eng::RaycastHit>& hits) {
    const glm::vec3 from = mower.transform().position() + glm::vec3(0.0f, kBodyHeight, 0.0f);
    to.y = from.y;
    const float distance = glm::distance(from, to);
    if (distance < 1e-3f) return true;
    eng::Physics::RaycastAll({from, (to - from) / distance}, distance, eng::Physics::kAllLayers, hits);
    for (const eng::RaycastHit& hit : hits)
        if (hit.sceneObject && !hit.sceneObject->transform().IsChildOf(mower.transform())) return false;
    return true;
}

// The uncut tuft whose picture is nearest the mower's and that the mower can drive straight
// at, as a way across the screen; failing that the nearest one; none when no uncut tuft shows.
bool WayToNearestGrass(const GrassGen& lawn, const eng::Camera& cam, glm::vec2& way) {
    const GrassField& field = lawn.field();
    const eng::SceneObject* bush = lawn.bush.Get();
    const eng::SceneObject* mower = lawn.mover.Get();
    if (!bush || !mower) return false;
    const glm::vec2 from(cam.WorldToScreenPoint(mower->transform().position()));
    const glm::vec2 screen = cam.screenSize();
    std::vector<eng::RaycastHit> hits;
    constexpr float kNone = std::numeric_limits<float>::max();
    float bestClear = kNone, bestAny = kNone;
    glm::vec2 wayAny{0.0f};
    for (int blade = 0; blade < field.bladeCount(); ++blade) {
        if (field.IsCut(blade)) continue;
        // The tuft's middle, where the screen shows it.
        const glm::vec3 world = bush->transform().TransformPoint(field.BladePosition(blade) +
                                                                 glm::vec3(0.0f, 0.5f * GrassField::kLeafHeight, 0.0f));
        const glm::vec3 at = cam.WorldToScreenPoint(world);
        if (at.z <= 0.0f || at.x < 0.0f || at.y < 0.0f || at.x > screen.x || at.y > screen.y) continue;
        const glm::vec2 gap = glm::vec2(at) - from;
        const float d = glm::dot(gap, gap);
        if (d < bestAny) bestAny = d, wayAny = gap;
        if (d < bestClear && ClearWay(*mower, world, hits)) bestClear = d, way = gap;
    }
    if (bestClear == kNone) way = wayAny;
    return bestAny < kNone;
}

}  // namespace

std::vector<BotStroke> SteerMowerByJoystick(const BotView& view) {
    const auto* lawn = dynamic_cast<const GrassGen*>(&view.chore);
    const MobileInputController* stick = view.root.GetComponentInChildren<MobileInputController>(false);
    const eng::Camera* cam = eng::Camera::main();
    if (!lawn || !stick || !cam || !stick->Background || !stick->Knob || !lawn->InputActive) return {};
    const StickOnScreen s = Locate(*stick);
    const eng::Input& input = view.world.input;
    if (!input.pointerHeld() || !stick->IsDragging) {
        if (input.pointerHeld()) return {{.points = {input.pointerPosition()}, .stepFrames = 1}};  // lift first
        // Press the knob only when it is what a finger there would touch (no screen over it).
        if (eng::RaycastUi(view.world, s.centre).receiver != &stick->sceneObject()) return {};
        return {{.points = {s.centre}, .stepFrames = 1, .keepDown = true}};
    }
    // A held finger moves on a stroke's second frame.
    glm::vec2 way{0.0f};
    if (!WayToNearestGrass(*lawn, *cam, way) || glm::length(way) < 1.0f)
        return {{.points = {s.centre}, .stepFrames = 2, .keepDown = true}};
    return {{.points = {s.centre + glm::normalize(way) * s.reach * kPush}, .stepFrames = 2, .keepDown = true}};
}
