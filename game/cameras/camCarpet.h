// camCarpet: the carpet tool's camera follow: its own camera zooms from 8.85 to 4 while the
// one renderer myRend is hidden, without holding the chore's input, then follows the tool at
// 7 units a second (see ToolCameraFollow).
#pragma once

#include "game/cameras/ToolCameraFollow.h"

class camCarpet : public ToolCameraFollow {
public:
    eng::Ref<eng::Component> myRend;

    static constexpr float kZoomedSize = 4.0f;
    static constexpr float kFollowSpeed = 7.0f;

    void OnEnable() override { StartIntro({myRend}, kZoomedSize, /*holdsChoreInput=*/false); }
    void Update() override { FollowTool(kFollowSpeed); }
};
