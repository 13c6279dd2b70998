// FailScreens: the failure watch's three displays (the countdown, the allowed mistakes and
// the wrong-zone gauge) and the fail screen with its two ways out: watch an advert to try
// the chore again, or give up and go home. Hidden until the watch shows them.
#pragma once

#include "engine/core/Scene.h"

void BuildFailScreens(eng::Scene& scene);
