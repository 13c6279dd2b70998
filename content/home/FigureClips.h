// FigureClips: the keyframe clips every figure of the home scene shares, keyed on the joint
// names Figure builds. Each clip keys every joint (the ones it leaves still at rest), so a
// cross-fade into it also brings back whatever the previous clip had moved.
#pragma once

#include <memory>

#include "engine/anim/AnimationClip.h"

namespace home {

std::shared_ptr<const eng::AnimationClip> IdleClip();         // breathing
std::shared_ptr<const eng::AnimationClip> TalkClip();         // nodding, one hand talking along
std::shared_ptr<const eng::AnimationClip> AsksClip();         // one arm raised, waving
std::shared_ptr<const eng::AnimationClip> ReadyChoresClip();  // both arms up, bouncing
std::shared_ptr<const eng::AnimationClip> ChoresDoneClip();   // a cheering jump
std::shared_ptr<const eng::AnimationClip> DecorRoomClip();    // a happy little dance: a new tool was won
std::shared_ptr<const eng::AnimationClip> ExciteClip();       // two hops, arms high: the coins were multiplied

}  // namespace home
