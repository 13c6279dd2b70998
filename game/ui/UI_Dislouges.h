// UI_Dislouges: the home dialogue panel (the mother's lines and the Ready button). The flow
// only shows and hides it; the panel's content belongs to the home scene.
#pragma once

#include "engine/core/Component.h"

class UI_Dislouges : public eng::Component {
public:
    void Enable() { sceneObject().SetActive(true); }
    void Disabel() { sceneObject().SetActive(false); }
};
