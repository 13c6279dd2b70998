// FadeScreen: a full-screen image that fades a colour in over the screen or out of it, for
// cuts between screens. `color` is the colour; only its alpha is animated. Without an image
// the fades call their action at once.
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}

class FadeScreen : public eng::Component {
public:
    eng::Ref<eng::Image> image;
    glm::vec3 color{0.0f};

    // Fades the colour in over `time` seconds, then calls `action`. The fade runs a little
    // past opaque (to 1.1) so that the screen is fully covered for its last moment.
    void DisplayFade(float time, std::function<void()> action);
    // Fades it out over `time` seconds (to -0.1, clear for its last moment), then calls `action`.
    void HideFade(float time, std::function<void()> action);
    void SetActiveFadeObject(bool active);

private:
    void Fade(float from, float to, float time, std::function<void()> action);
};
