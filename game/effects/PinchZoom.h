// PinchZoom: reports two-finger pinches: once when the second finger lands, on every frame
// either finger moves, and once when either lifts. Each report carries where both fingers
// started and where they are now, so a listener can scale by the ratio of the distances.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Input.h"

struct PinchZoomData {
    glm::vec2 initialPosition1{0.0f};
    glm::vec2 initialPosition2{0.0f};
    glm::vec2 currentPosition1{0.0f};
    glm::vec2 currentPosition2{0.0f};
    eng::Touch t1;
    eng::Touch t2;
};

class PinchZoom : public eng::Component {
public:
    glm::vec2 pos1{0.0f};  // where the first finger went down
    glm::vec2 pos2{0.0f};  // and the second
    eng::Touch t1;
    eng::Touch t2;
    bool InitialEvent = false;  // the start of the current pinch has been reported
    eng::Event<const PinchZoomData&> onPinchZoomEvent;
    eng::Event<const PinchZoomData&> onPinchZoomEndEvent;
    eng::Event<const PinchZoomData&> onPinchZoomStarEvent;

    void Update() override;
};
