// StoryPanelView: what the home story adds to the home panel: the mother's and the child's
// speech bubbles, the tap-to-continue prompt, the free-coins button with its light streak,
// the room button (with its pointer) and the way back, and the caption of the first-launch
// choice. Returns the UI_Dislouges it puts on the panel, every reference filled.
#pragma once

#include "engine/core/Scene.h"
#include "game/home/HomePanel.h"
#include "game/ui/UI_Dislouges.h"

namespace home {

struct StoryPanel {
    UI_Dislouges* dialogues;
    eng::SceneObject* choiceCaption;  // on the canvas, hidden
};

StoryPanel BuildStoryPanel(HomePanel& panel, eng::Transform& canvas);

}  // namespace home
