// The shape painter skips blocks of pixels far from a shape's edge; what it paints must be
// what looking at every pixel paints, byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/ui/ShapePainter.h"

namespace {

using glm::vec2;
using glm::vec4;

// The plain way: every pixel's cover from its own centre, laid over like the painter does.
class EveryPixelPainter {
public:
    explicit EveryPixelPainter(int size) : size_(size), pixels_(static_cast<size_t>(size * size)) {}

    void Fill(const eng::Shape& shape, vec4 color) {
        if (!painted_) std::fill(pixels_.begin(), pixels_.end(), vec4(color.r, color.g, color.b, 0.0f));
        painted_ = true;
        const float pixel = 2.0f / static_cast<float>(size_);
        for (int y = 0; y < size_; ++y)
            for (int x = 0; x < size_; ++x) {
                const vec2 p{(static_cast<float>(x) + 0.5f) * pixel - 1.0f, 1.0f - (static_cast<float>(y) + 0.5f) * pixel};
                const float cover = std::clamp(0.5f - shape(p) / pixel, 0.0f, 1.0f);
                if (cover <= 0.0f) continue;
                vec4& dst = pixels_[static_cast<size_t>(y * size_ + x)];
                const float a = color.a * cover;
                const float out = a + dst.a * (1.0f - a);
                if (out > 0.0f) dst = {(glm::vec3(color) * a + glm::vec3(dst) * dst.a * (1.0f - a)) / out, out};
            }
    }
    std::shared_ptr<eng::Texture> Finish() const {
        auto t = eng::Texture::Make("every pixel", size_, size_, {0, 0, 0, 0});
        for (int i = 0; i < size_ * size_; ++i) t->SetPixel(i % size_, i / size_, pixels_[static_cast<size_t>(i)]);
        return t;
    }

private:
    int size_;
    std::vector<vec4> pixels_;
    bool painted_ = false;
};

struct Layer {
    eng::Shape shape;
    vec4 color;
};

}  // namespace

TEST(UiShapePainter, SkippingBlocksPaintsWhatEveryPixelWouldPaint) {
    using namespace eng::sdf;
    const vec4 ink{0.2f, 0.15f, 0.22f, 1}, gold{0.99f, 0.78f, 0.22f, 0.8f}, glow{1, 1, 1, 0.35f};
    const std::vector<Layer> layers = {
        {[](vec2 p) { return Box(p, {0, 0}, {0.98f, 0.98f}, 0.72f); }, ink},                 // nearly the whole square
        {[](vec2 p) { return Circle(p, {0.3f, -0.2f}, 0.05f); }, gold},                      // smaller than a block
        {[](vec2 p) { return Capsule(p, {-0.9f, -0.9f}, {0.9f, 0.6f}, 0.01f); }, ink},        // thinner than a pixel
        {[](vec2 p) { return Ring(p, {0, 0}, 0.6f, 0.03f); }, glow},
        {[](vec2 p) { return Polygon(p, {{0, 0.9f}, {0.2f, 0.2f}, {0.9f, 0}, {0.2f, -0.2f}, {0, -0.9f}}); }, gold},
        {[](vec2 p) { return Subtract(Circle(p, {0, 0}, 0.7f), Circle(p, {0.1f, -0.1f}, 0.68f)); }, glow},
        {[](vec2 p) { return Intersect(Circle(p, {0, 0}, 0.8f), -p.x - p.y); }, gold},        // a slope of 1.4
        {[](vec2 p) { return Box(Rotate(p * 2.6f, 30), {0, 0}, {0.3f, 0.2f}) / 2.6f - 0.02f; }, ink},
    };
    for (const int size : {64, 61, 7, 192}) {  // whole blocks, a ragged last block, less than one
        SCOPED_TRACE(size);
        eng::ShapePainter ours(size);
        EveryPixelPainter plain(size);
        for (const Layer& layer : layers) {
            ours.Fill(layer.shape, layer.color);
            plain.Fill(layer.shape, layer.color);
        }
        EXPECT_EQ(ours.Finish("ours")->pixels, plain.Finish()->pixels);
    }
}
