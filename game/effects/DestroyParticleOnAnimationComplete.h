// DestroyParticleOnAnimationComplete: a sprite flip-book on a UI image: each picture of
// `sprites` shows for 0.05 s in turn; after the last the object removes itself when
// destroyAuto is set, or keeps the last picture.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

class DestroyParticleOnAnimationComplete : public eng::Component {
public:
    static constexpr float kFrameSeconds = 0.05f;

    std::vector<eng::Sprite> sprites;
    bool destroyAuto = false;

    void Start() override;
    void SetColor(glm::vec4 colour);

private:
    eng::Routine Play();
};
