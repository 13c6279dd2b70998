// Conversions between the engine's glm types and Bullet's, for the Bullet backend only.
#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng::bullet {

inline btVector3 ToBullet(const glm::vec3& v) { return {btScalar(v.x), btScalar(v.y), btScalar(v.z)}; }
// Bullet's constructor takes x, y, z, w, while glm's takes w first, so the two quaternion
// conversions list their parts in different orders.
inline btQuaternion ToBullet(const glm::quat& q) {
    return {btScalar(q.x), btScalar(q.y), btScalar(q.z), btScalar(q.w)};
}
// Carries rotation and position only; a scale has to go into the shape itself.
inline btTransform ToBullet(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

inline glm::vec3 ToGlm(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {float(q.w()), float(q.x()), float(q.y()), float(q.z())}; }

}  // namespace eng::bullet
