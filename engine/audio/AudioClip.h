#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine::audio {

// A loaded sound: 16-bit samples (channels interleaved) at a frequency, and its length. Sources
// share clips; two sources hold "the same clip" when they hold the same object.
class AudioClip : public assets::Asset {
  public:
    // A clip of a length without samples (a silent stand-in).
    AudioClip(std::string name, double lengthSeconds)
        : Asset(std::move(name)), length_(lengthSeconds > 0 ? lengthSeconds : 0) {}
    AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> samples);

    // Decodes a WAV (PCM 8, 16, 24 or 32 bits, or 32-bit float) or an Ogg Vorbis file; none when the
    // bytes are neither.
    static std::shared_ptr<AudioClip> decode(std::string name, std::string_view bytes);
    static std::shared_ptr<AudioClip> decodeWav(std::string name, std::string_view bytes);
    static std::shared_ptr<AudioClip> decodeVorbis(std::string name, std::string_view bytes);

    // Seconds.
    double length() const { return length_; }
    int channels() const { return channels_; }
    // Samples per second of each channel.
    int frequency() const { return frequency_; }
    // Sample frames (one sample of each channel).
    std::size_t frames() const {
        return channels_ > 0 ? samples_.size() / static_cast<std::size_t>(channels_) : 0;
    }
    const std::vector<std::int16_t>& samples() const { return samples_; }

    // Frees the samples; the length stays.
    void release() override {
        released_ = true;
        std::vector<std::int16_t>().swap(samples_);
    }

  private:
    double length_ = 0;
    int channels_ = 0;
    int frequency_ = 0;
    std::vector<std::int16_t> samples_;
};

}  // namespace engine::audio
