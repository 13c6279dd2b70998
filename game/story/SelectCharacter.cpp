/*
 * Turns a press into the story's character choice; with no animator found, only the cheer
 * animation is skipped.
 */
#include "game/story/SelectCharacter.h"

#include "engine/anim/Animator.h"
#include "game/story/DialougeSys.h"

void SelectCharacter::OnPointerDown(const eng::PointerEvent& /*e*/) {
    eng::Animator* animator = sceneObject().GetComponentInParent<eng::Animator>();
    DialougeSys::Instance()->ChooseCharacter(IsBoy, animator);
}
