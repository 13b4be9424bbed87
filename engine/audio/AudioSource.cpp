/*
 * Runs a small state machine whose position grows only in advance(), which onUpdate() feeds with
 * the unscaled frame time. A delay is spent first, then the backend says how far the clip moved.
 * Reaching the end wraps or stops.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioBackend.h"
#include "engine/runtime/Engine.h"

namespace engine::audio {

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    stop();
    clip_ = std::move(clip);
}

void AudioSource::play() {
    if (state_ == State::Paused) {
        unPause();
        return;
    }
    playDelayed(0);
}

void AudioSource::playDelayed(double delaySeconds) {
    if (!clip_) return;
    position_ = 0;
    delay_ = delaySeconds > 0 ? delaySeconds : 0;
    state_ = State::Playing;
}

void AudioSource::pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void AudioSource::unPause() {
    if (state_ == State::Paused) state_ = State::Playing;
}

void AudioSource::stop() {
    state_ = State::Stopped;
    position_ = 0;
    delay_ = 0;
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::advance(double seconds) {
    if (state_ != State::Playing || seconds <= 0 || !clip_) return;
    if (delay_ > 0) {
        // With 0.1 s of delay left and a 0.25 s frame, the other 0.15 s is played in this same
        // frame.
        double used = std::min(delay_, seconds);
        delay_ -= used;
        seconds -= used;
        if (seconds <= 0) return;
    }
    position_ += audioBackend().render(*this, seconds);
    const double length = clip_->length();
    if (position_ < length) return;
    // A zero length stops even a looping source, since fmod by 0 is NaN. Otherwise the overshoot
    // carries over: 2.1 in a 2-second clip becomes 0.1.
    if (loop_ && length > 0) {
        position_ = std::fmod(position_, length);
    } else {
        stop();
    }
}

void AudioSource::onUpdate() {
    advance(engine().time().unscaledDeltaTime());
}

}  // namespace engine::audio
