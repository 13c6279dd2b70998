// moverScript: the mower's cutting deck. It sits on the deck's trigger box; every physics
// step it cuts the blades of the chore's lawn standing under the box and tells the chore of
// each (GrassGen::TriggerMessage). Blades are looked up in the lawn's grid rather than each
// carrying a collider, so only blades are ever counted: the ground, the fence, the beds and
// the props the deck runs into are not grass. A roaming dog (tagged "Intractable") the deck
// runs into is told so and walks off.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GrassGen;

class moverScript : public eng::Component {
public:
    eng::Ref<GrassGen> grassGen;

    void FixedUpdate() override;
    void OnTriggerEnter(eng::Collider& other) override;
};
