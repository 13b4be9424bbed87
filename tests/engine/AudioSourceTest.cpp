/*
 * Drives an audio source through play, pause, stop, looping and delayed starts, and checks its
 * state and position after each move. Time reaches the source either through whole engine ticks or
 * through advance(), which hands over one exact span of seconds. The installed backend decides how
 * much of that span counts as played. It is set by a free function and not per source, so the test
 * that swaps it also puts the default back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Engine.h"

namespace {

using engine::audio::AudioClip;
using engine::audio::AudioSource;
using State = AudioSource::State;

class AudioSourceTest : public ::testing::Test {
  protected:
    engine::runtime::Engine engine;
    // Members are built in declaration order, so engine must stay above source, whose initializer
    // creates an object in it.
    AudioSource& source = engine.createObject("player").addComponent<AudioSource>();
    std::shared_ptr<const AudioClip> clip = std::make_shared<AudioClip>("bg", 2.0);

    void frames(int n, double dt) {
        for (int i = 0; i < n; ++i) engine.tick(dt);
    }
};

TEST_F(AudioSourceTest, QuietUntilToldToPlay) {
    source.setClip(clip);
    frames(3, 0.1);
    EXPECT_EQ(source.state(), State::Stopped);
    EXPECT_FALSE(source.loop());
    EXPECT_FLOAT_EQ(source.volume(), 1.0f);
    source.play();  // without a clip nothing would start; with one it plays
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, SilentBackendKeepsTimeAndEndsTheClip) {
    source.setClip(clip);
    source.play();
    frames(10, 0.1);
    EXPECT_NEAR(source.time(), 1.0, 1e-9);
    EXPECT_TRUE(source.isPlaying());
    // Ten frames gave 1.0 s, and eleven more make 2.1 s. Going one frame past the 2.0 s length
    // keeps rounding in the repeated 0.1 from leaving the clip just short of its end.
    frames(11, 0.1);
    EXPECT_EQ(source.state(), State::Stopped);
    EXPECT_DOUBLE_EQ(source.time(), 0);
}

TEST_F(AudioSourceTest, LoopWrapsAround) {
    source.setClip(clip);
    source.setLoop(true);
    source.play();
    // One step may span several rounds: 5.5 s in a 2 s clip is two full rounds (4.0) with 1.5 left
    // over.
    source.advance(5.5);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 1.5, 1e-9);
}

TEST_F(AudioSourceTest, DelayedStartThenPauseKeepsPosition) {
    source.setClip(clip);
    source.playDelayed(1.0);
    source.advance(0.6);
    // A source waiting out its delay already counts as playing, though its position stays at 0.
    EXPECT_TRUE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), 0);
    // The two steps make 1.2 s. The delay takes 1.0 of it, and the remaining 0.2 is played in the
    // same step and not lost.
    source.advance(0.6);
    EXPECT_NEAR(source.time(), 0.2, 1e-9);
    source.pause();
    source.advance(5);
    EXPECT_EQ(source.state(), State::Paused);
    EXPECT_NEAR(source.time(), 0.2, 1e-9);
    source.play();  // a paused source resumes
    source.advance(0.3);
    EXPECT_NEAR(source.time(), 0.5, 1e-9);
    source.play();  // a playing one starts again
    EXPECT_DOUBLE_EQ(source.time(), 0);
}

TEST_F(AudioSourceTest, StopAndNewClipResetPlayback) {
    source.setClip(clip);
    source.play();
    source.advance(1);
    // Changing the clip stops a playing source, so the new clip needs its own play() below.
    source.setClip(std::make_shared<AudioClip>("other", 1.0));
    EXPECT_EQ(source.state(), State::Stopped);
    source.play();
    source.advance(0.5);
    source.stop();
    EXPECT_EQ(source.state(), State::Stopped);
    EXPECT_DOUBLE_EQ(source.time(), 0);
    source.pause();  // pausing a stopped source changes nothing
    EXPECT_EQ(source.state(), State::Stopped);
}

TEST_F(AudioSourceTest, VolumeIsClamped) {
    source.setVolume(1.5f);
    EXPECT_FLOAT_EQ(source.volume(), 1.0f);
    source.setVolume(-1.0f);
    EXPECT_FLOAT_EQ(source.volume(), 0.0f);
    source.setVolume(0.25f);
    EXPECT_FLOAT_EQ(source.volume(), 0.25f);
}

struct HalfSpeedBackend final : engine::audio::AudioBackend {
    int calls = 0;
    double render(const AudioSource&, double seconds) override {
        ++calls;
        return seconds / 2;
    }
};

TEST_F(AudioSourceTest, PlaysThroughTheInstalledBackend) {
    auto backend = std::make_unique<HalfSpeedBackend>();
    // Ownership moves to the audio module on the next line. This raw pointer is valid only until
    // the backend is replaced, so calls is read before that.
    auto* seen = backend.get();
    engine::audio::setAudioBackend(std::move(backend));
    source.setClip(clip);
    source.play();
    source.advance(1.0);
    EXPECT_EQ(seen->calls, 1);
    EXPECT_NEAR(source.time(), 0.5, 1e-9);
    // Null brings back the default backend, which plays in full time: 0.5 from the half-speed step
    // plus 1.0 gives 1.5.
    engine::audio::setAudioBackend(nullptr);
    source.advance(1.0);
    EXPECT_NEAR(source.time(), 1.5, 1e-9);
}

}  // namespace
