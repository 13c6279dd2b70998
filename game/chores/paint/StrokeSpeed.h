// StrokeSpeed: how fast a tool moves during a stroke, measured frame to frame from where it
// is, for the rubbing loops whose volume follows the stroke. The first frame of a stroke
// has no frame before it and reads as still.
#pragma once

#include <optional>

#include <glm/glm.hpp>

class StrokeSpeed {
public:
    // Units a second since the last measure of this stroke.
    float Measure(const glm::vec3& now, float deltaTime) {
        const float speed = last_ && deltaTime > 0.0f ? glm::distance(now, *last_) / deltaTime : 0.0f;
        last_ = now;
        return speed;
    }
    // The stroke ended: the next measure starts a new one.
    void Reset() { last_.reset(); }

private:
    std::optional<glm::vec3> last_;
};
