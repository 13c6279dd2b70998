// Scene: owns every scene object of a world and runs their components' hooks in the fixed
// order. Destroy requests are queued and carried out at the end of the frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"

namespace eng {

class World;

class Scene {
public:
    explicit Scene(World& world);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    World& world() const { return *world_; }
    const std::string& name() const { return name_; }

    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Deferred: hooks run and memory goes at the end of the frame; Refs read null at once.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // Kept when another scene is loaded.
    void DontDestroyOnLoad(SceneObject& object);

    const std::vector<SceneObject*>& roots() const { return roots_; }
    // A root object by name, or a path from a root ("Canvas/Panel/Button"); active or not.
    SceneObject* Find(std::string_view path) const;
    SceneObject* FindWithTag(std::string_view tag) const;  // active objects only
    std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeHidden = false) const;
    template <class T>
    T* FindObjectOfType(bool includeHidden = false) const;
    // The first active one that `accept` takes; walks the scene without allocating.
    template <class T, class Accept>
    T* FindObjectOfTypeWhere(Accept&& accept) const;

    size_t objectCount() const { return objects_.size(); }

    // Frame phases, called by the world in this order.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroyed();

    // While a build is open, new components are awoken only when it closes, so that Awake
    // sees the whole finished hierarchy (templates and scenes are built inside one).
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    // Empties the scene (keeping the objects marked with DontDestroyOnLoad) and names it anew.
    void Reset(std::string newName);
    // Destroys everything now; used when the world shuts down.
    void DestroyAll();

private:
    friend class SceneObject;
    friend class Component;

    void Register(Component& c);
    void Wake(Component& c);
    static void MarkSubtreeDead(SceneObject& object);
    void RunDestroyHooks(SceneObject& object);
    void RunDestroyHooks(Component& c);
    template <class Hook>
    void ForEachRunnable(Hook hook);

    World* world_;
    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    std::vector<SceneObject*> persistent_;
    std::vector<Component*> components_;    // creation order: the order hooks run in
    std::vector<Component*> pendingStart_;
    std::vector<Component*> pendingAwake_;
    int buildDepth_ = 0;
    std::vector<SceneObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
};

// Scene::BeginBuild / EndBuild for a block.
class BuildScope {
public:
    explicit BuildScope(Scene& scene) : scene_(scene) { scene_.BeginBuild(); }
    ~BuildScope() { scene_.EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

private:
    Scene& scene_;
};

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeHidden) const {
    std::vector<T*> found;
    for (Component* c : components_)
        if (c->IsAlive() && (includeHidden || c->isActiveAndEnabled()))
            if (T* t = dynamic_cast<T*>(c)) found.push_back(t);
    return found;
}

template <class T, class Accept>
T* Scene::FindObjectOfTypeWhere(Accept&& accept) const {
    for (Component* c : components_)
        if (c->IsAlive() && c->isActiveAndEnabled())
            if (T* t = dynamic_cast<T*>(c); t && accept(*t)) return t;
    return nullptr;
}

template <class T>
T* Scene::FindObjectOfType(bool includeHidden) const {
    for (Component* c : components_)
        if (c->IsAlive() && (includeHidden || c->isActiveAndEnabled()))
            if (T* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

}  // namespace eng
