// CustomTouchButton: a UI element that reports a finger on it: when it goes down, every frame
// it is held (where it is and how far it moved since the last report), and when it lifts.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Screen positions in pixels.
struct HoldData {
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
};

class CustomTouchButton : public eng::Component {
public:
    eng::Event<HoldData> onTouchDown;
    eng::Event<HoldData> onTouchUp;
    eng::Event<HoldData> onTouchHold;
    bool isHold = false;
    glm::vec2 m_touchDownData{0.0f};  // where the finger was at the last report
    HoldData holdData;

    void OnPointerDown(const eng::PointerEvent& e) override;
    void OnPointerUp(const eng::PointerEvent& e) override;
    void Update() override;
    // A hold never outlives the button's showing, nor a pause of the game.
    void OnEnable() override { isHold = false; }
    void OnDisable() override { isHold = false; }
    void OnDestroy() override { isHold = false; }
};
