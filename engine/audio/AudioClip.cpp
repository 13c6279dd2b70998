// AudioClip: construction, the mono / stereo helpers and clips made on first use.
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "engine/core/Log.h"

namespace eng {

// Builds clips from ready samples or from a recipe, hands their samples out as a span and writes
// them as WAV. The factories all go through this constructor, which throws std::invalid_argument
// on a bad layout. A deferred clip starts empty with a pending recipe, and samples() is the gate
// that fills it, so frames(), length() and SaveWav reach the data through that call.
AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), samples_(std::move(samples)) {
    if (channels_ != 1 && channels_ != 2) throw std::invalid_argument("clip \"" + name_ + "\": 1 or 2 channels");
    if (sampleRate_ <= 0) throw std::invalid_argument("clip \"" + name_ + "\": no sample rate");
    // The channel check above has already ruled out a zero divisor. Three samples in two channels
    // leave a remainder of 1 and throw.
    if (samples_.size() % static_cast<size_t>(channels_) != 0)
        throw std::invalid_argument("clip \"" + name_ + "\": a stereo clip needs whole frames");
}

std::shared_ptr<const AudioClip> AudioClip::Mono(std::string name, std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(name), 1, std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::DeferredMono(std::string name, std::function<std::vector<float>()> make) {
    // Made non-const so that the recipe can be attached; the return converts it to a pointer to
    // const.
    auto clip = std::make_shared<AudioClip>(std::move(name), 1, std::vector<float>{});
    clip->pending_ = std::make_shared<Pending>();
    clip->pending_->make = std::move(make);
    return clip;
}

std::span<const float> AudioClip::samples() const {
    // call_once makes other threads wait until the samples are in place. If the recipe throws, the
    // flag stays unset and the next call tries again. Dropping the recipe afterwards frees
    // whatever it captured.
    if (pending_)
        std::call_once(pending_->once, [this] {
            samples_ = pending_->make();
            pending_->make = nullptr;
        });
    return samples_;
}

namespace {

// Little-endian, as WAV files are.
void Put(std::ofstream& out, uint32_t value, int bytes) {
    // Lowest byte first: 44100 is 0xAC44, so four bytes come out as 44 AC 00 00.
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

bool AudioClip::SaveWav(const std::string& path) const {
    const std::span<const float> pcm = samples();
    const auto dataBytes = static_cast<uint32_t>(pcm.size() * 2);
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);  // the format chunk's size
    Put(out, 1, 2);   // integer PCM
    Put(out, static_cast<uint32_t>(channels_), 2);
    Put(out, static_cast<uint32_t>(sampleRate_), 4);
    Put(out, static_cast<uint32_t>(sampleRate_ * channels_ * 2), 4);  // bytes a second
    Put(out, static_cast<uint32_t>(channels_ * 2), 2);                // bytes a frame
    Put(out, 16, 2);                                                  // bits a sample
    out.write("data", 4);
    Put(out, dataBytes, 4);
    // Clamping first keeps overshoot from wrapping in 16 bits: 1.5 is written as 32767, and 0.5
    // gives 16383.5, which rounds to 16384.
    for (const float v : pcm)
        Put(out, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)))), 2);
    // Closing flushes the buffer, so the check below also catches a late write error, as well as a
    // failed open.
    out.close();
    if (!out) {
        Log("clip \"" + name_ + "\": cannot write " + path);
        return false;
    }
    return true;
}

std::shared_ptr<const AudioClip> AudioClip::Stereo(std::string name, std::span<const float> left,
                                                   std::span<const float> right) {
    const size_t frames = std::max(left.size(), right.size());
    // Zero-filled, so with 3 left and 2 right values the last right slot, index 5, stays silent.
    std::vector<float> samples(frames * 2, 0.0f);
    for (size_t i = 0; i < left.size(); ++i) samples[2 * i] = left[i];
    for (size_t i = 0; i < right.size(); ++i) samples[2 * i + 1] = right[i];
    return std::make_shared<const AudioClip>(std::move(name), 2, std::move(samples));
}

}  // namespace eng
