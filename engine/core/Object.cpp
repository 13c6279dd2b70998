/*
 * Gives each Object a slot in a process-wide table and turns an id back into a pointer while that
 * object is live. The constructor takes a slot; MarkDead or the destructor, whichever runs first,
 * gives it up for reuse.
 */
#include "engine/core/Object.h"

#include <vector>

namespace eng {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
};

// One registry for the whole process: the game is single-threaded.
struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty
    std::vector<uint32_t> freeSlots;

    ObjectId Add(Object* object) {
        uint32_t index;
        if (!freeSlots.empty()) {
            index = freeSlots.back();
            freeSlots.pop_back();
        } else {
            index = static_cast<uint32_t>(slots.size());
            slots.push_back(Slot{});
        }
        Slot& slot = slots[index];
        slot.object = object;
        // If slot 5 was last held under id {5, 1}, its next object gets {5, 2}, and Find on the
        // old id returns null.
        ++slot.generation;
        return ObjectId{index, slot.generation};
    }

    void Clear(ObjectId id) {
        Slot& slot = slots[id.index];
        // A destructor that runs after MarkDead stops here. Without this check it could empty a
        // slot that a newer object holds, or list the index as free twice.
        if (slot.generation != id.generation || slot.object == nullptr) return;
        slot.object = nullptr;
        freeSlots.push_back(id.index);
    }
};

Registry& TheRegistry() {
    // Never freed: objects owned by statics may outlive any ordered teardown.
    static Registry* registry = new Registry;
    return *registry;
}

}  // namespace

Object::Object() : id_(TheRegistry().Add(this)) {}

Object::~Object() { TheRegistry().Clear(id_); }

void Object::MarkDead() {
    if (!alive_) return;
    alive_ = false;
    TheRegistry().Clear(id_);
}

Object* Object::Find(ObjectId id) {
    if (id.IsNull()) return nullptr;
    Registry& registry = TheRegistry();
    if (id.index >= registry.slots.size()) return nullptr;
    const Slot& slot = registry.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace eng
