// StoryTold: stores the first launch as done (a child chosen, the story told), so that a test
// not about the story starts where a returning player does: the mother asks for chores, Ready
// shows a second later, and the home screen takes touches once the opening flash has faded.
#pragma once

#include "game/SavedKeys.h"
#include "game/ui/UI_panelEffect.h"

inline constexpr float kReadyShowsSeconds = UI_panelEffect::kFadeSeconds + 0.1f;

inline void StoreStoryTold() {
    SavedKeys::IsIntroCharacterSelected.Set(true);
    SavedKeys::Ftue.Set(1);
}
