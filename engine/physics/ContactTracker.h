// ContactTracker: turns "these colliders touch now" after each physics step into the contact
// hooks. A trigger pair gets OnTriggerEnter once, OnTriggerStay every step it lasts and
// OnTriggerExit once; a solid pair gets OnCollisionEnter once. Both objects hear each hook.
// A collider that leaves the physics (disabled, hidden, destroyed) gives its exits at once,
// while it still exists, so a partner never holds a dangling collider. Any backend can use it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Collider;

class ContactTracker {
public:
    // During a step: report each touching pair, in any order, repeats allowed.
    void Touch(Collider& a, Collider& b);
    // After the step: compares with the step before and calls the hooks.
    void Deliver();
    // `collider` leaves: exits for its trigger pairs now, and nothing more about it.
    void Forget(Collider& collider);

private:
    struct Pair {
        Collider* a;  // the one with the lower object index, so a pair has one spelling
        Collider* b;
        bool trigger;
        uint64_t key;

        bool Involves(const Collider* c) const { return a == c || b == c; }
        bool operator<(const Pair& o) const { return key != o.key ? key < o.key : trigger < o.trigger; }
        bool operator==(const Pair& o) const { return key == o.key && trigger == o.trigger; }
    };
    enum class Kind : uint8_t { Enter, Stay, Exit };
    struct Event {
        Pair pair;
        Kind kind;
        bool dropped;
    };

    static void Send(const Pair& pair, Kind kind);

    std::vector<Pair> reported_;  // this step's reports
    std::vector<Pair> touching_;  // in contact as of the last delivery, sorted
    std::vector<Event> events_;   // being delivered; hooks may Forget colliders meanwhile
    size_t nextEvent_ = 0;
    // The pair whose hooks are running, and whether a hook ended it: the other side still
    // hears the same hook before both hear the exit.
    const Pair* inFlight_ = nullptr;
    bool inFlightEnded_ = false;
    std::vector<Pair> leaving_;  // Forget's exits; a stack, since exit hooks may Forget too
};

}  // namespace eng
