// Sampling keyframes.
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace eng {
namespace {

// The pair of keys around `time` and how far between them it lies. Keys are few per track,
// but clips are sampled every frame, so this is a binary search rather than a walk.
template <class Key, class Mix>
auto SampleKeys(const std::vector<Key>& keys, float time, Mix mix) {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    return mix(a.value, b.value, span > 0.0f ? (time - a.time) / span : 1.0f);
}

template <class Key>
float LastTime(const std::vector<Key>& keys) {
    return keys.empty() ? 0.0f : keys.back().time;
}

}  // namespace

float AnimationClip::Duration() const {
    float duration = 0.0f;
    for (const TransformTrack& t : tracks)
        duration = std::max({duration, LastTime(t.position), LastTime(t.rotation), LastTime(t.scale)});
    return duration;
}

glm::vec3 Sample(const std::vector<VectorKey>& keys, float time) {
    return SampleKeys(keys, time, [](const glm::vec3& a, const glm::vec3& b, float f) { return glm::mix(a, b, f); });
}

glm::quat Sample(const std::vector<RotationKey>& keys, float time) {
    return SampleKeys(keys, time, [](const glm::quat& a, const glm::quat& b, float f) { return glm::slerp(a, b, f); });
}

}  // namespace eng
