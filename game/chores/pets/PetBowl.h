// PetBowl: the bowl's trigger. Kibble that falls in is counted by the food manager, and a
// moment later it rides along with the bowl (parented to it, its body kinematic).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class DogFoodManager;

class PetBowl : public eng::Component {
public:
    static constexpr float kSettleSeconds = 0.1f;

    eng::Ref<DogFoodManager> foodManager;
    eng::Ref<eng::SceneObject> bowl;  // what landed kibble rides on; unset: this object

    void OnTriggerEnter(eng::Collider& other) override;

private:
    eng::Routine RideAlong(eng::Ref<eng::SceneObject> piece);
};
