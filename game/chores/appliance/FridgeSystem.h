// FridgeSystem: the refrigerator. Besides wiping, the cloth shoves the loose things it meets
// (tagged "Intractable", with a rigid body of their own or on their parent) along the way it
// is moving; a shoved thing stays with the chore, and one of them may hide a key.
#pragma once

#include "game/chores/appliance/ApplianceWipeChore.h"

class FridgeSystem final : public ApplianceWipeChore {
public:
    static constexpr const char* kPushTag = "Intractable";
    static constexpr float kPushForce = 1000.0f;  // held on for as long as the cloth is on the thing

    FridgeSystem() : ApplianceWipeChore({.loopClip = 6, .margin = 11000}) {}

protected:
    void OnPass(const PaintPass& pass, const eng::RaycastHit& hit) override;

private:
    void Push(const eng::RaycastHit& hit);
};
