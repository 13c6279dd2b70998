// StrokeVolume: how loud a rubbing or dragging loop plays for the speed of the stroke. A tool
// held still is a quiet brush on the surface; at the tool's top speed it is the loop's full
// volume. The loop channel is asked again every frame, so the sound follows the stroke.
#pragma once

#include <algorithm>

inline constexpr float kStillStrokeShare = 0.3f;  // of the full volume, for a tool held still

inline float StrokeVolume(float speed, float topSpeed, float fullVolume) {
    const float share = topSpeed > 0.0f ? std::clamp(speed / topSpeed, 0.0f, 1.0f) : 1.0f;
    return fullVolume * (kStillStrokeShare + (1.0f - kStillStrokeShare) * share);
}
