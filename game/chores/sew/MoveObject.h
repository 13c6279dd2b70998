// MoveObject: the finger's control of the sewing machine. Holding anywhere runs the machine
// along the path (PathFollower) with the stitching brush on (BurningUnit); letting go stops
// it and, when enough of the edge is stitched, finishes the patch. It also sets each attempt
// up (_start: the patch flies in, the cloth shakes, the machine goes to the first node while
// the camera zooms in), spoils an attempt on a hit (ChanceUpdate_Badge) and zooms out at the
// end (ZoomOutCamera).
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Tweens.h"
#include "engine/physics/Collider.h"

class BadgeScript;
class BurningUnit;
class ClothManager;

class MoveObject : public eng::Component {
public:
    static constexpr float BADGE_PROGRESS = 0.95f;         // stitched share that completes
    static constexpr float ZOOM_FOV = 25.0f;                // degrees, while sewing
    static constexpr float ZOOM_OUT_FOV_COMPLETE = 100.0f;  // degrees, once done
    static constexpr int kSewingSlot = 11;                  // the sewing machine's loop
    static constexpr float kSewingVolume = 0.5f;
    static constexpr float kTicksASecond = 60.0f;  // light haptic ticks while sewing

    bool isStopMovement = false;
    eng::Ref<BurningUnit> burningUnitScript;
    eng::Ref<BadgeScript> badgeScript;
    eng::Ref<eng::Animator> sewingMachineAnimator;  // bool "isAnimation": the needle runs
    eng::Ref<eng::Collider> moveObjectCollider;     // the machine's foot, on while it runs
    eng::Ref<eng::SceneObject> tut;                 // the first-time hint
    float life = 0.0f;                              // stitched share ÷ BADGE_PROGRESS
    int chance = 0;
    bool isMoveStart = false;
    eng::Ref<ClothManager> manager;  // handed down by the set

    void _start();
    void MouseButtonUp();
    // Finishes the patch when more than BADGE_PROGRESS is stitched; once an attempt.
    void GameComplete();
    // The machine touched an obstacle: it stops for good this attempt.
    void ChanceUpdate_Badge();
    // The obstacles shrink away, once an attempt; from then on none can spoil it.
    void DisableRollerBlade();
    // Pulls back from the finished patch; forced: at once.
    void ZoomOutCamera(bool IsForced);
    void ShakeCamera();

    bool ObstaclesGone() const { return obstaclesGone_; }

    void Update() override;

private:
    eng::TweenHandle ZoomCamera(float fieldOfView, float seconds) const;
    void SewingSound(bool on) const;
    void RefreshBadgeTutorial() const;
    void MachineToFirstNode();

    bool obstaclesGone_ = false;
    float tickDue_ = 0.0f;  // light ticks owed, in ticks
};
