// UI_Dislouges: the home dialogue panel (the mother's lines and the Ready button). The flow
// only shows and hides it; the panel's content belongs to the home scene.
#pragma once

#include "engine/core/Component.h"

class UI_Dislouges : public eng::Component {
public:
    // Shows the panel; the cupboard's red dot is brought up to date as it appears.
    void Enable();
    void Disabel() { sceneObject().SetActive(false); }
};
