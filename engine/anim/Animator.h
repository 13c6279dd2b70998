// Animator: plays animation clips on an object and the transforms below it. Clips are wrapped
// in named states (clip, speed, loop) on one or more layers; each layer plays one state at a
// time, jumps (Play) or blends (CrossFade) to another, and follows transitions that fire on
// bool and trigger parameters or when a clip ends. Later layers override earlier ones on the
// transforms they key. Driven by the game's time (deltaTime) in Update.
//
//   auto& a = lid.AddComponent<eng::Animator>();
//   a.AddState({.name = "Closed", .clip = closed});
//   a.AddState({.name = "Open", .clip = opening});
//   a.AddTransition({.from = "Closed", .to = "Open", .when = eng::AnimatorCondition::Bool("open", true),
//                    .fadeSeconds = 0.2f});
//   a.SetBool("open", true);
//
// A track whose path names no transform is skipped, and so is one whose transform has been
// destroyed since; paths are looked up again each time a state is entered.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {

struct AnimatorState {
    std::string name;  // unique within its layer
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;
    bool loop = false;
    int layer = 0;
};

struct AnimatorCondition {
    enum class Kind { ClipEnds, Bool, Trigger };
    Kind kind = Kind::ClipEnds;
    std::string parameter;
    bool value = true;  // what a Bool condition waits for

    // Once the state's clip has played to its end (the first time round, when it loops).
    static AnimatorCondition ClipEnds() { return {}; }
    static AnimatorCondition Bool(std::string name, bool value) { return {Kind::Bool, std::move(name), value}; }
    // Uses the trigger up when it fires.
    static AnimatorCondition Trigger(std::string name) { return {Kind::Trigger, std::move(name), true}; }
};

struct AnimatorTransition {
    std::string from;
    std::string to;
    AnimatorCondition when;
    float fadeSeconds = 0.0f;  // 0 jumps
    int layer = 0;
};

class Animator final : public Component {
public:
    // The first state added to a layer is the one the layer starts in.
    void AddState(AnimatorState state);
    // Both states must have been added to the transition's layer. Transitions out of a state
    // are tried in the order they were added; one fires per layer and frame at most.
    void AddTransition(AnimatorTransition transition);

    // Jumps to `state`, `normalizedTime` into it (0 its start, 1 its end).
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);
    // Starts `state` from its beginning and blends into it over `seconds` from the pose the
    // transforms have now. What the new clip does not key stays where it was.
    void CrossFade(std::string_view state, float seconds, int layer = 0);

    // The state being played (or blended into).
    bool IsInState(std::string_view state, int layer = 0) const;
    // 0 at the start of the current state's clip, 1 at its end; a looping state counts on
    // (2.5 is halfway through its third time round).
    float normalizedTime(int layer = 0) const;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // Stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    float speed = 1.0f;  // multiplies every state's own speed

    void Update() override;

private:
    struct Pose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
    };
    struct State {
        AnimatorState settings;
        float duration = 0.0f;
        std::vector<Ref<SceneObject>> targets;  // one per track of the clip
        bool bound = false;                     // targets looked up since the state was entered
    };
    struct Layer {
        std::vector<State> states;
        std::vector<AnimatorTransition> transitions;
        int current = -1;
        float time = 0.0f;  // seconds into the current state
        float fadeSeconds = 0.0f;
        float fadeElapsed = 0.0f;
        std::vector<Pose> fadeFrom;  // per track of the current state: where the blend began
    };

    bool HasLayer(int layer) const;
    Layer* FindLayer(int layer);
    const Layer* FindLayer(int layer) const;
    static int FindState(const Layer& layer, std::string_view name);
    // The state, or -1 with a log line naming what was asked for.
    int Resolve(int layer, std::string_view state, const char* what);
    void Enter(Layer& layer, int state, float time, float fadeSeconds);
    void Bind(State& state);
    bool Holds(const AnimatorCondition& condition, const Layer& layer) const;
    void FollowTransitions(Layer& layer);
    void Apply(Layer& layer);

    std::vector<Layer> layers_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, float, std::less<>> floats_;
    std::set<std::string, std::less<>> triggers_;
};

}  // namespace eng
