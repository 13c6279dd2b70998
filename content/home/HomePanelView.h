// HomePanelView: builds the home screen's canvas: the coin and key counters at the top, the
// experience bar with the cupboard and settings buttons under them, the Ready button at the bottom and the
// chores' hand hint (hidden).
#pragma once

#include "engine/core/Scene.h"
#include "game/home/HomePanel.h"

namespace home {

struct HomeCanvas {
    HomePanel* panel;
    eng::SceneObject* handHint;
};

HomeCanvas BuildHomeCanvas(eng::Scene& scene);

}  // namespace home
