// CollideIntractable and CollideIntractableDog: the touchable part of a roaming prop. A tool
// whose ray or trigger meets it calls OnHit; a collider tagged "Intractable" entering its own
// trigger does the same. The hit goes to the prop (MovingObject or MovingObjectDog above it)
// and then to the key the part may hide (InteractableObject on the same object).
#pragma once

#include "engine/core/Component.h"

class CollideIntractable : public eng::Component {
public:
    static constexpr const char* kTag = "Intractable";

    // IsForceMove: the prop dashes off (see MovingObject::CallMoveObject).
    void OnHit(bool IsForceMove);
    void OnTriggerEnter(eng::Collider& other) override;
};

class CollideIntractableDog : public eng::Component {
public:
    // The dog walks off whatever the flag says.
    void OnHit(bool IsForceMove = false);
    void OnTriggerEnter(eng::Collider& other) override;
};
