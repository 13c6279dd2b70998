// SelectCharacter: the tap target on each of the two children of the first-launch choice.
// A tap on its collider chooses that child; the story ignores every tap after the first.
#pragma once

#include "engine/core/Component.h"

class SelectCharacter : public eng::Component {
public:
    bool IsBoy = true;

    void OnPointerDown(const eng::PointerEvent& e) override;
};
