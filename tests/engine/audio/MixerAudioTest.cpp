// MixerAudio on SDL's dummy audio driver, which needs no sound card but plays in real time,
// and the silent fallback when no audio device opens.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "TestWorld.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudio.h"
#include "engine/audio/Synth.h"
#include "engine/backend/MixerAudio.h"

namespace {

std::shared_ptr<const eng::AudioClip> Beep(float seconds) {
    return eng::AudioClip::Mono("beep", eng::synth::Oscillator(eng::synth::Wave::Sine, seconds, 440.0f));
}

// Picks SDL's audio driver for one test, then puts back what was there (and full global volume).
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous_ = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (previous_)
            setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
        eng::Audio::SetGlobalVolume(1.0f);
    }

private:
    std::optional<std::string> previous_;
};

// One frame of about 10 ms, in real time as the game runs it, so the device plays meanwhile.
void RealFrame(eng::World& world) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    world.Step(0.01f);
}

// Steps frames until `done` (true) or two seconds pass (false).
bool RunUntil(eng::World& world, const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        RealFrame(world);
    }
    return true;
}

struct MixerWorld {
    AudioDriver driver{"dummy"};
    eng::LogCapture log;
    TestWorld t;
    eng::MixerAudio* mixer = nullptr;

    MixerWorld() {
        auto backend = eng::MakeAudioBackend();
        mixer = dynamic_cast<eng::MixerAudio*>(backend.get());
        t.world.AddSystem(std::move(backend));
    }
    eng::AudioSource& Source(std::shared_ptr<const eng::AudioClip> clip, bool loop = false) {
        auto& s = t.Make("speaker").AddComponent<eng::AudioSource>();
        s.SetClip(std::move(clip));
        s.SetLoop(loop);
        return s;
    }
};

}  // namespace

TEST(MixerAudio, PlaysOnTheDummyDeviceUntilEachChannelFinishes) {
    MixerWorld m;
    ASSERT_NE(m.mixer, nullptr) << m.log.Text();
    auto& blip = m.Source(Beep(0.05f));
    auto& chirp = m.Source(Beep(0.1f));
    chirp.SetPitch(2.0f);  // its own converted copy, freed when it ends
    auto& hum = m.Source(Beep(0.05f), true);
    blip.Play();
    chirp.Play();
    hum.Play();
    EXPECT_TRUE(blip.isPlaying() && chirp.isPlaying() && hum.isPlaying());

    ASSERT_TRUE(RunUntil(m.t.world, [&] { return !blip.isPlaying() && !chirp.isPlaying(); }));
    EXPECT_TRUE(hum.isPlaying()) << "a loop goes round until it is stopped";
    hum.SetEnabled(false);
    EXPECT_FALSE(hum.isPlaying());

    // More overlapping sounds than the mixer started with channels for.
    const auto clip = Beep(5.0f);
    std::vector<eng::VoiceId> crowd;
    for (int i = 0; i < 40; ++i) crowd.push_back(m.mixer->Play(clip, {}));
    for (eng::VoiceId v : crowd) EXPECT_TRUE(m.mixer->IsPlaying(v));
    for (eng::VoiceId v : crowd) m.mixer->Stop(v);
    EXPECT_EQ(m.log.Text(), "");
}

TEST(MixerAudio, ChannelVolumeFollowsSourceMuteAndGlobalVolume) {
    MixerWorld m;
    ASSERT_NE(m.mixer, nullptr) << m.log.Text();
    const eng::VoiceId v = m.mixer->Play(Beep(5.0f), eng::PlayParams{0.5f});
    EXPECT_EQ(m.mixer->DeviceVolume(v), 64);
    eng::Audio::SetGlobalVolume(0.5f);
    m.t.Frame();
    EXPECT_EQ(m.mixer->DeviceVolume(v), 32);
    eng::Audio::SetGlobalVolume(0.25f);
    const eng::VoiceId late = m.mixer->Play(Beep(5.0f), eng::PlayParams{1.0f});  // same frame as the change
    EXPECT_EQ(m.mixer->DeviceVolume(late), 32);
    EXPECT_EQ(m.mixer->DeviceVolume(v), 16);
    m.mixer->SetVolume(v, 0.0f);  // what a muted source sends
    EXPECT_EQ(m.mixer->DeviceVolume(v), 0);
    m.mixer->Stop(v);
    EXPECT_FALSE(m.mixer->IsPlaying(v));
    EXPECT_EQ(m.mixer->DeviceVolume(v), -1);
}

TEST(MixerAudio, APausedWorldHoldsTheDeviceChannels) {
    MixerWorld m;
    ASSERT_NE(m.mixer, nullptr) << m.log.Text();
    auto& blip = m.Source(Beep(0.05f));
    blip.Play();
    m.t.world.Pause(true);
    for (int i = 0; i < 20; ++i) RealFrame(m.t.world);
    EXPECT_TRUE(blip.isPlaying()) << "four times its length went by, paused";
    m.t.world.Pause(false);
    EXPECT_TRUE(RunUntil(m.t.world, [&] { return !blip.isPlaying(); }));

    // A clip no one holds any more gives its converted copy back; a new one plays in its place.
    blip.SetClip(Beep(0.05f));
    blip.Play();
    EXPECT_TRUE(RunUntil(m.t.world, [&] { return !blip.isPlaying(); }));
}

TEST(MixerAudio, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
    AudioDriver driver("no-such-driver");
    eng::LogCapture log;
    TestWorld t;
    auto backend = eng::MakeAudioBackend();
    ASSERT_NE(dynamic_cast<eng::NullAudio*>(backend.get()), nullptr);
    t.world.AddSystem(std::move(backend));
    auto& source = t.Make("speaker").AddComponent<eng::AudioSource>();
    source.SetClip(Beep(0.05f));
    for (int i = 0; i < 3; ++i) {
        source.Play();
        EXPECT_TRUE(source.isPlaying());
        t.Seconds(0.1f);
        EXPECT_FALSE(source.isPlaying()) << "its clock still runs, headless";
    }
    EXPECT_EQ(log.Count("\n"), 1) << log.Text();
    EXPECT_TRUE(log.Contains("silent"));
}
