// matchSocksSys: the sock matching chore. It only shows and hides its set; the game itself is
// the SockGameManager inside the set, which starts afresh each time the set is shown and sends
// its progress straight to the HUD.
#pragma once

#include "game/chores/ChoreAbstractClass.h"

class matchSocksSys : public ChoreAbstractClass {
public:
    eng::Ref<eng::SceneObject> view;     // the set, with the SockGameManager in it
    eng::Ref<eng::SceneObject> camSpot;  // where the camera looks down on the floor from
    float camFOV = 40.0f;

    void OnEnable() override;
    void OnDisable() override;

    void StartGame() override;
    void EndGame() override;
    void SetProgress(float) override {}
    void Initialize() override {}
};
