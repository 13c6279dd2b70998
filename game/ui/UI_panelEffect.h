// UI_panelEffect: the white flash at screen changes. The panel turns opaque white and takes
// every touch, then fades out over 2 s and lets touches through again.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class UI_panelEffect : public eng::Component {
public:
    static constexpr float kFadeSeconds = 2.0f;

    eng::Ref<eng::Image> FadePanel;

    void FadeIn();
    void FadeOut() { FadeIn(); }  // the same flash either way
    // The flash fades on but lets touches through from now: the screen behind it is ready.
    void ReleaseTouches();
};
