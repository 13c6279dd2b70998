/*
 * Local position, rotation and scale are what is stored; world values are worked out from them by
 * going up the parent chain. Changes to the pose or parent end in MarkDirty, which flags the whole
 * subtree, and the next localToWorld call rebuilds the matrix. World setters convert through the
 * parent and store the local result. Sibling order is the parent's child list, or the owner's
 * business when there is no parent.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"

namespace eng {
namespace {

// One counter serves all transforms, so no two changes share a stamp. The first is 1, which leaves
// 0 for a transform that has never changed.
uint64_t NextStamp() {
    static uint64_t stamp = 0;
    return ++stamp;
}

}  // namespace

glm::quat Transform::EulerToQuat(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

// The angles may differ from those that made the rotation, because x comes from asin and stays
// within 90 degrees of level: (100, 0, 0) reads back as (80, 180, 180), the same rotation.
glm::vec3 Transform::QuatToEuler(const glm::quat& q) {
    // Inverse of qy * qx * qz: read the angles off the rotation matrix.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm is m[column][row]; with R = Ry Rx Rz, row 1 of column 2 is -sin(x).
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    // Rounding can push the sine just past 1, where asin gives NaN; hence the clamp.
    const float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {  // gimbal lock: put everything in y
        // With x at 90 degrees, y and z turn about the same axis and only their difference
        // survives: (90, 30, 10) reads back as (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i)
        if (d[i] < 0.0f) d[i] += 360.0f;
    return d;
}

glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& q) {
    localRotation_ = glm::normalize(q);
    MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    MarkDirty();
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }

const glm::mat4& Transform::localToWorld() const {
    if (dirty_) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
        // Asking the parent first refreshes any stale ancestors on the way up.
        world_ = parent_ ? parent_->localToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

glm::mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

glm::vec3 Transform::position() const { return glm::vec3(localToWorld()[3]); }

glm::quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }

// Multiplies axis by axis and ignores rotation, so it is only approximate when a turned child sits
// under an unevenly scaled parent.
glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::SetPosition(const glm::vec3& p) {
    SetLocalPosition(parent_ ? glm::vec3(parent_->worldToLocal() * glm::vec4(p, 1.0f)) : p);
}

void Transform::SetRotation(const glm::quat& q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const { return glm::vec3(localToWorld() * glm::vec4(p, 1.0f)); }

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocal() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }

// The w of 0 leaves translation out, where TransformPoint's 1 lets it in.
glm::vec3 Transform::TransformVector(const glm::vec3& v) const { return glm::vec3(localToWorld() * glm::vec4(v, 0.0f)); }

// In Self space the delta is turned but not scaled, so its length is in world units.
void Transform::Translate(const glm::vec3& delta, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    const glm::quat q = EulerToQuat(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 dir = target - position();
    // A target within about 1e-6 units gives no usable direction, so the rotation stays as it is.
    if (glm::dot(dir, dir) < 1e-12f) return;
    // quatLookAtLH makes +z face the target, which is our forward.
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a loop
    // The world pose has to be read before the parent changes, since it is derived from the old
    // chain.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    if (worldPositionStays) {
        const glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
        // The fields are written directly so that the subtree is marked once, below, and not three
        // times.
        localPosition_ = newParent ? glm::vec3(newParent->worldToLocal() * glm::vec4(worldPos, 1.0f)) : worldPos;
        localRotation_ = newParent ? glm::inverse(newParent->rotation()) * worldRot : worldRot;
        // The sign is put back after dividing by the size: world 6 under parent -2 gives -3. A
        // parent scale of 0 gives 0, not infinity.
        localScale_ = worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-12f)) * glm::sign(parentScale);
    }
    MarkDirty();
    owner_->OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return owner_->RootIndex();
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        owner_->SetRootIndex(index);
        return;
    }
    auto& list = parent_->children_;
    std::erase(list, this);
    // The index counts positions with this transform already taken out: moving A to 2 in A, B, C
    // gives B, C, A. Larger values mean the end, which SetAsLastSibling relies on.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

// Each step takes the first child with that name and never backs up to try a later namesake. An
// empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : at->children_) {
            if (child->owner_->name() == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

void Transform::MarkDirty() {
    changeStamp_ = NextStamp();
    dirty_ = true;
    // Children that are already dirty are still visited, because their stamps must grow with each
    // change even if nobody has read the matrix since.
    for (Transform* child : children_) child->MarkDirty();
}

}  // namespace eng
