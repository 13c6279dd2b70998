// ParticleAutoDestroy: removes a one-shot effect's object once its particles are done. It
// looks every 0.1 s, from 0.1 s after it is shown.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class ParticleSystem;
}

class ParticleAutoDestroy : public eng::Component {
public:
    static constexpr float kCheckSeconds = 0.1f;

    eng::Ref<eng::ParticleSystem> particles;  // the system on its own object

    void Awake() override;
    void OnEnable() override;

private:
    bool Done() const;
    eng::Routine Watch();
    eng::RoutineHandle watch_;
};
