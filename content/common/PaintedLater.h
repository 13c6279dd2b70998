// PaintedLater: a square sprite painted from signed-distance shapes when it is first shown,
// not when the screens that use it are built, so that building a screen stays cheap.
#pragma once

#include "engine/ui/ShapePainter.h"
#include "engine/ui/Sprite.h"

eng::Sprite PaintedLater(const char* name, int size, void (*paint)(eng::ShapePainter&));
