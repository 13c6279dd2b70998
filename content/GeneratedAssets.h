// GeneratedAssets: every picture and sound the game draws or synthesizes in code, so that
// they can be written out to be looked at and listened to (`scrubbo --export-assets DIR`),
// and so that the ones made on first use can be made ahead of need while the game plays.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"

namespace content {

// Named for their files: lower case, words joined by '_' ("item_new_IRONING", "sprite_coin").
struct GeneratedPicture {
    std::string name;
    std::shared_ptr<const eng::Texture> texture;
};
std::vector<GeneratedPicture> GeneratedPictures();
std::vector<std::shared_ptr<const eng::AudioClip>> GeneratedClips();

// Writes DIR/pictures/NAME.png and DIR/sounds/NAME.wav for everything above; the first file
// that cannot be written is named in the error, empty when all were.
std::string ExportAssets(const std::filesystem::path& dir);

// Paints every picture and synthesizes every clip not made yet, one by one, on a worker
// thread of low priority, so that a screen or sound met for the first time is ready. What the
// game asks for before the worker gets there is made at once by the game, and the worker
// skips it; what the game asks for while the worker has it in hand waits for the worker. So
// start it once the first screen is up: what that screen needs is then the game's own work.
// The worker stops, after the item in hand, when this is destroyed.
class MakeAhead {
public:
    MakeAhead();  // starts at once, on the lists above (read on the calling thread)

private:
    std::jthread worker_;
};

}  // namespace content
