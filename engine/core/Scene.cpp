/*
 * Owns a scene's objects and drives their components from registration to destruction. A new
 * component is queued for Start and awoken at once, or when the outermost build closes. The update
 * passes then call the started, live and active ones in creation order. Destruction takes two
 * steps: Destroy marks things dead and queues them, and FlushDestroyed runs their hooks, unlinks
 * them and frees the memory. Raw pointers in the other lists stay usable between those steps
 * because only the flush frees anything.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/World.h"

namespace eng {

Scene::Scene(World& world) : world_(&world) {}

// Hooks run here while the lists still exist. The world's routines must exist too, because
// RunDestroyHooks calls StopOwnedBy on them.
Scene::~Scene() { DestroyAll(); }

SceneObject& Scene::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& object = *objects_.back();
    roots_.push_back(&object);
    if (parent) object.transform().SetParent(parent, false);
    return object;
}

void Scene::Register(Component& c) {
    components_.push_back(&c);
    pendingStart_.push_back(&c);
    if (buildDepth_ > 0)
        pendingAwake_.push_back(&c);
    else
        Wake(c);
}

void Scene::Wake(Component& c) {
    if (c.awoken_ || !c.IsAlive()) return;
    c.awoken_ = true;
    c.Awake();
    c.RefreshEnabled();
}

void Scene::EndBuild() {
    // With two scopes open, the inner close leaves depth 1 and wakes nothing. A scope opened by an
    // Awake also ends here: it walks the list from the start, awoken_ (set before Awake is called)
    // skips those already handled, and its clear ends the outer loop.
    if (--buildDepth_ > 0) return;
    // Awake may build more; those are appended and woken in this same pass.
    for (size_t i = 0; i < pendingAwake_.size(); ++i) Wake(*pendingAwake_[i]);
    pendingAwake_.clear();
}

void Scene::MarkSubtreeDead(SceneObject& object) {
    object.MarkDead();
    for (auto& c : object.components_) c->MarkDead();
    for (Transform* child : object.transform().children()) MarkSubtreeDead(child->sceneObject());
}

void Scene::Destroy(SceneObject& object) {
    if (!object.IsAlive()) return;
    MarkSubtreeDead(object);
    // Only the top of the subtree is queued. Destroying a child and then its parent queues both,
    // and retired_ keeps the child's hooks from running twice.
    destroyQueue_.push_back(&object);
}

void Scene::Destroy(Component& component) {
    if (component.removed_ || !component.IsAlive()) return;
    component.removed_ = true;
    component.MarkDead();
    componentDestroyQueue_.push_back(&component);
}

void Scene::DontDestroyOnLoad(SceneObject& object) {
    // Reset compares roots only, so marking a child keeps its whole tree.
    Transform& root = object.transform().root();
    SceneObject& top = root.sceneObject();
    if (std::find(persistent_.begin(), persistent_.end(), &top) == persistent_.end()) persistent_.push_back(&top);
}

SceneObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (SceneObject* root : roots_) {
        if (!root->IsAlive() || root->name() != first) continue;
        if (slash == std::string_view::npos) return root;
        // Roots may share a name, so a miss goes on to the next one. For "Canvas/Panel/Button",
        // live roots named Canvas are asked for "Panel/Button" until one has it.
        if (SceneObject* found = root->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->IsAlive() && o->activeInHierarchy() && o->CompareTag(tag)) return o.get();
    return nullptr;
}

std::vector<SceneObject*> Scene::FindObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    for (const auto& o : objects_)
        if (o->IsAlive() && o->activeInHierarchy() && o->CompareTag(tag)) found.push_back(o.get());
    return found;
}

void Scene::RunStarts() {
    // Start may create components; they are appended and started in this same pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (c->started_ || !c->IsAlive() || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
    // Live components that are still hidden or disabled stay queued, and start in the first pass
    // that finds them active.
    std::erase_if(pendingStart_, [](Component* c) { return c->started_ || !c->IsAlive(); });
}

template <class Hook>
void Scene::ForEachRunnable(Hook hook) {
    // Components added during the pass have not started, so they wait for the next frame.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->started_ && c->IsAlive() && c->isActiveAndEnabled()) hook(*c);
    }
}

void Scene::RunFixedUpdate() {
    ForEachRunnable([](Component& c) { c.FixedUpdate(); });
}

void Scene::RunUpdate() {
    ForEachRunnable([](Component& c) { c.Update(); });
}

void Scene::RunLateUpdate() {
    ForEachRunnable([](Component& c) { c.LateUpdate(); });
}

void Scene::RunDestroyHooks(Component& c) {
    // A component can be reached twice, by its own request and through its object.
    if (c.retired_) return;
    c.retired_ = true;
    if (c.enableDelivered_) {
        c.enableDelivered_ = false;
        c.OnDisable();
    }
    if (c.awoken_) c.OnDestroy();
    world_->routines.StopOwnedBy(c.Id());
}

void Scene::RunDestroyHooks(SceneObject& object) {
    if (object.retired_) return;
    object.retired_ = true;
    // Children first, as a thing is taken apart from its leaves.
    const std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) RunDestroyHooks(child->sceneObject());
    for (size_t i = 0; i < object.components_.size(); ++i) RunDestroyHooks(*object.components_[i]);
}

void Scene::FlushDestroyed() {
    if (destroyQueue_.empty() && componentDestroyQueue_.empty()) return;
    // Destroy hooks may ask for more destruction; keep going until nothing is asked.
    std::vector<SceneObject*> doomedObjects;
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<SceneObject*> objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        std::vector<Component*> components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (Component* c : components) RunDestroyHooks(*c);
        for (SceneObject* o : objects) {
            RunDestroyHooks(*o);
            doomedObjects.push_back(o);
        }
    }
    // Unlink: a destroyed subtree leaves its parent; everything below goes with it.
    for (SceneObject* o : doomedObjects) {
        o->transform().DetachFromParent();
        // Done after the detach, since an object that loses its parent can be listed as a root.
        std::erase(roots_, o);
        std::erase(persistent_, o);
    }
    // The raw pointer lists are filtered before the owning lists free the components, because the
    // test reads retired_ from the component itself.
    std::erase_if(components_, [](Component* c) { return c->retired_; });
    std::erase_if(pendingStart_, [](Component* c) { return c->retired_; });
    for (const auto& o : objects_) std::erase_if(o->components_, [](const auto& c) { return c->retired_; });
    std::erase_if(objects_, [](const auto& o) { return o->retired_; });
}

void Scene::Reset(std::string newName) {
    const std::vector<SceneObject*> roots = roots_;
    for (SceneObject* root : roots)
        if (std::find(persistent_.begin(), persistent_.end(), root) == persistent_.end()) Destroy(*root);
    FlushDestroyed();
    // Renamed last, so destroy hooks still see the old name.
    name_ = std::move(newName);
}

void Scene::DestroyAll() {
    // An OnDestroy hook may create new roots, so flushing repeats until none is left. Persistent
    // objects go too.
    while (!roots_.empty()) {
        const std::vector<SceneObject*> roots = roots_;
        for (SceneObject* root : roots) Destroy(*root);
        FlushDestroyed();
    }
    persistent_.clear();
}

}  // namespace eng
