// AudioSource on the null backend: what reaches the backend, when sounds end, and what stops
// them. The null backend's clock runs on frame time, as the device's would.
#include <gtest/gtest.h>

#include <functional>

#include "TestWorld.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudio.h"
#include "engine/audio/Synth.h"

namespace {

using End = eng::NullAudio::Record::End;

// A sine tone of a chosen length. The name is what tests use to tell a clip from a one-shot in the
// backend's records.
std::shared_ptr<const eng::AudioClip> Beep(float seconds, const char* name = "beep") {
    return eng::AudioClip::Mono(name, eng::synth::Oscillator(eng::synth::Wave::Sine, seconds, 440.0f));
}

// A headless world with the null backend, and the global volume put back afterwards.
struct AudioWorld : TestWorld {
    eng::NullAudio* audio = nullptr;

    // The raw pointer is taken before the backend is moved into the world, which owns it from then
    // on. It stays valid as long as the world does.
    AudioWorld() {
        auto backend = std::make_unique<eng::NullAudio>();
        audio = backend.get();
        world.AddSystem(std::move(backend));
    }
    // The global volume is static and outlives the world. One test leaves it at zero, which would
    // make later ones silent without this.
    ~AudioWorld() { eng::Audio::SetGlobalVolume(1.0f); }

    eng::AudioSource& Source(std::shared_ptr<const eng::AudioClip> clip, bool loop = false,
                             eng::Transform* parent = nullptr) {
        auto& source = Make("speaker", parent).AddComponent<eng::AudioSource>();
        source.SetClip(std::move(clip));
        source.SetLoop(loop);
        return source;
    }
    // The newest record, so there must be at least one. It moves on with each new sound, so a test
    // that needs an earlier one keeps its VoiceId and uses Find.
    const eng::NullAudio::Record& Last() const { return audio->records().back(); }
    // Paused sounds count too: they have not ended.
    size_t Playing() const {
        size_t n = 0;
        for (const auto& r : audio->records()) n += r.end == End::StillPlaying;
        return n;
    }
};

}  // namespace

TEST(AudioSource, PlaysUntilItsClipEndsOrForeverWhenLooping) {
    struct Case {
        float pitch;
        bool loop;
        float seconds;  // of frames stepped after Play
        bool playing;
    };
    // The clip lasts 0.25 s at normal pitch and 0.125 s at double pitch, so the step counts fall
    // shortly before and after each end.
    const Case cases[] = {
        {1.0f, false, 0.2f, true},  {1.0f, false, 0.3f, false},
        {2.0f, false, 0.1f, true},  {2.0f, false, 0.15f, false},  // twice as fast, over in half the time
        {1.0f, true, 1.0f, true},   {2.0f, true, 1.0f, true},
    };
    for (const Case& c : cases) {
        AudioWorld t;
        auto& source = t.Source(Beep(0.25f), c.loop);
        source.SetVolume(0.8f);
        source.SetPitch(c.pitch);
        source.Play();
        const auto& r = t.Last();
        EXPECT_EQ(r.clip->name(), "beep");
        EXPECT_EQ(r.params.loop, c.loop);
        EXPECT_FLOAT_EQ(r.params.volume, 0.8f);
        EXPECT_FLOAT_EQ(r.params.pitch, c.pitch);
        EXPECT_TRUE(source.isPlaying());

        t.Frame(6);
        // The time is a position in the clip, not time elapsed: 0.1 s of frames at pitch 2 reads
        // 0.2 s.
        EXPECT_NEAR(source.time(), 0.1f * c.pitch, 1e-3f);
        // The six frames above already used 0.1 s of the case's total.
        t.Seconds(c.seconds - 0.1f);
        EXPECT_EQ(source.isPlaying(), c.playing) << "pitch " << c.pitch << " loop " << c.loop;
        EXPECT_EQ(t.Last().end, c.playing ? End::StillPlaying : End::Finished);
        if (c.loop) {
            EXPECT_LT(source.time(), 0.25f) << "a loop's time wraps around";
        }
        // Once the clip has run out the time goes back to zero rather than staying at the clip's
        // length.
        if (!c.playing) {
            EXPECT_EQ(source.time(), 0.0f);
        }
    }
}

TEST(AudioSource, PlayAgainRestartsAndStopEndsEverything) {
    AudioWorld t;
    auto& source = t.Source(Beep(1.0f));
    source.Play();
    const eng::VoiceId first = t.Last().voice;
    t.Seconds(0.5f);
    source.Play();
    // No frame has run since the second Play, so the old voice must be stopped by the call itself.
    EXPECT_EQ(t.audio->Find(first)->end, End::Stopped) << "only one main clip at a time";
    EXPECT_EQ(source.time(), 0.0f);
    source.PlayOneShot(Beep(1.0f, "ding"));
    EXPECT_EQ(t.Playing(), 2u);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    // Stop takes the one-shot down along with the main clip.
    EXPECT_EQ(t.Playing(), 0u);
    EXPECT_EQ(t.Last().end, End::Stopped);
}

TEST(AudioSource, GoesQuietWhenDisabledHiddenOrDestroyed) {
    struct Case {
        const char* what;
        std::function<void(AudioWorld&, eng::AudioSource&, eng::SceneObject& parent)> act;
    };
    const Case cases[] = {
        {"component disabled", [](AudioWorld&, eng::AudioSource& s, eng::SceneObject&) { s.SetEnabled(false); }},
        {"object hidden", [](AudioWorld&, eng::AudioSource& s, eng::SceneObject&) { s.sceneObject().SetActive(false); }},
        {"parent hidden", [](AudioWorld&, eng::AudioSource&, eng::SceneObject& p) { p.SetActive(false); }},
        {"component destroyed", [](AudioWorld& t, eng::AudioSource& s, eng::SceneObject&) { t.scene().Destroy(s); }},
        {"object destroyed", [](AudioWorld& t, eng::AudioSource& s, eng::SceneObject&) { t.scene().Destroy(s.sceneObject()); }},
        {"parent destroyed", [](AudioWorld& t, eng::AudioSource&, eng::SceneObject& p) { t.scene().Destroy(p); }},
    };
    // Neither sound can end by itself here: the clip loops and the one-shot lasts 5 s, against two
    // frames stepped. Whatever ends them is the action under test.
    for (const Case& c : cases) {
        AudioWorld t;
        auto& parent = t.Make("room");
        auto& source = t.Source(Beep(0.2f), true, &parent.transform());
        source.Play();
        source.PlayOneShot(Beep(5.0f, "ding"));
        t.Frame();
        c.act(t, source, parent);
        t.Frame();  // destruction happens at the end of the frame
        // After some of the actions `source` and `parent` refer to destroyed objects, so from here
        // on only the backend's records may be read.
        EXPECT_EQ(t.Playing(), 0u) << c.what;
        for (const auto& r : t.audio->records()) EXPECT_EQ(r.end, End::Stopped) << c.what << ": " << r.clip->name();
    }
}

TEST(AudioSource, OneShotsOverlapTheClipAndEndOnTheirOwn) {
    AudioWorld t;
    auto& source = t.Source(Beep(0.5f), true);
    source.SetVolume(0.8f);
    source.Play();
    source.PlayOneShot(Beep(0.1f, "ding"), 0.5f);
    EXPECT_EQ(t.Last().clip->name(), "ding");
    // The one-shot's scale is multiplied by the source's volume: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(t.Last().params.volume, 0.4f);
    EXPECT_FALSE(t.Last().params.loop);
    t.Frame(3);
    source.PlayOneShot(Beep(0.1f, "ding"), 2.0f);
    // 0.8 * 2 would be 1.6, so the product is clamped to 1.
    EXPECT_FLOAT_EQ(t.Last().params.volume, 1.0f) << "never louder than full";
    // Three frames are about 0.05 s, so the first 0.1 s one-shot is still sounding when the second
    // starts. Neither cuts the other or the loop short.
    EXPECT_EQ(t.Playing(), 3u);

    t.Seconds(0.2f);
    EXPECT_EQ(t.Playing(), 1u) << "both one-shots are over";
    EXPECT_TRUE(source.isPlaying());

    // A one-shot alone does not count as the source playing its clip.
    auto& quiet = t.Source(Beep(0.5f));
    quiet.PlayOneShot(Beep(0.5f, "ding"));
    EXPECT_FALSE(quiet.isPlaying());
}

TEST(AudioSource, MuteVolumeAndGlobalVolumeReachTheBackend) {
    AudioWorld t;
    auto& source = t.Source(Beep(5.0f));
    source.SetVolume(0.5f);
    source.Play();
    source.PlayOneShot(Beep(5.0f, "ding"), 0.5f);
    // Records are in the order the sounds were started: the clip, then the one-shot. The handles
    // are kept because sounds started later change what Last returns.
    const eng::VoiceId clip = t.audio->records()[0].voice;
    const eng::VoiceId shot = t.audio->records()[1].voice;
    // What would be heard, after mute and global volume, as opposed to params.volume, which holds
    // the sound's own setting.
    const auto output = [&](eng::VoiceId v) { return t.audio->Find(v)->outputVolume; };
    EXPECT_FLOAT_EQ(output(clip), 0.5f);
    EXPECT_FLOAT_EQ(output(shot), 0.25f);

    source.SetMute(true);
    EXPECT_EQ(output(clip), 0.0f);
    EXPECT_EQ(output(shot), 0.0f);
    source.SetMute(false);
    source.SetVolume(0.8f);
    EXPECT_FLOAT_EQ(output(clip), 0.8f);
    // The one-shot remembers its scale of 0.5 and follows the source's new volume, 0.8 * 0.5,
    // while it is already playing.
    EXPECT_FLOAT_EQ(output(shot), 0.4f);

    eng::Audio::SetGlobalVolume(0.5f);  // an advert starts
    // Running sounds take up a new global volume when a frame runs, so the step has to come before
    // the checks.
    t.Frame();
    EXPECT_FLOAT_EQ(output(clip), 0.4f);
    EXPECT_FLOAT_EQ(output(shot), 0.2f);
    EXPECT_FLOAT_EQ(t.audio->Find(clip)->params.volume, 0.8f) << "the source's own volume is kept";
    eng::Audio::SetGlobalVolume(0.25f);
    source.PlayOneShot(Beep(1.0f, "late"));  // in the same frame as the change
    // 0.8 * 0.25, read before any frame has run. A sound that waited for the next frame would
    // begin at the wrong loudness.
    EXPECT_FLOAT_EQ(t.Last().outputVolume, 0.2f) << "a new sound starts at the global volume";
    t.Frame();
    EXPECT_FLOAT_EQ(output(clip), 0.2f) << "and the others follow it too";

    // Both volumes are clamped to 0..1, the global one from below here and the source's from
    // above.
    eng::Audio::SetGlobalVolume(-1.0f);
    EXPECT_EQ(eng::Audio::GetGlobalVolume(), 0.0f);
    source.SetVolume(3.0f);
    EXPECT_EQ(source.volume(), 1.0f);
}

TEST(AudioSource, PauseHoldsItsPlaceAndSoDoesAPausedWorld) {
    AudioWorld t;
    auto& source = t.Source(Beep(0.5f));
    source.Play();
    source.PlayOneShot(Beep(0.3f, "ding"));
    t.Seconds(0.1f);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    for (const auto& r : t.audio->records()) EXPECT_TRUE(r.paused);
    t.Seconds(1.0f);
    // A second has passed, but the position is still where Pause left it.
    EXPECT_NEAR(source.time(), 0.1f, 1e-3f);
    EXPECT_EQ(t.Playing(), 2u) << "paused sounds do not run out";
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());

    t.world.Pause(true);  // the app went to the background
    t.Seconds(1.0f);
    // Unlike Pause on the source, pausing the world does not change what the source reports. Only
    // the clock stands still.
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.1f, 1e-3f);
    t.world.Pause(false);
    // Both sounds stood at 0.1 s, so they are now at 0.35 s: past the end of the 0.3 s one-shot,
    // but not of the 0.5 s clip. The next 0.2 s takes the clip past its end as well.
    t.Seconds(0.25f);
    EXPECT_EQ(t.Playing(), 1u) << "the one-shot had 0.2 s left";
    t.Seconds(0.2f);
    EXPECT_FALSE(source.isPlaying());

    // Play on a paused source starts afresh and lets its paused one-shots carry on.
    source.PlayOneShot(Beep(0.3f, "ding"));
    source.Pause();
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // Sounds that ended earlier in the test are still in the records, so only the ones still going
    // are checked.
    for (const auto& r : t.audio->records()) {
        if (r.end == End::StillPlaying) {
            EXPECT_FALSE(r.paused) << r.clip->name();
        }
    }
}

TEST(AudioSource, PlayOnAwakeStartsWhenBuiltAndEachTimeItIsShown) {
    AudioWorld t;
    const auto hum = Beep(1.0f, "hum");
    // The lambda holds its own reference to the clip, so it can be built from whenever the
    // resource is instantiated. Play-on-awake is set after the component is added, so the sound
    // cannot start inside AddComponent but must wait until the builder has set everything.
    t.world.resources.Register("Fridge", [hum](eng::SceneObject& root) {
        auto& s = root.AddComponent<eng::AudioSource>();
        s.SetClip(hum);
        s.SetLoop(true);
        s.SetPlayOnAwake(true);
    });
    eng::SceneObject* fridge = t.world.resources.Instantiate("Fridge");
    ASSERT_NE(fridge, nullptr);
    // Already playing when Instantiate returns, with no frame stepped.
    EXPECT_TRUE(fridge->GetComponent<eng::AudioSource>()->isPlaying());
    EXPECT_EQ(t.Last().clip->name(), "hum");
    fridge->SetActive(false);
    EXPECT_EQ(t.Last().end, End::Stopped);
    fridge->SetActive(true);
    // Showing it again starts a new voice with its own record. The stopped one is not resumed.
    EXPECT_EQ(t.audio->records().size(), 2u);
    EXPECT_EQ(t.Last().end, End::StillPlaying);
}

TEST(AudioSource, RefusesWhatCannotPlay) {
    AudioWorld t;
    eng::LogCapture log;
    auto& hidden = t.Source(Beep(0.5f));
    hidden.sceneObject().SetActive(false);
    hidden.Play();
    hidden.PlayOneShot(Beep(0.5f));
    auto& empty = t.Source(nullptr);
    empty.Play();
    // A clip without samples is refused in the same way as a null one, which is why "no clip" is
    // logged twice.
    t.Source(eng::AudioClip::Mono("nothing", {})).Play();
    EXPECT_TRUE(t.audio->records().empty());
    EXPECT_EQ(log.Count("inactive source"), 2);
    EXPECT_EQ(log.Count("no clip"), 2);

    // A world without an audio backend is simply silent.
    TestWorld bare;
    auto& source = bare.Make("speaker").AddComponent<eng::AudioSource>();
    source.SetClip(Beep(0.5f));
    source.Play();
    bare.Frame();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
}

TEST(NullAudio, HandlesGoStaleAndTheRecordStaysSmall) {
    AudioWorld t;
    eng::LogCapture log;
    const auto clip = Beep(0.05f);
    // These calls go straight to the backend with default parameters, so there is no source in
    // between to keep track of the handles.
    const eng::VoiceId a = t.audio->Play(clip, {});
    t.audio->Stop(a);
    const eng::VoiceId b = t.audio->Play(clip, {});
    EXPECT_NE(a, b) << "the freed slot comes back under a new handle";
    EXPECT_FALSE(t.audio->IsPlaying(a));
    EXPECT_TRUE(t.audio->IsPlaying(b));
    t.audio->SetVolume(a, 0.1f);  // a stale handle touches nothing
    EXPECT_FLOAT_EQ(t.audio->Find(b)->params.volume, 1.0f);
    EXPECT_EQ(t.audio->Position(a), 0.0);

    // Too many at once: the rest are dropped, and that is said once.
    while (t.audio->Play(clip, {}) != eng::kNoVoice) {}
    // The table is full, counting `b`, which is still playing. The stopped `a` takes up no room.
    EXPECT_EQ(t.Playing(), eng::VoiceTable::kCapacity);
    EXPECT_EQ(t.audio->Play(clip, {}), eng::kNoVoice);
    // The loop ended on one refusal and the line above made a second, yet there is a single
    // message.
    EXPECT_EQ(log.Count("sounds at once"), 1);

    // A long run keeps every playing sound's record but only the recent ended ones.
    t.Seconds(0.1f);  // all of those have ended
    // Started before the thousand short sounds, so trimming records by age alone would drop this
    // one first.
    const eng::VoiceId loop = t.audio->Play(Beep(1.0f, "music"), eng::PlayParams{1.0f, 1.0f, true});
    // Each clip lasts about three frames, so only a few overlap and the table never fills up
    // again. What grows is the number of ended records.
    for (int i = 0; i < 1000; ++i) {
        t.audio->Play(clip, {});
        t.Frame();
    }
    // The bound is the ended records that are kept plus a full table of playing ones.
    EXPECT_LE(t.audio->records().size(), eng::NullAudio::kKeptEnded + eng::VoiceTable::kCapacity);
    ASSERT_NE(t.audio->Find(loop), nullptr);
    EXPECT_EQ(t.audio->Find(loop)->end, End::StillPlaying);
}
