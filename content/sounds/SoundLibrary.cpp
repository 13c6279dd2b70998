/*
 * Builds one map of named clips from the one-shot and loop recipes, then resolves two fixed name
 * tables against it to get the arrays a SoundManager plays from. The map is made on the first call
 * to AllSounds and shared from then on. A name's position in its table is its slot, so reordering
 * a table changes which sound a slot plays.
 */
#include "content/sounds/SoundLibrary.h"

#include <array>

#include "content/sounds/Recipes.h"
#include "engine/core/Log.h"

namespace sounds {

namespace {
using Library = std::map<std::string, std::shared_ptr<const eng::AudioClip>, std::less<>>;

// Names of the effects in SFXSounds order.
constexpr std::array<const char*, kSFXCount> kEffectNames = {
    "button", "collectCoin", "confette", "coinactivatedonbar", "matchsockError", "giftReward",
    "halfshoe", "poolWater", "poolWater1", "poolWater2", "xp", "veg1",
    "veg2", "sandwich1", "sandwich2", "yay", "dog", "key",
    "wrong", "MissionComplete", "MissionClaimed", "ElfSound", "MosquitoHit1", "MosquitoHit2",
};

// Counting from 0, "sockMatch" is at 13. A table shorter than its count would end in null
// pointers, which cannot be looked up as names.
constexpr std::array<const char*, kLoopSlotCount> kLoopNames = {
    "tapWater", "carpetScrub", "ironSteam", "shoeBrush", "windowWipe", "washroomScrub",
    "applianceWipe", "floorMop", "lawnMower", "rakeLeaves", "vacuumMotor", "sewingMachine",
    "wateringCan", "sockMatch", "grillBrush", "electricHum", "ovenFan", "kitchenMotor",
    "pourAndChop", "toothBrush", "cottonSwab", "bulbTwist", "roofScrape",
};

// Each clip is synthesized the first time it is played (or by a worker ahead of that), so
// start-up does not wait for sounds nobody has heard yet.
Library Build() {
    Library library;
    for (const OneShotRecipe& recipe : OneShotRecipes())
        library.emplace(recipe.name, eng::AudioClip::DeferredMono(recipe.name, recipe.make));
    // The bed is copied into the closure because synthesis runs later. emplace does not overwrite,
    // so a loop named like a one-shot is dropped.
    for (const LoopRecipe& recipe : LoopRecipes())
        library.emplace(recipe.name, eng::AudioClip::DeferredMono(recipe.name, [bed = recipe.bed] { return LoopBed(bed); }));
    return library;
}

template <size_t N>
std::array<SoundClips::Clip, N> Lookup(const std::array<const char*, N>& names) {
    std::array<SoundClips::Clip, N> clips;
    for (size_t i = 0; i < N; ++i) {
        clips[i] = FindSound(names[i]);
        // A missing recipe is logged and its slot stays null; the rest are still filled.
        if (!clips[i]) eng::Log(std::string("sounds: no recipe for \"") + names[i] + "\"");
    }
    return clips;
}
}  // namespace

const Library& AllSounds() {
    static const Library library = Build();
    return library;
}

std::shared_ptr<const eng::AudioClip> FindSound(std::string_view name) {
    const Library& library = AllSounds();
    auto it = library.find(name);
    return it == library.end() ? nullptr : it->second;
}

std::span<const char* const> LoopSlotNames() { return kLoopNames; }

SoundClips GameSoundClips() { return SoundClips{Lookup(kLoopNames), Lookup(kEffectNames)}; }

void InstallGameSounds() { SoundClips::Install(GameSoundClips()); }

}  // namespace sounds
