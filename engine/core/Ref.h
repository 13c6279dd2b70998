// Ref<T>: a handle to a scene object or component that reads as null once its target is
// destroyed. Hold these across frames instead of raw pointers.
#pragma once

#include <type_traits>

#include "engine/core/Object.h"

namespace eng {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // From a const pointer only as a Ref<const T>: a handle never hands back more than it was given.
    Ref(T* object) : id_(object ? object->Id() : ObjectId{}) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The target, or null when it was destroyed (or never set).
    T* Get() const { return static_cast<T*>(Object::Find(id_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId Id() const { return id_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    ObjectId id_;
};

}  // namespace eng
