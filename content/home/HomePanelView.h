// HomePanelView: builds the home screen's canvas: the coin and key counters at the top, the
// experience bar with the cupboard and settings buttons under them, the Ready button at the bottom and the
// chores' hand hint (hidden), and the story's bubbles and buttons (StoryPanelView).
#pragma once

#include "game/ui/UI_Dislouges.h"

#include "engine/core/Scene.h"
#include "game/home/HomePanel.h"

namespace home {

struct HomeCanvas {
    HomePanel* panel;
    eng::SceneObject* handHint;
    UI_Dislouges* dialogues;          // the story's part of the panel (StoryPanelView)
    eng::SceneObject* choiceCaption;  // the first-launch choice's caption, hidden
};

HomeCanvas BuildHomeCanvas(eng::Scene& scene);

// The red dot at the top right corner of a home screen button, hidden: something waits there.
eng::SceneObject& CornerDot(eng::Transform& button);

}  // namespace home
