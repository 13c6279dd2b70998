// Object: the base of everything that lives in a scene (scene objects and components).
// Every object gets a generation-checked id from one registry, so that a Ref<T> to it can
// tell, at any later time, whether the object is still there.
#pragma once

#include <cstdint>
#include <string>

namespace eng {

struct ObjectId {
    uint32_t index = 0;       // slot in the registry; 0 is never used, so a default id is null
    uint32_t generation = 0;  // bumped each time the slot is reused

    bool IsNull() const { return index == 0; }
    friend bool operator==(ObjectId, ObjectId) = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }
    // False from the moment Destroy was asked for; the memory goes at the end of the frame.
    bool IsAlive() const { return alive_; }

    // The live object of an id, or null once it was destroyed.
    static Object* Find(ObjectId id);

protected:
    // Marks the object dead for every Ref; called by the scene when a destroy is requested.
    void MarkDead();
    friend class Scene;

private:
    ObjectId id_;
    bool alive_ = true;
};

}  // namespace eng
