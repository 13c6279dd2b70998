/*
 * Gives a component access to its owner's parts and delivers OnEnable and OnDisable as its state
 * changes. SetEnabled records the wish, and RefreshEnabled compares the wanted state with the one
 * last delivered, so a hook runs only on a real change. Routines start under the component's id,
 * which lets them all be stopped together when it is disabled.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace eng {

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }
World& Component::world() const { return owner_->world(); }
const std::string& Component::name() const { return owner_->name(); }

bool Component::isActiveAndEnabled() const { return enabled_ && !removed_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    RefreshEnabled();
}

void Component::RefreshEnabled() {
    if (!awoken_ || retired_) return;
    const bool want = isActiveAndEnabled() && IsAlive();
    if (want && !enableDelivered_) {
        // Set before the hook, so that a SetEnabled(false) inside OnEnable sees it and delivers
        // OnDisable.
        enableDelivered_ = true;
        OnEnable();
    } else if (!want && enableDelivered_) {
        enableDelivered_ = false;
        ++disableCount_;
        OnDisable();
        StopAllRoutines();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!isActiveAndEnabled()) {
        Log("a routine cannot start on the inactive object \"" + name() + "\"");
        return {};
    }
    return world().routines.Start(std::move(routine), Id());
}

void Component::StopRoutine(RoutineHandle handle) { world().routines.Stop(handle); }

void Component::StopAllRoutines() { world().routines.StopOwnedBy(Id()); }

}  // namespace eng
