#include "engine/core/World.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"

namespace eng {
namespace {

World* g_current = nullptr;

// An async load reports progress over a few frames before it swaps scenes, as a real
// streaming load would; the loading screen's bar has something to show.
constexpr int kLoadFrames = 3;

}  // namespace

World::World(WorldConfig config)
    : random(config.seed),
      scene(*this),
      routines(time),
      resources(scene),
      prefs_(config.prefs ? std::move(config.prefs) : Prefs::InMemory()),
      clock_(config.clock ? std::move(config.clock) : std::make_unique<SystemClock>()),
      previous_(g_current) {
    g_current = this;
}

World::~World() {
    scene.DestroyAll();
    routines.Clear();
    tweens.Clear();
    prefs_->Commit();
    systems_.clear();
    if (g_current == this) g_current = previous_;
}

World& World::Current() {
    assert(g_current && "no world is running");
    return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

void World::AddSystem(std::unique_ptr<WorldSystem> system) { systems_.push_back(std::move(system)); }

void World::Pause(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    for (auto& s : systems_) s->OnPause(*this, paused);
    if (paused) prefs_->Commit();  // the platform may kill a paused app without warning
}

void World::LoadScene(const std::string& name) {
    load_ = std::make_shared<SceneLoad>(SceneLoad{name});
    loadFrames_ = kLoadFrames;  // a plain load swaps at the end of this frame
    load_->progress = 0.9f;
}

std::shared_ptr<const SceneLoad> World::LoadSceneAsync(const std::string& name) {
    load_ = std::make_shared<SceneLoad>(SceneLoad{name});
    loadFrames_ = 0;
    return load_;
}

bool World::ApplySceneLoad() {
    if (!load_) return false;
    if (loadFrames_ < kLoadFrames) {
        ++loadFrames_;
        load_->progress = 0.9f * static_cast<float>(loadFrames_) / kLoadFrames;
        return false;
    }
    const std::shared_ptr<SceneLoad> load = std::move(load_);
    const Resources::SceneBuilder* builder = resources.FindScene(load->name);
    if (!builder) {
        Log("no scene named \"" + load->name + "\"");
        load->isDone = true;
        return false;
    }
    scene.Reset(load->name);
    {
        BuildScope build(scene);
        (*builder)(*this);
    }
    load->progress = 1.0f;
    load->isDone = true;
    return true;
}

void World::RunFixedSteps() {
    fixedAccumulator_ += time.deltaTime;
    int steps = 0;
    const float frameDelta = time.deltaTime;
    time.inFixedStep = true;
    time.deltaTime = time.fixedDeltaTime;
    while (fixedAccumulator_ >= time.fixedDeltaTime && time.fixedDeltaTime > 0.0f) {
        if (steps == time.maxFixedStepsPerFrame) {
            fixedAccumulator_ = 0.0;  // too far behind: drop the rest rather than spiral
            break;
        }
        fixedAccumulator_ -= time.fixedDeltaTime;
        time.fixedTime += time.fixedDeltaTime;
        ++time.fixedStepCount;
        ++steps;
        scene.RunFixedUpdate();
        for (auto& s : systems_) s->FixedStep(*this, time.fixedDeltaTime);
        routines.ResumeFixed();
    }
    time.inFixedStep = false;
    time.deltaTime = frameDelta;
}

void World::Step(float realSeconds) {
    World* const outer = g_current;
    g_current = this;

    for (auto& s : systems_) s->BeginFrame(*this);
    input.BeginFrame();
    for (auto& s : systems_) s->AfterInput(*this);

    time.unscaledDeltaTime = std::clamp(realSeconds, 0.0f, time.maximumDeltaTime);
    time.deltaTime = time.unscaledDeltaTime * time.timeScale;
    time.unscaledTime += time.unscaledDeltaTime;
    time.time += time.deltaTime;
    ++time.frameCount;

    scene.RunStarts();
    RunFixedSteps();
    scene.RunStarts();  // components made during the fixed steps
    scene.RunUpdate();
    routines.ResumeFrame();
    tweens.Update(time.deltaTime, time.unscaledDeltaTime);
    scene.RunLateUpdate();
    routines.ResumeEndOfFrame();
    scene.FlushDestroyed();
    // A new scene starts before it is first drawn: what its components show from Start (texts,
    // counters) is on screen from its first frame.
    if (ApplySceneLoad()) scene.RunStarts();
    prefs_->Commit();
    for (auto& s : systems_) s->Render(*this);

    g_current = outer;
}

void World::StepFrames(int frames, float frameSeconds) {
    for (int i = 0; i < frames && !quitRequested_; ++i) Step(frameSeconds);
}

}  // namespace eng
