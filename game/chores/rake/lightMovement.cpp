/*
 * Moves one pool leaf through three states: bobbing on the water, gliding after a target, and
 * resting. Update picks the state from flags that FollowMe and, half a second later, DisableMe
 * set. It does nothing until Settle has recorded the start position from which the bob is
 * computed.
 */
#include "game/chores/rake/lightMovement.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/chores/dragged/DragMath.h"

namespace {

// Goes from 0 up to `length` and back down as `t` grows.
float PingPong(float t, float length) {
    // A zero length would make fmod return NaN.
    if (length <= 0.0f) return 0.0f;
    const float m = std::fmod(std::abs(t), 2.0f * length);
    // With length 0.3, t = 0.2 gives 0.2, and t = 0.4 folds back to 0.6 − 0.4 = 0.2.
    return m <= length ? m : 2.0f * length - m;
}

}  // namespace

void lightMovement::Start() { StartRoutine(Settle()); }

eng::Routine lightMovement::Settle() {
    co_await eng::EndOfFrame{};
    co_await eng::EndOfFrame{};
    trans = &sceneObject();
    pos = transform().localPosition();
    f = pos.y;
    init = true;
}

void lightMovement::Update() {
    if (!init) return;
    eng::Transform& t = transform();
    if (IsFollowing) {
        if (IsStopFollowing) return;  // in the bag: it rides with the net
        if (const eng::SceneObject* target = ToFollowObj.Get()) {
            const glm::vec3 at = t.position();
            // In the 0.5 s before landing this closes about 39% of the gap to a still target (1 −
            // e^(−0.5)); DisableMe jumps the rest.
            t.SetPosition(at + (target->transform().position() - at) *
                                   BlendFraction(world().time.deltaTime, 1.0f / kFollowSeconds));
        }
        return;
    }
    if (IsNotMove) return;
    const glm::vec3 now = t.localPosition();
    const float height = PingPong(static_cast<float>(world().time.time) * speed + pos.z * v1, f * v2);
    t.SetLocalPosition({now.x, height, now.z});
}

void lightMovement::FollowMe(eng::SceneObject& target, bool disable) {
    Disable = disable;
    IsFollowing = true;
    ToFollowObj = &target;
    StartRoutine(LandLater());
}

eng::Routine lightMovement::LandLater() {
    co_await eng::WaitSeconds{kLandAfter};
    DisableMe();
}

void lightMovement::DisableMe() {
    IsStopFollowing = true;
    if (Disable) {
        sceneObject().SetActive(false);
        return;
    }
    eng::SceneObject* target = ToFollowObj.Get();
    // Without a target or a bag the leaf stays where it is, since the flag set above already stops
    // the glide.
    if (!target || target->transform().childCount() == 0) return;
    eng::World& w = world();
    const auto spread = [&w] { return w.random.Range(-kBagSpread, kBagSpread); };
    transform().SetParent(target->transform().GetChild(0), false);
    transform().SetLocalPosition({spread(), spread(), spread()});
}
