// DisableMyBodies: a thrown object that freezes where it lands: 1.5 s after it starts, its
// rigid body and every collider on it and its children are removed.
#pragma once

#include "engine/core/Component.h"

class DisableMyBodies : public eng::Component {
public:
    static constexpr float kDelaySeconds = 1.5f;

    void Start() override;

private:
    eng::Routine Freeze();
};
