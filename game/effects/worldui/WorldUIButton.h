// WorldUIButton: a button that is a world object: a press on its collider that is released
// over it again fires onClick.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace WorldUI {

class WorldUIButton : public eng::Component {
public:
    eng::Event<> onClick;

    // Whether presses reach it: the enabled state of its collider.
    bool Intractable() const;
    void SetIntractable(bool on);

    void OnPointerUp(const eng::PointerEvent& e) override;
};

}  // namespace WorldUI
