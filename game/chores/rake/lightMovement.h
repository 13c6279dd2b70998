// lightMovement: a leaf floating on the pool. Once settled (two frame ends after it was made)
// it bobs: its height in its parent's space is a ping-pong of (time × speed + start z × v1)
// between 0 and its start height × v2, at its own x and z. Caught by the net (FollowMe) it
// glides toward the net, closing the same share of the gap each second at any frame rate,
// and after 0.5 s lands in the net's bag (or is hidden) and stays there: a leaf in the net
// no longer bobs on the water's level.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class lightMovement : public eng::Component {
public:
    static constexpr float kFollowSeconds = 1.0f;  // the glide closes 1 − e^(−t / this) of the gap
    static constexpr float kLandAfter = 0.5f;      // seconds from the catch to the bag
    static constexpr float kBagSpread = 0.15f;     // each coordinate in the bag, either side of its middle

    bool IsNotMove = false;
    float v1 = 1.0f;     // how far along the pool the bobbing is out of step
    float v2 = 1.5f;     // the top of the bob, as a share of the start height
    float speed = 0.04f;  // units a second up and down
    eng::Ref<eng::SceneObject> trans;  // the leaf, once settled
    glm::vec3 pos{0.0f};               // start position in the parent's space
    float f = 0.0f;                    // start height in the parent's space
    bool init = false;
    bool IsFollowing = false;
    bool IsStopFollowing = false;
    eng::Ref<eng::SceneObject> ToFollowObj;
    bool Disable = false;

    void Start() override;
    void Update() override;

    void FollowMe(eng::SceneObject& target, bool disable);
    void DisableMe();

private:
    eng::Routine Settle();
    eng::Routine LandLater();
};
