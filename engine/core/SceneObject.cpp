/*
 * Attaches components to an object, spreads its active state down the hierarchy and keeps the
 * scene's list of roots in step with parent changes. A change of the object's own flag or of its
 * parent ends in RefreshActive, which recomputes the state and passes it on to components and
 * children.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace eng {

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

// Hierarchy links are undone by the scene before an object is freed.
SceneObject::~SceneObject() = default;

World& SceneObject::world() const { return scene_->world(); }

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    // Owner and list entry are set first, because Register may call Awake before it returns.
    scene_->Register(c);
    return c;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    const Transform* parent = transform_.parent();
    const bool now = activeSelf_ && (!parent || parent->sceneObject().activeInHierarchy_);
    // No change here means none below, so the walk stops. A child switched off itself stays
    // inactive when its parent is switched on, and its subtree is skipped.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Hooks may add or remove components and children: walk copies.
    std::vector<Component*> own;
    own.reserve(components_.size());
    for (auto& c : components_) own.push_back(c.get());
    for (Component* c : own) c->RefreshEnabled();
    const std::vector<Transform*> children = transform_.children();
    for (Transform* child : children) child->sceneObject().RefreshActive();
}

void SceneObject::OnParentChanged() {
    auto& roots = scene_->roots_;
    const bool isRoot = transform_.parent() == nullptr;
    const bool listed = std::find(roots.begin(), roots.end(), this) != roots.end();
    if (isRoot && !listed) roots.push_back(this);
    if (!isRoot && listed) std::erase(roots, this);
    RefreshActive();
}

int SceneObject::RootIndex() const {
    const auto& roots = scene_->roots_;
    // Equals the number of roots when this object is not one.
    return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

void SceneObject::SetRootIndex(int index) {
    auto& roots = scene_->roots_;
    std::erase(roots, this);
    // The object is already out of the list: moving A in A, B, C to 5 clamps to 2 and gives B, C,
    // A.
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + index, this);
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    Transform* t = transform_.Find(path);
    return t ? &t->sceneObject() : nullptr;
}

}  // namespace eng
