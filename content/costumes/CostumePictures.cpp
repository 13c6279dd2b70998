/*
 * Draws the shirt as one signed-distance shape, with the painting put off until the texture is
 * needed.
 */
#include "content/costumes/CostumePictures.h"

#include "engine/ui/ShapePainter.h"

namespace costumes {

eng::Sprite ShirtIcon() {
    // Static, so all buttons share one texture.
    static const eng::Sprite icon = eng::Sprite::Whole(eng::Texture::Deferred("sprite shirt", 128, 128, [](eng::Texture& texture) {
        eng::ShapePainter painter(128);
        painter.Fill([](glm::vec2 p) {
            // Taking 0.04 off the distance grows the outline by that much and rounds its corners.
            const float shirt = eng::sdf::Polygon(p, {{-0.32f, -0.82f}, {0.32f, -0.82f}, {0.32f, 0.2f}, {0.56f, 0.02f},
                                                      {0.84f, 0.36f}, {0.4f, 0.76f}, {0.16f, 0.76f}, {-0.16f, 0.76f},
                                                      {-0.4f, 0.76f}, {-0.84f, 0.36f}, {-0.56f, 0.02f}, {-0.32f, 0.2f}}) - 0.04f;
            // Cuts the neckline, down to 0.84 - 0.2 = 0.64.
            return eng::sdf::Subtract(shirt, eng::sdf::Circle(p, {0, 0.84f}, 0.2f));
        }, {1, 1, 1, 1});
        painter.WriteTo(texture);
    }));
    return icon;
}

}  // namespace costumes
