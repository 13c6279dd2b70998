// AnimateMeWorld: the entrance of a room decoration each time it is shown, when a purchase or a
// preview armed it: it slides in from 30 units off one side, or grows from nothing, after an
// optional delay, in real time. Shown without being armed it simply stands where it belongs,
// so a piece the room hid for a while (during a chore set) comes back as it was.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ease.h"
#include "engine/core/Routine.h"
#include "engine/core/Tweens.h"
#include "game/effects/AnimateMe.h"

class AnimateMeWorld : public eng::Component {
public:
    static constexpr float kOffset = 30.0f;  // how far off its place a slide starts, world units
    static constexpr float kMoveSeconds = 0.5f;

    AnimationType animationType = AnimationType::None;
    bool IsDelay = false;
    float Delaytime = 0.7f;
    bool IsBounceEffect = false;
    bool IsExtraBounceEffect = false;
    bool IsOverrideEaseType = false;
    eng::Ease EaseType = eng::Ease::Linear;

    glm::vec3 OriginalPos{0.0f};
    glm::vec3 OriginalScale{1.0f};
    bool IsFirstSet = false;
    bool IsAnimateAvailable = true;  // armed: the next show animates

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Slides() const;
    glm::vec3 StartPoint() const;
    eng::Routine Entrance(float delay);
    void Animate();
    void Rest();  // at its place and size
};
