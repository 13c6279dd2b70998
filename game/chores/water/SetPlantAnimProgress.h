// SetPlantAnimProgress: shows a plant fully grown, as on the shelf beside the one being
// watered. Its animator's "progress" is 1 and the growth is posed at its end.
#pragma once

#include "engine/core/Component.h"

class SetPlantAnimProgress : public eng::Component {
public:
    void Awake() override;
};
