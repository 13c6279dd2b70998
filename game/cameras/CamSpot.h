// CamSpot: a chore's camera record taken from a marker object in its template, so the view
// follows the chore copy wherever the flow puts it in the house.
#pragma once

#include "engine/core/Transform.h"
#include "game/cameras/CamProperties.h"

inline void AimRecordAt(CamProperties& record, const eng::Transform& spot, float fieldOfView) {
    record.IsInEffect = true;
    record.isPersp = true;
    record.camFOV = fieldOfView;
    record.camPos = spot.position();
    record.camEulers = eng::Transform::QuatToEuler(spot.rotation());
}
