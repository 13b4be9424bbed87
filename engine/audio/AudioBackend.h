#pragma once

#include <memory>

namespace engine::audio {

class AudioSource;

// Where playing sources are heard. Every playing source hands its frame to the backend once per
// frame; the backend renders that much of it and answers how far its clip advanced.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    // seconds: real time to render. Returns the seconds of the clip that were played.
    virtual double render(const AudioSource& source, double seconds) = 0;
};

// Plays nothing and keeps time: every source advances at the speed of the clock.
class SilentAudioBackend final : public AudioBackend {
  public:
    double render(const AudioSource&, double seconds) override { return seconds; }
};

// The backend every source plays through: the silent one until another is installed.
AudioBackend& audioBackend();
// Installs backend for all sources; null restores the silent one. Main thread only.
void setAudioBackend(std::unique_ptr<AudioBackend> backend);

}  // namespace engine::audio
