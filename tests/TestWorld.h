// TestWorld: a headless world for tests, stepped at 60 frames a second, with a memory store
// and a fixed seed. Pointer helpers inject what a finger would do.
#pragma once

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

struct TestWorld {
    eng::World world;

    explicit TestWorld(uint64_t seed = 1) : world(eng::WorldConfig{seed, nullptr, nullptr}) {}

    eng::Scene& scene() { return world.scene; }
    eng::SceneObject& Make(const char* name, eng::Transform* parent = nullptr) {
        return world.scene.CreateObject(name, parent);
    }
    void Frame(int frames = 1) { world.StepFrames(frames); }
    // Runs frames until `seconds` of game time have passed at 60 frames a second.
    void Seconds(float seconds) { world.StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // A stroke: press at `from`, move to `to` over `frames` frames, release.
    void Drag(glm::vec2 from, glm::vec2 to, int frames = 10) {
        world.input.InjectPointerDown(from);
        Frame();
        for (int i = 1; i <= frames; ++i) {
            world.input.InjectPointerMove(from + (to - from) * (static_cast<float>(i) / frames));
            Frame();
        }
        world.input.InjectPointerUp(to);
        Frame();
    }
    void Tap(glm::vec2 at) { Drag(at, at, 0); }
};
