// AudioClip: one sound held in memory, ready for any backend to play.
// Samples are 32-bit floats in [-1, 1], interleaved when stereo. Float because every clip is
// synthesized and mixed in code: partial sums may overshoot while a sound is built and are
// scaled afterwards without losing bits. A backend converts a clip once, to its device format,
// the first time it plays it. Clips never change after they are made, so sources and backends
// share them through shared_ptr<const AudioClip>.
#pragma once

#include <cstddef>
#include <memory>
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
    // The shorter side is padded with silence.
    static std::shared_ptr<const AudioClip> Stereo(std::string name, std::span<const float> left,
                                                   std::span<const float> right);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    size_t frames() const { return samples_.size() / static_cast<size_t>(channels_); }
    // Seconds.
    double length() const { return static_cast<double>(frames()) / sampleRate_; }
    std::span<const float> samples() const { return samples_; }

private:
    std::string name_;
    int channels_;
    int sampleRate_;
    std::vector<float> samples_;
};

}  // namespace eng
