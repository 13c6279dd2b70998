/*
 * Gives the texture a callback holding size and paint by value, so it can run after this returns.
 */
#include "content/common/PaintedLater.h"

eng::Sprite PaintedLater(const char* name, int size, void (*paint)(eng::ShapePainter&)) {
    return eng::Sprite::Whole(eng::Texture::Deferred(name, size, size, [size, paint](eng::Texture& texture) {
        eng::ShapePainter painter(size);
        paint(painter);
        painter.WriteTo(texture);
    }));
}
