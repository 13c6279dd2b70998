// AudioClip: one sound held in memory, ready for any backend to play.
// Samples are 32-bit floats in [-1, 1], interleaved when stereo. Float because every clip is
// synthesized and mixed in code: partial sums may overshoot while a sound is built and are
// scaled afterwards without losing bits. A backend converts a clip once, to its device format,
// the first time it plays it. Clips never change after they are made, so sources and backends
// share them through shared_ptr<const AudioClip>.
//
// A synthesized clip may be made when first needed: `DeferredMono` keeps the recipe and runs
// it the first time the samples (or the length) are asked for, once, from whichever thread
// asks first; a worker can make clips ahead of the game while it starts.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    // `samples` holds `channels` (1 or 2) interleaved values per frame.
    AudioClip(std::string name, int channels, std::vector<float> samples, int sampleRate = kSampleRate);

    static std::shared_ptr<const AudioClip> Mono(std::string name, std::vector<float> samples);
    static std::shared_ptr<const AudioClip> DeferredMono(std::string name, std::function<std::vector<float>()> make);
    // The shorter side is padded with silence.
    static std::shared_ptr<const AudioClip> Stereo(std::string name, std::span<const float> left,
                                                   std::span<const float> right);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    size_t frames() const { return samples().size() / static_cast<size_t>(channels_); }
    // Seconds.
    double length() const { return static_cast<double>(frames()) / sampleRate_; }
    std::span<const float> samples() const;

    // Writes the clip as a 16-bit PCM WAV file; false (and a log line) when it cannot.
    bool SaveWav(const std::string& path) const;

private:
    struct Pending {
        std::once_flag once;
        std::function<std::vector<float>()> make;
    };

    std::string name_;
    int channels_;
    int sampleRate_;
    mutable std::vector<float> samples_;  // filled in by the recipe of a deferred clip
    std::shared_ptr<Pending> pending_;
};

}  // namespace eng
