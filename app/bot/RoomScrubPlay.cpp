// The bot's play for the room scrubs. The long-handled tool trails the finger (a heavy mop
// closes only a small share of the gap each frame), so the bot steers it as a player does: it
// watches where the tool's head shows and holds the finger ahead of it, by as much as the tool
// lags, so that the head runs along rows over what the screen shows of the dirty surface. The
// finger stays down from one frame's plan to the next (a lifted finger sends the tool home),
// below the spot it means by the tool's own aim above the finger, off the HUD and out of the
// part of the screen where a finger scrubs nothing.
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/bot/BotPlay.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRaycast.h"
#include "game/chores/paint/BrushFollow.h"
#include "game/chores/roomscrub/RoomScrubChore.h"

namespace {

// In shares of the screen's height, so the play is the same on any screen.
constexpr float kRowGap = 0.05f;       // between rows: inside the tool's footprint
constexpr float kAlong = 0.008f;       // between the points looked at along a row
constexpr float kPace = 0.4f;          // a second, the head's run along the rows
constexpr float kMaxLead = 0.25f;      // how far the finger may be ahead of the head
constexpr int kFramesPerPlan = 3;      // a plan's stroke: down (or held), moved, then held
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLookAgainPlans = 10;

// The rows of one pass down the screen, as one path of aim points, and how far along it the
// head should be. Kept from frame to frame while the same surface is scrubbed.
struct Course {
    const eng::Mesh* mesh = nullptr;
    int pass = 0;
    std::vector<glm::vec2> path;
    size_t next = 0;      // the path point the head is heading for
    int lookAgainAt = 0;  // the plan at which an empty screen is looked at again
    int round = -1;       // of the last plan
    glm::vec2 target{0.0f};
};

glm::vec2 Screen(const eng::Camera& cam, const glm::vec3& world) { return glm::vec2(cam.WorldToScreenPoint(world)); }

}  // namespace

std::vector<BotStroke> ScrubRoomRows(const BotView& view) {
    static Course course;
    const auto* chore = dynamic_cast<const RoomScrubChore*>(&view.chore);
    const eng::Camera* cam = eng::Camera::main();
    if (!chore || !cam || !chore->MeshF || !chore->detect) return {};
    eng::World& world = view.world;
    const glm::vec2 screen(world.input.screenWidth, world.input.screenHeight);
    const float lift = chore->RayLift();
    const float rowGap = kRowGap * screen.y, along = kAlong * screen.y, maxLead = kMaxLead * screen.y;
    const auto fingerFor = [&](glm::vec2 aim) { return aim - glm::vec2(0.0f, lift); };  // screen y runs up
    // The surface shows at `aim` and a finger may be where it must be for it; the UI, dearer
    // to ask, is asked last.
    const auto onSurface = [&](glm::vec2 aim) {
        const glm::vec2 finger = fingerFor(aim);
        if (finger.x < 0.0f || finger.x >= screen.x || finger.y < 0.0f || finger.y >= screen.y) return false;
        if (!chore->ScrubsAt(finger)) return false;
        eng::RaycastHit hit;
        return eng::Physics::Raycast(cam->ScreenPointToRay(aim), eng::Physics::kMaxRayDistance, eng::Physics::kAllLayers, &hit) &&
               hit.sceneObject == &chore->MeshF->sceneObject();
    };
    const auto offUi = [&](glm::vec2 aim) { return !eng::IsPointerOverUi(world, fingerFor(aim)); };
    const auto scrubs = [&](glm::vec2 aim) { return onSurface(aim) && offUi(aim); };

    const glm::vec2 head = Screen(*cam, chore->detect->transform().position());
    // A new chore starts its plans from round 0; a mesh at the address of the last one's is new too.
    const bool sameSurface = course.mesh == chore->MeshF->mesh.get() && view.round > course.round;
    course.round = view.round;
    if (sameSurface && course.path.empty() && view.round < course.lookAgainAt) return {};
    if (!sameSurface || course.next >= course.path.size()) {
        // A new pass: rows back and forth from the top, each shifted a little from the last pass's.
        course.pass = sameSurface ? course.pass + 1 : 0;
        course.mesh = chore->MeshF->mesh.get();
        course.path.clear();
        course.next = 0;
        course.target = head;
        const float shift = rowGap * std::fmod(0.5f + 0.618034f * static_cast<float>(course.pass), 1.0f);
        bool rightward = true;
        for (float y = screen.y - shift; y > 0.0f; y -= rowGap) {
            float first = -1.0f, last = -1.0f;
            for (float x = 0.5f * along; x < screen.x; x += along)
                if (onSurface({x, y})) {
                    if (first < 0.0f) first = x;
                    last = x;
                }
            while (first >= 0.0f && first <= last && !offUi({first, y})) first += along;
            while (first >= 0.0f && last >= first && !offUi({last, y})) last -= along;
            if (first < 0.0f || first > last) continue;
            course.path.push_back({rightward ? first : last, y});
            course.path.push_back({rightward ? last : first, y});
            rightward = !rightward;
        }
        if (course.path.empty()) {  // nothing to scrub shows yet: look again in a moment
            course.lookAgainAt = view.round + kLookAgainPlans;
            return {};
        }
    }

    // The target runs along the path at the pace, waiting for the head when it falls behind.
    float budget = glm::distance(head, course.target) > maxLead ? 0.0f : kPace * screen.y * kFrame * kFramesPerPlan;
    while (budget > 0.0f && course.next < course.path.size()) {
        const glm::vec2 to = course.path[course.next];
        const float gap = glm::distance(course.target, to);
        if (gap <= budget) {
            course.target = to;
            budget -= gap;
            ++course.next;
        } else {
            course.target += (to - course.target) * (budget / gap);
            budget = 0.0f;
        }
    }
    // The head closes this share of the way to the aim in one plan's frames: aim beyond the
    // target by as much, but no farther than the finger may go.
    const float f = FollowFraction(kFrame, chore->Smooth);
    const float closes = 1.0f - std::pow(1.0f - f, static_cast<float>(kFramesPerPlan));
    glm::vec2 lead = (course.target - head) / std::max(closes, 1e-3f);
    if (glm::length(lead) > maxLead) lead *= maxLead / glm::length(lead);
    glm::vec2 aim = head + lead;
    // An aim the finger cannot take falls back toward the target, which it can.
    for (int tries = 0; tries < 4 && !scrubs(aim); ++tries) aim = 0.5f * (aim + course.target);
    if (!scrubs(aim)) aim = course.target;
    // A head far behind is not following (the press went to the UI, or was taken before play
    // began): lift, and the next plan presses afresh.
    const bool following = glm::distance(head, course.target) <= maxLead;
    // Two points: a held finger only moves on the way from one to the next.
    return {BotStroke{.points = {fingerFor(aim), fingerFor(aim)}, .stepFrames = 1, .keepDown = following}};
}
