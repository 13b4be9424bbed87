#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/runtime/Component.h"

namespace engine::audio {

// Plays one clip on its object: play (at once or after a delay), pause, resume, stop, loop and
// volume. It neither plays on creation nor loops until told to. Playback advances in real time,
// through the installed backend, once per frame.
class AudioSource : public runtime::Component {
  public:
    enum class State { Stopped, Playing, Paused };

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // Assigning a clip stops the current playback.
    void setClip(std::shared_ptr<const AudioClip> clip);

    // From the start; a paused source resumes where it was paused instead.
    void play();
    // From the start after `delaySeconds` of real time.
    void playDelayed(double delaySeconds);
    void pause();
    void unPause();
    void stop();

    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    // Clamped to 0..1.
    float volume() const { return volume_; }
    void setVolume(float volume);

    State state() const { return state_; }
    // True while playing or waiting for a delayed start.
    bool isPlaying() const { return state_ == State::Playing; }
    // Position in the clip, seconds.
    double time() const { return position_; }
    // Real seconds left before a delayed start.
    double pendingDelay() const { return delay_; }

    // Moves playback on by `seconds` of real time; the engine calls it every frame.
    void advance(double seconds);

    void onUpdate() override;

  private:
    std::shared_ptr<const AudioClip> clip_;
    State state_ = State::Stopped;
    double position_ = 0;
    double delay_ = 0;
    float volume_ = 1;
    bool loop_ = false;
};

}  // namespace engine::audio
