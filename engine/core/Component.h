// Component: behaviour attached to a scene object. The scene calls the hooks in this order:
// Awake (on creation, even when hidden), OnEnable (each time it becomes active and enabled),
// Start (once, before its first Update or FixedUpdate), then every frame Update and LateUpdate,
// FixedUpdate at the fixed step, OnDisable, and OnDestroy when it goes away.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {

class SceneObject;
class Transform;
class Scene;
class World;
class Collider;
struct PointerEvent;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics contacts, delivered after each fixed step to the components of both objects.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}

    // Pointer presses on this object's collider or UI element.
    virtual void OnPointerDown(const PointerEvent& /*e*/) {}
    virtual void OnPointerDrag(const PointerEvent& /*e*/) {}
    virtual void OnPointerUp(const PointerEvent& /*e*/) {}
    virtual void OnPointerClick(const PointerEvent& /*e*/) {}

    SceneObject& sceneObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;
    World& world() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, and its scene object is active with all its parents.
    bool isActiveAndEnabled() const;
    // How often OnDisable has been delivered: a change tells that it was switched off (and
    // perhaps on again) in between, even within one frame.
    uint32_t disableCount() const { return disableCount_; }

    // Runs the routine at once up to its first wait; it stops when this component is
    // disabled or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;

private:
    friend class SceneObject;
    friend class Scene;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableDelivered_ = false;  // OnEnable was called and OnDisable has not been since
    uint32_t disableCount_ = 0;
    bool removed_ = false;          // Destroy was asked for this component itself
    bool retired_ = false;          // its destroy hooks ran; freed at the end of the flush

    void RefreshEnabled();
};

}  // namespace eng

// Components almost always need their object too.
#include "engine/core/SceneObject.h"
