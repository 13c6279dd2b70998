// AnimateMe: the entrance of a UI element each time it is shown: it slides in from one side
// or grows from nothing, after an optional delay, in real time so that it plays on a paused
// game too.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ease.h"
#include "engine/core/Tweens.h"

enum class AnimationType : int {
    None = 0,
    FromLeftPosition = 1,
    FromRightPosition = 2,
    FromTopPosition = 3,
    FromBottomPosition = 4,
    Scale = 5,
};

class AnimateMe : public eng::Component {
public:
    static constexpr float kSlideX = 400.0f;  // how far off its rest point a side entrance starts
    static constexpr float kSlideY = 300.0f;
    static constexpr float kMoveSeconds = 0.5f;

    AnimationType animationType = AnimationType::None;
    bool IsDelay = false;
    float Delaytime = 0.7f;
    // The rest point. Left at (0, 0) it is read from the element on every enable.
    glm::vec2 OriginalPos{0.0f, 0.0f};
    glm::vec3 OriginalScale{1.0f};
    bool IsSelfOffEnabled = false;
    bool IsBounceEffect = false;
    bool IsOverrideEaseType = false;
    eng::Ease EaseType = eng::Ease::Linear;
    bool IsExtraBounceEffect = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Slides() const;
    glm::vec2 StartPoint() const;
    void PutAtStart();
    eng::Routine Entrance(float delay);
    void Animate();
};
