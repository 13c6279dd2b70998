// WireMotionScript: the light's pull switch for the last stage of the bulb change. A touch on
// the wire pulls its moving part down with a click and then finishes the stage. A finger idle
// for two seconds asks for a hint.
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class WireMotionScript : public eng::Component {
public:
    static constexpr glm::vec3 kPulled{-0.05f, 0.0f, 0.0f};  // the moving part's local place, pulled
    static constexpr float kPullSeconds = 1.5f;
    static constexpr float kHintAfter = 2.0f;

    std::function<void()> FinishAction;
    std::function<void()> HandAnimAction;
    bool IsGameStarted = false;
    eng::Ref<eng::SceneObject> g_WireMoveObj;
    bool IsFinished = false;
    float stillTimer = 0.0f;
    bool IsTouching = false;

    void StartMotion(eng::SceneObject* wiremove, std::function<void()> Callback, std::function<void()> HandAnimationCall);
    void Update() override;

private:
    bool TouchesTheWire(glm::vec2 screen) const;
};
