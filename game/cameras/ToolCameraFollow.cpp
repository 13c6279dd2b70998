/*
 * Runs a camera zoom through the world's tweens and a per-frame follow that share offsetDistance.
 * StartIntro has to come first, since it measures the offset that FollowTool adds to the tool's
 * current position. The zoom changes only the orthographic size, so the follow can move the camera
 * while it is still running.
 */
#include "game/cameras/ToolCameraFollow.h"

#include "engine/core/World.h"
#include "game/chores/ChoreAbstractClass.h"

namespace {

void ShowAll(const std::vector<eng::Ref<eng::Component>>& renderers, bool shown) {
    for (const auto& r : renderers)
        if (eng::Component* c = r.Get()) c->SetEnabled(shown);
}

}  // namespace

void ToolCameraFollow::StartIntro(std::vector<eng::Ref<eng::Component>> hidden, float toSize, bool holdsChoreInput) {
    eng::Camera* camera = cam.Get();
    if (!camera) return;
    ShowAll(hidden, false);
    offsetDistance = camera->transform().position() - transform().position();
    initIronPos = transform().position();
    dest = camera->transform().position();
    camera->orthographicSize = kIntroSize;

    eng::Tweens& tweens = world().tweens;
    tweens.KillTarget(Id());  // a tool shown again restarts its intro
    const eng::Ref<eng::Camera> zoomed = cam;
    // Left empty when input is not held, which makes both callbacks below skip the chore.
    const eng::Ref<ChoreAbstractClass> held = holdsChoreInput ? heldChore : nullptr;
    tweens
        .To(kIntroSize, toSize, kZoomSeconds,
            [zoomed, held](float size) {
                if (eng::Camera* c = zoomed.Get()) c->orthographicSize = size;
                // Cleared on every step, because the flow turns input on after StartGame and would
                // undo a single clearing.
                if (ChoreAbstractClass* chore = held.Get()) chore->InputActive = false;
            })
        .SetDelay(kZoomDelay)
        .SetTarget(Id())
        .OnComplete([hidden, held] {
            ShowAll(hidden, true);
            if (ChoreAbstractClass* chore = held.Get()) chore->InputActive = true;
        });
}

void ToolCameraFollow::FollowTool(float speed) {
    eng::Camera* camera = cam.Get();
    if (!camera) return;
    eng::Transform& camTrans = camera->transform();
    dest = transform().position() + offsetDistance;
    const glm::vec3 toDest = dest - camTrans.position();
    const float distance = glm::length(toDest);
    const float step = speed * world().time.deltaTime;
    // With speed 4 and a frame of 0.02 s the step is 0.08, so a camera 2 units away covers 0.04 of
    // the way. A distance of zero takes the first branch, which avoids dividing by it.
    camTrans.SetPosition(distance <= step ? dest : camTrans.position() + toDest * (step / distance));
}
