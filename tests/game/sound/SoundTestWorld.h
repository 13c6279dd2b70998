// SoundTestWorld: a headless world that records what it plays, with plain tones of known
// lengths installed as the game's clips: effect n lasts 0.25 + 0.05 n seconds, loops 1 s.
#pragma once

#include <algorithm>

#include "TestWorld.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/audio/Synth.h"
#include "game/SavedKeys.h"
#include "game/sound/SoundClips.h"
#include "game/sound/SoundManager.h"

// Sets up sound in a fixed order: the tones become the shared SoundClips, a NullAudio recorder
// joins the world, and only then is the SoundManager asked for. Loop and Effect return the
// manager's clip for a slot, and LatestOf looks for that same pointer in the records, so plays are
// told apart by clip identity and not by name. The destructor empties the shared clips and resets
// the global volume, as both would carry over into the next test.
struct SoundTestWorld {
    // ToneClips builds the effects with this same formula, so tests can take expected times from
    // it: effect 5 lasts 0.25 + 0.25 = 0.5 s.
    static float EffectLength(SFXSounds sound) { return 0.25f + 0.05f * static_cast<float>(sound); }

    static SoundClips ToneClips() {
        namespace synth = eng::synth;
        SoundClips clips;
        for (size_t i = 0; i < clips.loops.size(); ++i)
            clips.loops[i] = eng::AudioClip::Mono("loop", synth::Oscillator(synth::Wave::Sine, 1.0f, 200.0f));
        for (size_t i = 0; i < clips.effects.size(); ++i)
            clips.effects[i] = eng::AudioClip::Mono(
                "effect", synth::Oscillator(synth::Wave::Sine, EffectLength(static_cast<SFXSounds>(i)), 800.0f));
        return clips;
    }

    SoundTestWorld() {
        SoundClips::Install(ToneClips());
        t.world.AddSystem(std::make_unique<eng::NullAudio>());
        audio = t.world.GetSystem<eng::NullAudio>();
        manager = SoundManager::Instance();
    }
    ~SoundTestWorld() {
        SoundClips::Install({});
        eng::Audio::SetGlobalVolume(1.0f);
    }

    // The latest play of `clip`, or null.
    const eng::NullAudio::Record* LatestOf(const eng::AudioClip* clip) const {
        const auto& records = audio->records();
        // Searched from the newest record back, so a clip played several times yields its last
        // play.
        auto it = std::find_if(records.rbegin(), records.rend(), [&](const auto& r) { return r.clip.get() == clip; });
        return it == records.rend() ? nullptr : &*it;
    }
    const eng::AudioClip* Loop(int slot) const { return manager->clips[static_cast<size_t>(slot)].get(); }
    const eng::AudioClip* Effect(SFXSounds sound) const {
        return manager->SFXClips[static_cast<size_t>(sound)].get();
    }

    TestWorld t;
    eng::NullAudio* audio = nullptr;
    SoundManager* manager = nullptr;
};
