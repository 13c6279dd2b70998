// World: one running game. Owns the scene, the clocks, input, routines, tweens, resources
// and the preference store, and steps them all one frame at a time in a fixed order:
//   input -> after-input hooks -> starts -> fixed steps due -> Update -> routines -> tweens
//   -> LateUpdate -> end-of-frame routines -> destroy queue -> scene load -> store commit -> render.
// Backends (window, physics, renderer, audio) plug in as WorldSystems.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Routines.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Tweens.h"

namespace eng {

class World;

// A backend's hooks into the frame. Each is optional.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void BeginFrame(World&) {}            // before input is applied: pump platform events
    virtual void AfterInput(World&) {}            // once this frame's input is applied: route presses to UI and colliders
    virtual void FixedStep(World&, float) {}      // after FixedUpdate: simulate and report contacts
    virtual void Render(World&) {}                // after the frame's logic
    virtual void OnPause(World&, bool /*paused*/) {}
};

// An asynchronous scene load: progress creeps up while the current scene keeps running,
// then the new scene replaces it at the end of a frame.
struct SceneLoad {
    std::string name;
    float progress = 0.0f;
    bool isDone = false;
};

struct WorldConfig {
    uint64_t seed = 1;
    std::unique_ptr<Prefs> prefs;   // default: a memory store
    std::unique_ptr<Clock> clock;   // default: the system clock
};

class World {
public:
    explicit World(WorldConfig config = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that is running (the last one made, while it lives).
    static World& Current();
    static bool HasCurrent();

    // One frame of `realSeconds` of real time.
    void Step(float realSeconds);
    // Runs `frames` frames of 1/60 s: what tests and the headless game use.
    void StepFrames(int frames, float frameSeconds = 1.0f / 60.0f);
    void Pause(bool paused);
    bool paused() const { return paused_; }

    // Replaces the scene (keeping DontDestroyOnLoad objects) at the end of this frame.
    void LoadScene(const std::string& name);
    std::shared_ptr<const SceneLoad> LoadSceneAsync(const std::string& name);

    void AddSystem(std::unique_ptr<WorldSystem> system);
    template <class T>
    T* GetSystem() const;

    // Asks the app to stop after this frame.
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    Prefs& prefs() { return *prefs_; }
    Clock& clock() { return *clock_; }

    Time time;
    Random random;
    Input input;
    Scene scene;
    Routines routines;
    Tweens tweens;
    Resources resources;

private:
    void RunFixedSteps();
    // True when a new scene took the old one's place.
    bool ApplySceneLoad();

    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<Clock> clock_;
    std::vector<std::unique_ptr<WorldSystem>> systems_;
    std::shared_ptr<SceneLoad> load_;
    int loadFrames_ = 0;
    double fixedAccumulator_ = 0.0;
    bool paused_ = false;
    bool quitRequested_ = false;
    World* previous_ = nullptr;
};

template <class T>
T* World::GetSystem() const {
    for (const auto& s : systems_)
        if (T* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
}

}  // namespace eng
