// Pressable: whether a button can be pressed by a finger now, read off the screen the way a
// player sees it: shown, interactable, and on top at its own centre. The bot taps only what
// passes, and the start-up clock stops when the home screen's Ready button first does.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/World.h"

// The centre of a UI element on screen, in pixels; (0, 0) for an object without a rect.
glm::vec2 ScreenCentre(const eng::SceneObject& element);

bool IsPressable(eng::World& world, const eng::SceneObject* button);
