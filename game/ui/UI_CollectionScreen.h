// UI_CollectionScreen: the end-of-set payout. For now a stand-in with the real one's outcome:
// showing it pays the set's coins (GameManager.choreMoney) and 2.5 s later hands back to
// GameManager.CoinsCollected. The video multiplier and the flying coins come with its issue.
#pragma once

#include "engine/core/Component.h"

class UI_CollectionScreen : public eng::Component {
public:
    static constexpr float kCollectSeconds = 2.5f;

    void Enable();
    void Disable() { sceneObject().SetActive(false); }
};
