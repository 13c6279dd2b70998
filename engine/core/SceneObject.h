// SceneObject: a named thing in the scene with a Transform and a list of components.
// Objects are made and destroyed through their Scene; destruction waits for the end of the
// frame, but every Ref to a destroyed object reads as null at once.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;
class World;

class SceneObject : public Object {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    World& world() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeHidden = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeHidden = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // A descendant by path ("Body/Arm"), or null.
    SceneObject* FindChild(std::string_view path) const;

private:
    friend class Transform;
    friend class Scene;

    Component& Attach(std::unique_ptr<Component> component);
    void OnParentChanged();
    int RootIndex() const;
    void SetRootIndex(int index);
    // Recomputes activeInHierarchy below (and including) this object and delivers
    // OnEnable / OnDisable where it changed.
    void RefreshActive();

    template <class T, class Visit>
    static bool VisitComponents(const SceneObject& at, bool includeHidden, Visit&& visit);

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool retired_ = false;  // its destroy hooks ran; freed at the end of the flush
};

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : components_)
        if (!c->removed_)
            if (T* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

// Depth first, this object before its children, children in order. Stops when visit says so.
template <class T, class Visit>
bool SceneObject::VisitComponents(const SceneObject& at, bool includeHidden, Visit&& visit) {
    if (!at.IsAlive() || (!includeHidden && !at.activeInHierarchy_)) return false;
    for (const auto& c : at.components_)
        if (!c->removed_)
            if (T* t = dynamic_cast<T*>(c.get()))
                if (visit(t)) return true;
    for (const Transform* child : at.transform_.children())
        if (VisitComponents<T>(child->sceneObject(), includeHidden, visit)) return true;
    return false;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeHidden) const {
    T* found = nullptr;
    VisitComponents<T>(*this, includeHidden, [&](T* t) {
        found = t;
        return true;
    });
    return found;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeHidden) const {
    std::vector<T*> found;
    VisitComponents<T>(*this, includeHidden, [&](T* t) {
        found.push_back(t);
        return false;
    });
    return found;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (T* c = t->sceneObject().GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace eng
