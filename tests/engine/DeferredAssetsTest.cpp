// Pictures and sounds made when first needed: made once, by whoever asks first, and the
// same from any thread.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"

TEST(DeferredAssets, APictureIsPaintedOnceWhenFirstNeeded) {
    std::atomic<int> paints = 0;
    // The counter is captured by reference and declared before the texture, so it is still alive
    // whenever the painter runs.
    const auto texture = eng::Texture::Deferred("later", 3, 2, [&paints](eng::Texture& t) {
        ++paints;
        // The painter gets a buffer already sized for 3 x 2 pixels of 4 channels, 24 elements, so
        // it can write at once.
        ASSERT_EQ(t.pixels.size(), 3u * 2u * 4u);
        t.SetPixel(2, 1, {1, 0, 0, 1});
    });
    EXPECT_EQ(paints, 0) << "made, not painted";
    EXPECT_EQ(texture->width, 3);
    const uint64_t before = texture->version;

    std::vector<std::thread> askers;
    // Four threads may ask together; the joins below make sure they have all finished before the
    // count is read.
    for (int i = 0; i < 4; ++i) askers.emplace_back([&texture] { texture->EnsurePainted(); });
    for (std::thread& t : askers) t.join();
    EXPECT_EQ(paints, 1);
    EXPECT_GT(texture->version, before) << "the renderer must upload it";
    EXPECT_EQ(texture->GetPixel(2, 1), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(texture->GetPixel(0, 0), glm::vec4(0, 0, 0, 0));
    EXPECT_EQ(paints, 1);
}

TEST(DeferredAssets, AClipIsSynthesizedOnceWhenFirstHeard) {
    std::atomic<int> makes = 0;
    const auto clip = eng::AudioClip::DeferredMono("later", [&makes] {
        ++makes;
        return std::vector<float>(441, 0.5f);
    });
    EXPECT_EQ(makes, 0);
    EXPECT_EQ(clip->name(), "later");
    // This thread and the calls below race for the clip; whoever wins, one synthesis must serve
    // both. 441 samples lasting 0.01 s means 44100 a second.
    std::thread ahead([&clip] { (void)clip->samples(); });
    EXPECT_DOUBLE_EQ(clip->length(), 0.01);
    ahead.join();
    EXPECT_EQ(clip->samples()[440], 0.5f);
    EXPECT_EQ(makes, 1);
}
