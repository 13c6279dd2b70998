// UScreenBaseAnimation: the animation of a screen that simply appears and disappears; both
// runs report completion at once.
#pragma once

#include "engine/core/Component.h"
#include "game/ui/screens/UScreen.h"

namespace UIScreenManager {

class UScreenBaseAnimation : public eng::Component, public UScreenAnimation {
public:
    void PrepareForInAnimation(UScreen&, const DataBundle&) override {}
    void PrepareForOutAnimation(UScreen&, const DataBundle&) override {}
    void RunScreenInAnimation(UScreen&, const DataBundle&, Action action) override {
        if (action) action();
    }
    void RunScreenOutAnimation(UScreen&, const DataBundle&, Action action) override {
        if (action) action();
    }
};

}  // namespace UIScreenManager
