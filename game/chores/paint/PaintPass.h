// PaintPass: what one pass of a dirt brush decided, for the chore to turn into sound, spray
// and haptics, and the one formula for where a mesh vertex lies in the world.
#pragma once

#include <glm/glm.hpp>

struct PaintPass {
    // The vertex inside the brush that comes last in mesh order: the roof's scraping sound
    // and spray run when it was rubbed and stop when it was clean already.
    enum class Last { NoneInside, Rubbed, AlreadyClean };

    bool changed = false;     // some vertex colour changed; the colour stream is marked
    bool hapticTick = false;  // a vertex inside the brush is still dirty: one medium tick
    Last lastInside = Last::NoneInside;

    friend bool operator==(const PaintPass&, const PaintPass&) = default;
};

// Every painting path places vertices with this, so their box tests agree to the bit.
inline glm::vec3 VertexToWorld(const glm::mat4& localToWorld, const glm::vec3& local) {
    return glm::vec3(localToWorld * glm::vec4(local, 1.0f));
}
