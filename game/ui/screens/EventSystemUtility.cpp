#include "game/ui/screens/EventSystemUtility.h"

#include "engine/core/World.h"
#include "engine/ui/UiEventSystem.h"

// Looked up each time rather than remembered: the world (and its event system) may have been
// replaced since the last call.
void EventSystemUtility::SetActiveInput(bool active) {
    if (!eng::World::HasCurrent()) return;
    if (eng::UiEventSystem* events = eng::World::Current().GetSystem<eng::UiEventSystem>()) events->SetInputEnabled(active);
}
