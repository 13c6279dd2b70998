#include "game/cameras/camEffect.h"

#include "game/chores/ChoreHost.h"

void camEffect::OnEnable() {
    cam = ChoreHost::Instance()->MainCamera();
    StartIntro(renderers, ToFOV, /*holdsChoreInput=*/true);
}
