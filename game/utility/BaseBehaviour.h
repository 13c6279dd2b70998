// BaseBehaviour: fires `loopEvent` every `repeatRate` seconds after a first wait of `delay`,
// from when the component starts until it is destroyed. Scene data sets the fields.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"

class BaseBehaviour : public eng::Component {
public:
    float repeatRate = 1.0f;
    float delay = 0.0f;
    eng::Event<> loopEvent;

    void Start() override;
    void OnDestroy() override;
    virtual void Loop();

private:
    eng::Routine Repeat();
    eng::RoutineHandle repeat_;
};
