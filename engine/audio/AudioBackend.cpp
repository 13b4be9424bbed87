/*
 * Keeps the one backend in a function-local static, silent from first use and never null;
 * installing another destroys the old one, ending earlier references.
 */
#include "engine/audio/AudioBackend.h"

namespace engine::audio {

namespace {
std::unique_ptr<AudioBackend>& installed() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudioBackend>();
    return backend;
}
}  // namespace

AudioBackend& audioBackend() {
    return *installed();
}

void setAudioBackend(std::unique_ptr<AudioBackend> backend) {
    installed() = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
}

}  // namespace engine::audio
