// roomTut: the pointer on the home screen's room button. Until the player has touched the
// screen once while it shows, it slides to the right and back forever; that first touch
// stores "IsTutorialCompleteRoom" and it never shows again. The room shop and the wardrobe
// read the same flag.
#pragma once

#include "engine/core/Component.h"

class roomTut : public eng::Component {
public:
    static constexpr float kSlideToX = 300.0f;    // anchored x at the far end, canvas units
    static constexpr float kSlideSeconds = 1.0f;  // each way

    static bool IsTutorialComplete();
    static void IsTutorialComplete(bool done);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float homeX_ = 0.0f;  // where the slide starts and returns to
};
