// Interactee: marks an object whose touch makes a key roll when it meets an
// InteractableObject, typically the tool the player moves. The contact needs a collider on
// each side; one of them a trigger so that nothing is pushed.
#pragma once

#include "engine/core/Component.h"

class Interactee : public eng::Component {};
