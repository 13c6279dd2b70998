// Exporting what the game draws and synthesizes: every picture as a PNG that reads back as
// the same pixels, every clip as a WAV holding its samples; a folder that cannot be made is named.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "content/GeneratedAssets.h"
#include "engine/render/ImageCodec.h"
#include "support/TempDir.h"

namespace {

std::vector<uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<size_t>(i)];
    return v;
}

}  // namespace

TEST(GeneratedAssets, ExportWritesEveryPictureAndClipReadably) {
    const std::vector<content::GeneratedPicture> pictures = content::GeneratedPictures();
    std::set<std::string> names;
    for (const auto& p : pictures) EXPECT_TRUE(names.insert(p.name).second) << "two pictures named " << p.name;
    // The stock sprites, the experience screens' icons and the old and new look of the 12 items.
    EXPECT_EQ(pictures.size(), 15u + 3u + 24u);

    TempDir dir;
    ASSERT_EQ(content::ExportAssets(dir.Path()), "");
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        const std::vector<uint8_t> png = ReadBytes(dir / "pictures" / (p.name + ".png"));
        const auto back = eng::DecodeImage(png.data(), png.size());
        ASSERT_TRUE(back);
        EXPECT_EQ(back->pixels, p.texture->pixels);  // painted for the export, not left blank
    }
    for (const auto& clip : content::GeneratedClips()) {
        SCOPED_TRACE(clip->name());
        const std::vector<uint8_t> wav = ReadBytes(dir / "sounds" / (clip->name() + ".wav"));
        ASSERT_GT(wav.size(), 44u);
        EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
        EXPECT_EQ(Le(wav, 22, 2), static_cast<uint32_t>(clip->channels()));
        EXPECT_EQ(Le(wav, 24, 4), static_cast<uint32_t>(clip->sampleRate()));
        EXPECT_EQ(Le(wav, 40, 4), clip->samples().size() * 2);
        EXPECT_EQ(wav.size(), 44u + clip->samples().size() * 2);
    }

    // A file where the folder should go: the error names the folder and nothing claims success.
    std::ofstream(dir / "blocked") << "not a folder";
    const std::string error = content::ExportAssets(dir / "blocked");
    EXPECT_NE(error.find((dir / "blocked" / "pictures").string()), std::string::npos) << error;
}
