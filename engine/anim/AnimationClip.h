// AnimationClip: keyframes for the transforms below an animated object. Each track names one
// descendant by path ("Lid", "Body/Arm"; "" is the animated object itself) and may key its
// local position, rotation and scale. Values between keys are interpolated linearly
// (rotations along the shortest arc); before the first key and after the last the end key
// holds. Whether a clip loops is up to the animator state that plays it.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

struct VectorKey {
    float time;  // seconds from the clip's start
    glm::vec3 value;
};

struct RotationKey {
    float time;
    glm::quat value;
};

struct TransformTrack {
    std::string path;
    // Each in time order; an empty list leaves that part of the transform alone.
    std::vector<VectorKey> position{};
    std::vector<RotationKey> rotation{};
    std::vector<VectorKey> scale{};
};

struct AnimationClip {
    std::string name;
    std::vector<TransformTrack> tracks;

    // The time of the last key of any track.
    float Duration() const;
};

// `keys` must not be empty.
glm::vec3 Sample(const std::vector<VectorKey>& keys, float time);
glm::quat Sample(const std::vector<RotationKey>& keys, float time);

}  // namespace eng
