/*
 * Adds turning and steam to the dragged tool. A press stores the touch-down point, and each drag
 * frame eases the iron's angle toward the direction from that point to the finger before the base
 * class moves the tool and paints. Steam starts with the press and stops on release, while idle
 * and at the end.
 */
#include "game/chores/dragged/IroningSystem.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "game/chores/dragged/DragMath.h"
#include "game/sound/SoundManager.h"

void IroningSystem::Initialize() {
    shinesNew = shines.Get();  // the sparkle played when the cloth is done
    // The quaternion takes w first, so this is no rotation: each play begins with the nose up.
    if (tr_IronParent) tr_IronParent->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    DraggedToolChore::Initialize();
}

void IroningSystem::EndGame() {
    if (steam) steam->Stop();
    DraggedToolChore::EndGame();
}

glm::vec2 IroningSystem::FromCentre(glm::vec2 pointer) const {
    const eng::Input& in = world().input;
    return pointer - 0.5f * glm::vec2(static_cast<float>(in.screenWidth), static_cast<float>(in.screenHeight));
}

float IroningSystem::IronAngle() const {
    if (!tr_IronParent) return 0.0f;
    const float z = eng::Transform::QuatToEuler(tr_IronParent->transform().localRotation()).z;
    // Maps 270 to -90, so angles past the half turn read as negative.
    return z > 180.0f ? z - 360.0f : z;
}

void IroningSystem::OnPress(glm::vec2 pointer) {
    DraggedToolChore::OnPress(pointer);
    PrevPosition = FromCentre(pointer);
    if (steam && !steam->isPlaying()) steam->Play();
}

void IroningSystem::WhileDragging(glm::vec2 pointer) {
    // The touch-down point stays put: the iron turns toward where the finger now is from it.
    const glm::vec2 d = FromCentre(pointer) - PrevPosition;
    // Up to one pixel of travel the direction is too unsteady to steer by, and at zero length
    // there is none.
    if (tr_IronParent && glm::length(d) > kTurnAfterPixels) {
        // The iron's nose is its local up: 0 degrees points it up the screen.
        const float target = glm::degrees(std::atan2(d.y, d.x)) - 90.0f;
        // A finger moved straight right gives 0 - 90 = -90, the nose pointing right. Targets can
        // reach -270, which LerpAngle handles: from 80 to -260 it turns 20 degrees forward, not
        // 340 back. At 60 frames a second about 5% of the remaining turn closes each frame.
        const float z = LerpAngle(IronAngle(), target, BlendFraction(world().time.deltaTime, kTurnRate));
        tr_IronParent->transform().SetLocalRotation(glm::angleAxis(glm::radians(z), glm::vec3(0, 0, 1)));
        if (steam && !steam->isPlaying()) steam->Play();
    }
    DraggedToolChore::WhileDragging(pointer);
}

void IroningSystem::OnRelease() {
    if (steam) steam->Stop();
}

void IroningSystem::WhileNotDragging() {
    if (steam && steam->isPlaying()) steam->Stop();
    SoundManager::Instance()->playSound(kLoopClip, false, kLoopVolume);
}
