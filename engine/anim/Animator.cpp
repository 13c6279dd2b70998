// The animator: states, transitions, cross-fades and writing the sampled pose.
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {
namespace {

// Where in its clip a state is: looping states wrap, the others hold their ends.
float ClipTime(float time, float duration, bool loop) {
    // A clip without length has one pose, and returning here also keeps fmod from dividing by
    // zero. For a looping clip of 2 seconds, time 5 gives 1, and time -0.5 gives 1.5 because fmod
    // keeps the sign of its first argument.
    if (duration <= 0.0f) return 0.0f;
    if (!loop) return std::clamp(time, 0.0f, duration);
    const float wrapped = std::fmod(time, duration);
    return wrapped < 0.0f ? wrapped + duration : wrapped;
}

}  // namespace

void Animator::AddState(AnimatorState state) {
    // Later code indexes by layer and dereferences the clip without checking, so a state that
    // lacks either is turned away here.
    if (state.layer < 0 || !state.clip) {
        Log("animator on \"" + name() + "\": state \"" + state.name + "\" needs a clip and a layer of 0 or more");
        return;
    }
    // Layers are created up to the requested index. Adding to layer 2 first leaves layers 0 and 1
    // without states, and Update skips them. The resize may move the layers, so references to them
    // must not be kept across AddState.
    if (static_cast<size_t>(state.layer) >= layers_.size()) layers_.resize(static_cast<size_t>(state.layer) + 1);
    Layer& layer = layers_[static_cast<size_t>(state.layer)];
    if (FindState(layer, state.name) >= 0) {
        Log("animator on \"" + name() + "\": a second state \"" + state.name + "\" was ignored");
        return;
    }
    State added;
    // Read before the state is moved from, and kept: keys added to the clip afterwards do not
    // lengthen this state.
    added.duration = state.clip->Duration();
    added.settings = std::move(state);
    layer.states.push_back(std::move(added));
    // The first state added to a layer becomes its current one at once, with no fade.
    if (layer.current < 0) Enter(layer, 0, 0.0f, 0.0f);
}

// Both ends must already be on the layer, so add states before their transitions. This check is
// what lets FollowTransitions use the result of FindState without testing it.
void Animator::AddTransition(AnimatorTransition transition) {
    Layer* layer = FindLayer(transition.layer);
    if (!layer || FindState(*layer, transition.from) < 0 || FindState(*layer, transition.to) < 0) {
        Log("animator on \"" + name() + "\": transition \"" + transition.from + "\" -> \"" + transition.to +
            "\" names a state that is not on layer " + std::to_string(transition.layer) + "; ignored");
        return;
    }
    layer->transitions.push_back(std::move(transition));
}

// Jumps without a blend, and restarts the state if it is already current. The start is a fraction
// of the clip: 0.5 in a 2 second clip starts at 1 second.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    const int found = Resolve(layer, state, "play");
    if (found < 0) return;
    Layer& l = *FindLayer(layer);
    Enter(l, found, normalizedTime * l.states[static_cast<size_t>(found)].duration, 0.0f);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
    const int found = Resolve(layer, state, "cross-fade to");
    if (found >= 0) Enter(*FindLayer(layer), found, 0.0f, seconds);
}

// During a cross-fade this already answers for the state being entered, not the one being left.
bool Animator::IsInState(std::string_view state, int layer) const {
    const Layer* l = FindLayer(layer);
    return l && l->current >= 0 && l->states[static_cast<size_t>(l->current)].settings.name == state;
}

// A looping state counts on past 1: 2.5 means halfway through its third pass.
float Animator::normalizedTime(int layer) const {
    const Layer* l = FindLayer(layer);
    if (!l || l->current < 0) return 0.0f;
    const float duration = l->states[static_cast<size_t>(l->current)].duration;
    return duration > 0.0f ? l->time / duration : 1.0f;  // a single pose is over as soon as it shows
}

void Animator::SetBool(std::string_view name, bool value) { bools_.insert_or_assign(std::string(name), value); }

bool Animator::GetBool(std::string_view name) const {
    const auto found = bools_.find(name);
    return found != bools_.end() && found->second;
}

void Animator::SetFloat(std::string_view name, float value) { floats_.insert_or_assign(std::string(name), value); }

float Animator::GetFloat(std::string_view name) const {
    const auto found = floats_.find(name);
    return found != floats_.end() ? found->second : 0.0f;
}

// A trigger stays set until a transition uses it or ResetTrigger removes it, so one set early can
// fire much later, when a state that listens for it is entered.
void Animator::SetTrigger(std::string_view name) { triggers_.emplace(name); }

void Animator::ResetTrigger(std::string_view name) {
    if (const auto found = triggers_.find(name); found != triggers_.end()) triggers_.erase(found);
}

void Animator::Update() {
    const float delta = world().time.deltaTime * speed;
    // Layers run in index order, and a later layer overwrites what an earlier one wrote to the
    // same part of a transform.
    for (Layer& layer : layers_) {
        if (layer.current < 0) continue;
        State& state = layer.states[static_cast<size_t>(layer.current)];
        layer.time += delta * state.settings.speed;
        // A state that does not loop stops exactly at its end, which is what the ClipEnds test
        // compares against. A looping state's time is left to grow and is wrapped only when
        // sampled.
        if (!state.settings.loop) layer.time = std::clamp(layer.time, 0.0f, state.duration);
        layer.fadeElapsed += std::abs(delta);  // a clip played backwards still blends forwards
        // Transitions come before Apply, so a newly entered state is the one posed in this same
        // frame.
        FollowTransitions(layer);
        Apply(layer);
    }
}

bool Animator::HasLayer(int layer) const { return layer >= 0 && static_cast<size_t>(layer) < layers_.size(); }

Animator::Layer* Animator::FindLayer(int layer) {
    return HasLayer(layer) ? &layers_[static_cast<size_t>(layer)] : nullptr;
}

const Animator::Layer* Animator::FindLayer(int layer) const {
    return HasLayer(layer) ? &layers_[static_cast<size_t>(layer)] : nullptr;
}

int Animator::FindState(const Layer& layer, std::string_view name) {
    for (size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].settings.name == name) return static_cast<int>(i);
    return -1;
}

int Animator::Resolve(int layer, std::string_view state, const char* what) {
    const Layer* l = FindLayer(layer);
    const int found = l ? FindState(*l, state) : -1;
    if (found < 0)
        Log("animator on \"" + name() + "\": cannot " + what + " \"" + std::string(state) + "\", no such state on layer " +
            std::to_string(layer));
    return found;
}

// Makes a state current and restarts the layer's clock and fade. Clearing bound forces a fresh
// lookup of the targets, here when there is a fade and otherwise in the next Apply.
void Animator::Enter(Layer& layer, int index, float time, float fadeSeconds) {
    State& state = layer.states[static_cast<size_t>(index)];
    layer.current = index;
    layer.time = time;
    layer.fadeSeconds = fadeSeconds;
    layer.fadeElapsed = 0.0f;
    state.bound = false;
    if (fadeSeconds <= 0.0f) return;
    // The blend starts from where the transforms are now, whatever put them there.
    Bind(state);
    // One entry per track, in track order, so Apply can use the same index for track, target and
    // starting pose. Starting a fade in the middle of another picks up the half-blended pose, so
    // nothing jumps.
    layer.fadeFrom.resize(state.targets.size());
    for (size_t i = 0; i < state.targets.size(); ++i)
        if (const SceneObject* target = state.targets[i].Get()) {
            const Transform& t = target->transform();
            layer.fadeFrom[i] = {t.localPosition(), t.localRotation(), t.localScale()};
        }
}

// Looked up on entering a state rather than once, so that children made after the animator
// (or remade since) are found.
void Animator::Bind(State& state) {
    const std::vector<TransformTrack>& tracks = state.settings.clip->tracks;
    state.targets.resize(tracks.size());
    // A path that finds no child leaves an empty target, which Enter and Apply both skip.
    for (size_t i = 0; i < tracks.size(); ++i) state.targets[i] = sceneObject().FindChild(tracks[i].path);
    state.bound = true;
}

// Only tests the condition; a trigger is used up in FollowTransitions.
bool Animator::Holds(const AnimatorCondition& condition, const Layer& layer) const {
    switch (condition.kind) {
        case AnimatorCondition::Kind::ClipEnds: {
            const float duration = layer.states[static_cast<size_t>(layer.current)].duration;
            // Holds at once for a clip of zero length. In a looping state it holds from the end of
            // the first pass onwards.
            return layer.time >= duration;
        }
        case AnimatorCondition::Kind::Bool:
            // A bool that was never set reads as false, so a condition waiting for false holds
            // from the start.
            return GetBool(condition.parameter) == condition.value;
        case AnimatorCondition::Kind::Trigger:
            return triggers_.find(condition.parameter) != triggers_.end();
    }
    return false;
}

// Takes at most one transition per layer and update. When several hold, the one added first wins.
void Animator::FollowTransitions(Layer& layer) {
    const std::string& current = layer.states[static_cast<size_t>(layer.current)].settings.name;
    for (const AnimatorTransition& t : layer.transitions) {
        if (t.from != current || !Holds(t.when, layer)) continue;
        // Removed as soon as it is used, so one trigger causes one transition; layers updated
        // later in the same frame no longer see it.
        if (t.when.kind == AnimatorCondition::Kind::Trigger) ResetTrigger(t.when.parameter);
        Enter(layer, FindState(layer, t.to), 0.0f, t.fadeSeconds);
        return;
    }
}

void Animator::Apply(Layer& layer) {
    State& state = layer.states[static_cast<size_t>(layer.current)];
    if (!state.bound) Bind(state);
    const float t = ClipTime(layer.time, state.duration, state.settings.loop);
    const bool fading = layer.fadeSeconds > 0.0f && layer.fadeElapsed < layer.fadeSeconds;
    // The weight runs from 0 to 1 over the fade: 0.1 seconds into a 0.4 second fade gives 0.25, a
    // quarter of the way from the stored pose to the clip. The clip keeps playing meanwhile, so
    // the blend heads for a moving pose.
    const float weight = fading ? layer.fadeElapsed / layer.fadeSeconds : 1.0f;
    const std::vector<TransformTrack>& tracks = state.settings.clip->tracks;
    for (size_t i = 0; i < tracks.size(); ++i) {
        SceneObject* target = state.targets[i].Get();
        if (!target) continue;
        const TransformTrack& track = tracks[i];
        Transform& transform = target->transform();
        // Sample needs at least one key, so the empty test guards that call as well as leaving
        // unkeyed parts to other layers or code.
        if (!track.position.empty()) {
            const glm::vec3 p = Sample(track.position, t);
            transform.SetLocalPosition(fading ? glm::mix(layer.fadeFrom[i].position, p, weight) : p);
        }
        if (!track.rotation.empty()) {
            const glm::quat r = Sample(track.rotation, t);
            transform.SetLocalRotation(fading ? glm::slerp(layer.fadeFrom[i].rotation, r, weight) : r);
        }
        if (!track.scale.empty()) {
            const glm::vec3 s = Sample(track.scale, t);
            transform.SetLocalScale(fading ? glm::mix(layer.fadeFrom[i].scale, s, weight) : s);
        }
    }
}

}  // namespace eng
