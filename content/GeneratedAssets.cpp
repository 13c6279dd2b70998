#include "content/GeneratedAssets.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>

#include "content/sounds/SoundLibrary.h"
#include "content/xp/XPIcons.h"
#include "content/xp/XPItemPictures.h"
#include "engine/ui/Sprites.h"
#include "game/CHORES_TASK.h"

namespace content {
namespace {

// "item new IRONING" -> "item_new_IRONING": a file name without spaces.
std::string FileName(std::string name) {
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '_';
    return name;
}

}  // namespace

std::vector<GeneratedPicture> GeneratedPictures() {
    std::vector<GeneratedPicture> pictures;
    const auto add = [&pictures](const eng::Sprite& sprite) {
        if (sprite.texture) pictures.push_back({FileName(sprite.texture->name), sprite.texture});
    };
    for (eng::Sprite (*stock)() :
         {eng::Sprites::RoundedPanel, eng::Sprites::Circle, eng::Sprites::Ring, eng::Sprites::Coin, eng::Sprites::Key,
          eng::Sprites::Hand, eng::Sprites::Star, eng::Sprites::Check, eng::Sprites::Cross, eng::Sprites::Arrow,
          eng::Sprites::Heart, eng::Sprites::Gear, eng::Sprites::SoundOn, eng::Sprites::SoundOff, eng::Sprites::Vibration})
        add(stock());
    add(xp::VideoIcon());
    add(xp::CupboardIcon());
    add(xp::LightRays());
    for (int i = 0; i < kChoreTaskCount; ++i) {
        add(xp::OldItemPicture(static_cast<CHORES_TASK>(i)));
        add(xp::NewItemPicture(static_cast<CHORES_TASK>(i)));
    }
    return pictures;
}

std::vector<std::shared_ptr<const eng::AudioClip>> GeneratedClips() {
    std::vector<std::shared_ptr<const eng::AudioClip>> clips;
    for (const auto& [name, clip] : sounds::AllSounds()) clips.push_back(clip);
    return clips;
}

std::string ExportAssets(const std::filesystem::path& dir) {
    std::error_code error;
    for (const char* folder : {"pictures", "sounds"}) {
        std::filesystem::create_directories(dir / folder, error);
        if (error) return (dir / folder).string() + ": cannot be made (" + error.message() + ")";
    }
    for (const GeneratedPicture& picture : GeneratedPictures()) {
        const std::filesystem::path file = dir / "pictures" / (picture.name + ".png");
        if (!picture.texture->SavePng(file.string())) return file.string() + ": cannot be written";
    }
    for (const auto& clip : GeneratedClips()) {
        const std::filesystem::path file = dir / "sounds" / (FileName(clip->name()) + ".wav");
        if (!clip->SaveWav(file.string())) return file.string() + ": cannot be written";
    }
    return {};
}

MakeAhead::MakeAhead() {
    std::vector<GeneratedPicture> pictures = GeneratedPictures();
    std::vector<std::shared_ptr<const eng::AudioClip>> clips = GeneratedClips();
    worker_ = std::jthread([pictures = std::move(pictures), clips = std::move(clips)](std::stop_token stop) {
        // Below the game's own threads, which come first; not so far below that the game,
        // waiting for a picture the worker has in hand, would wait long on a busy machine.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
        // A rest of about a frame after each item keeps the worker to a small share of one
        // core, so that on a phone's few cores the frames being drawn meanwhile keep theirs.
        std::mutex mutex;
        std::condition_variable_any rest;
        const auto pause = [&] {
            std::unique_lock lock(mutex);
            return !rest.wait_for(lock, stop, std::chrono::milliseconds(16), [] { return false; }) && !stop.stop_requested();
        };
        for (const GeneratedPicture& picture : pictures) {
            picture.texture->EnsurePainted();
            if (!pause()) return;
        }
        for (const auto& clip : clips) {
            (void)clip->samples();
            if (!pause()) return;
        }
    });
}

}  // namespace content
