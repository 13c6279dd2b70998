/*
 * Moves a dog between random spots of a rectangle. Enabling it reads the rectangle, puts the dog
 * on a random spot and subscribes to the remove-all event; a touch then runs Walk, which turns,
 * waits, moves and waits again. IsMoving links the two: it is set as Walk begins, and cleared at
 * its end or by the next enable.
 */
#include "game/chores/roaming/MovingObjectDog.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "game/chores/roaming/RoamArea.h"
#include "game/flow/GameManager.h"
#include "game/sound/SoundManager.h"

void MovingObjectDog::OnEnable() {
    const roaming::Rect r = roaming::RectFromArea(Area->transform());
    xMin = r.xMin, xMax = r.xMax, zMin = r.zMin, zMax = r.zMax;
    // A walk cut short by hiding the dog ends here: it starts sitting, ready for a touch.
    IsMoving = false;
    moveObject->transform().SetLocalPosition(RandomPoint());
    if (anim) anim->Play("Sitting");
    removeAll_ = GameManager::RemoveAllInteractables.Add([this] { DisableMe(); }, this);
}

void MovingObjectDog::OnDisable() {
    GameManager::RemoveAllInteractables.Remove(removeAll_);
    removeAll_ = 0;
}

void MovingObjectDog::DisableMe() { sceneObject().SetActive(false); }

glm::vec3 MovingObjectDog::RandomPoint() {
    eng::Random& random = world().random;
    return {random.Range(xMin, xMax), 0.0f, random.Range(zMin, zMax)};
}

void MovingObjectDog::CallMoveObject() {
    if (IsMoving) return;
    SoundManager::Instance()->PlaySFX(SFXSounds::dog);
    StartRoutine(Walk());
}

eng::Routine MovingObjectDog::Walk() {
    IsMoving = true;
    if (anim) anim->Play("Walk");
    eng::Transform& t = moveObject->transform();
    const glm::vec3 from = t.localPosition();
    nextPoint = roaming::DrawAwayFrom(from, kMinWalk, [this] { return RandomPoint(); });
    dis = glm::distance(from, nextPoint);

    // The look rotation of the way back, turned half round: the dog faces where it goes.
    const glm::vec3 away = -(nextPoint - from);
    // Bound for +x, away points to -x, so atan2 gives -90 and the yaw is -270, which is the same
    // turn as 90: local +z then looks along +x.
    const float yaw = glm::degrees(std::atan2(away.x, away.z)) - 180.0f;
    eng::LocalRotateTo(t, eng::Transform::EulerToQuat({0.0f, yaw, 0.0f}), kTurnSeconds);
    co_await eng::WaitSeconds{kTurnSeconds};

    const float walkSeconds = dis * speed;
    eng::LocalMoveTo(t, nextPoint, walkSeconds);
    co_await eng::WaitSeconds{walkSeconds};
    // The wait does not ask the tween whether it has arrived, so the spot is set outright and the
    // next walk starts from exactly there.
    t.SetLocalPosition(nextPoint);
    if (anim) anim->Play("Sitting");
    IsMoving = false;
}
