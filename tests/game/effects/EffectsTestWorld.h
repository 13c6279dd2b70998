// EffectsTestWorld: a TestWorld that builds objects with their fields set before they wake,
// as a scene does, and steps at any frame rate.
#pragma once

#include <functional>

#include "TestWorld.h"
#include "engine/ui/RectTransform.h"

struct EffectsTestWorld : TestWorld {
    // Adds a T to `object` inside a build, so that `set` sees it before Awake and OnEnable.
    template <class T>
    T& Add(eng::SceneObject& object, const std::function<void(T&)>& set = {}) {
        eng::BuildScope build(scene());
        T& c = object.AddComponent<T>();
        if (set) set(c);
        return c;
    }
    // A UI element at `at`.
    eng::RectTransform& Element(const char* name, glm::vec2 at = {0, 0}) {
        auto& rt = Make(name).AddComponent<eng::RectTransform>();
        rt.anchoredPosition = at;
        return rt;
    }
    // `seconds` of game time in frames of 1/fps.
    void Run(float seconds, float fps = 60.0f) {
        const int frames = static_cast<int>(seconds * fps + 0.5f);
        for (int i = 0; i < frames; ++i) world.Step(1.0f / fps);
    }
};
