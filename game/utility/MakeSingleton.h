// MakeSingleton<T>: the base of every scene-wide manager. `T::Instance()` hands out the one
// live T, finding it in the scene or making it on first use.
//
//   class SoundManager : public MakeSingleton<SoundManager> { ... };
//   SoundManager::Instance()->Play(...);
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

// The running world's scene. Out of line, so this header (and every manager's) does without
// the world's header and everything it brings.
eng::Scene& SingletonScene();

template <class T>
class MakeSingleton : public eng::Component {
public:
    // The live instance. A cached one that was destroyed counts as absent and is looked up
    // afresh: several active found keeps the first and removes the other components; with none
    // active, one on a hidden object is taken (a manager whose screen is hidden is still the
    // scene's manager, and a second, empty one would split its state); none at all makes an
    // empty object carrying a new T.
    static T* Instance() {
        if (T* cached = instance.Get()) return cached;
        eng::Scene& scene = SingletonScene();
        std::vector<T*> found = scene.FindObjectsOfType<T>();
        if (!found.empty()) {
            instance = found.front();
            for (size_t i = 1; i < found.size(); ++i) scene.Destroy(*found[i]);
        } else if (T* hidden = scene.FindObjectOfType<T>(true)) {
            instance = hidden;
        } else {
            instance = &scene.CreateObject(TypeName()).template AddComponent<T>();
        }
        return instance.Get();
    }

    // Only a live object replaces the cached one.
    static void SetInstance(T* value) {
        if (value && value->IsAlive()) instance = value;
    }

protected:
    inline static eng::Ref<T> instance;

private:
    static std::string TypeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                    std::free);
        return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
    }
};
