#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/physics/Broadcast.h"
#include "engine/physics/Collider.h"

namespace eng {

void ContactTracker::Touch(Collider& a, Collider& b) {
    // A collider destroyed this frame stays in the physics until the end of the frame, but
    // is gone for everyone already: its pairs end now.
    if (!a.IsAlive() || !b.IsAlive()) return;
    const uint32_t ia = a.Id().index, ib = b.Id().index;
    Collider* lo = ia < ib ? &a : &b;
    Collider* hi = ia < ib ? &b : &a;
    const uint64_t key = uint64_t{std::min(ia, ib)} << 32 | std::max(ia, ib);
    reported_.push_back({lo, hi, a.isTrigger() || b.isTrigger(), key});
}

void ContactTracker::Deliver() {
    std::sort(reported_.begin(), reported_.end());
    reported_.erase(std::unique(reported_.begin(), reported_.end()), reported_.end());

    // Both lists are sorted: walk them side by side.
    events_.clear();
    size_t was = 0, now = 0;
    while (was < touching_.size() || now < reported_.size()) {
        if (now == reported_.size() || (was < touching_.size() && touching_[was] < reported_[now])) {
            if (touching_[was].trigger) events_.push_back({touching_[was], Kind::Exit, false});
            ++was;
        } else if (was == touching_.size() || reported_[now] < touching_[was]) {
            events_.push_back({reported_[now], Kind::Enter, false});
            ++now;
        } else {
            if (reported_[now].trigger) events_.push_back({reported_[now], Kind::Stay, false});
            ++was;
            ++now;
        }
    }
    touching_.swap(reported_);
    reported_.clear();

    for (nextEvent_ = 0; nextEvent_ < events_.size();) {
        const Event event = events_[nextEvent_++];
        if (event.dropped) continue;
        inFlight_ = &event.pair;
        inFlightEnded_ = false;
        Send(event.pair, event.kind);
        inFlight_ = nullptr;
        if (inFlightEnded_) Send(event.pair, Kind::Exit);
    }
    events_.clear();
    nextEvent_ = 0;
}

void ContactTracker::Forget(Collider& collider) {
    std::erase_if(reported_, [&](const Pair& p) { return p.Involves(&collider); });

    // Hooks still to come about it are dropped. A pair whose enter was among them was never
    // announced, so it gets no exit either.
    const auto announced = [&](const Pair& pair) {
        for (size_t i = nextEvent_; i < events_.size(); ++i)
            if (events_[i].kind == Kind::Enter && events_[i].pair == pair) return false;
        return true;
    };
    const size_t base = leaving_.size();
    for (const Pair& p : touching_) {
        if (!p.Involves(&collider) || !p.trigger || !announced(p)) continue;
        if (inFlight_ && p == *inFlight_)
            inFlightEnded_ = true;  // Deliver sends this exit once the hook in flight is done
        else
            leaving_.push_back(p);
    }
    for (size_t i = nextEvent_; i < events_.size(); ++i)
        if (events_[i].pair.Involves(&collider) && events_[i].kind != Kind::Exit) events_[i].dropped = true;
    std::erase_if(touching_, [&](const Pair& p) { return p.Involves(&collider); });

    // By index and by copy: an exit hook may Forget another collider, which pushes above
    // `base` and may move the vector.
    for (size_t i = base; i < leaving_.size(); ++i) {
        const Pair pair = leaving_[i];
        Send(pair, Kind::Exit);
    }
    leaving_.resize(base);
}

void ContactTracker::Send(const Pair& pair, Kind kind) {
    const auto hook = [&](Component& c, Collider& other) {
        if (!pair.trigger)
            c.OnCollisionEnter(other);
        else if (kind == Kind::Enter)
            c.OnTriggerEnter(other);
        else if (kind == Kind::Stay)
            c.OnTriggerStay(other);
        else
            c.OnTriggerExit(other);
    };
    Broadcast(pair.a->sceneObject(), [&](Component& c) { hook(c, *pair.b); });
    Broadcast(pair.b->sceneObject(), [&](Component& c) { hook(c, *pair.a); });
}

}  // namespace eng
