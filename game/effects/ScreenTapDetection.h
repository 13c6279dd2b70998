// ScreenTapDetection: calls onScreenTap on every frame in which a finger goes down anywhere
// on the screen.
#pragma once

#include <functional>

#include "engine/core/Component.h"

class ScreenTapDetection : public eng::Component {
public:
    std::function<void()> onScreenTap;

    void Update() override;
};
