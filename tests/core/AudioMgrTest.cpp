/*
 * Steps the audio manager through fake time and checks its players: looping music, voice lines,
 * effects, muting, and the return of finished players for reuse. The fixture swaps the clip loader
 * for a table of clips with known lengths, so a test can work out when each sound ends. A test
 * calls start() to create the manager, plays through the static calls, advances the clock with
 * run(), then reads the shared player list, the current music or the current voice. Two tests put
 * a real file store behind the loader and take it away again at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "content/resources/ResMgr.h"
#include "core/AudioMgr.h"
#include "core/ServiceFixture.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Files.h"
#include "engine/ui/Ui.h"

namespace {

using engine::audio::AudioClip;
using engine::audio::AudioSource;
using vell::core::AudioMgr;
using vell::core::AudioObject;
using State = AudioSource::State;

class AudioMgrTest : public ::testing::Test {
  protected:
    vell::test::FakeClockEngine engine;
    vell::test::ScratchSettings settings;
    // The number is the clip's length in seconds, from which the tests work out when a sound is
    // over. Keys are full resource paths while the tests pass bare names, so a hit also shows that
    // the manager looked in the right folder: bg for music, effect for effects, human for voices.
    std::map<std::string, AudioMgr::Clip> files{
        {"audio/bg/bg_normal1", std::make_shared<AudioClip>("bg_normal1", 30)},
        {"audio/bg/bg_pet", std::make_shared<AudioClip>("bg_pet", 20)},
        {"audio/effect/btn_click", std::make_shared<AudioClip>("btn_click", 2)},
        {"audio/effect/spec_award_min", std::make_shared<AudioClip>("spec_award_min", 1)},
        {"audio/human/hero_1", std::make_shared<AudioClip>("hero_1", 4)},
        {"audio/human/hero_2", std::make_shared<AudioClip>("hero_2", 3)},
    };
    std::vector<float> uiVolumes;
    AudioMgr* mgr = nullptr;

    void SetUp() override {
        // These accessors return references to static state that outlives a test, and some tests
        // end while muted, so the flag and both hooks are set anew each time. The hooks also
        // capture this fixture.
        AudioMgr::isNotMuted() = 1;
        // A path outside the table gives null, which is how the tests stand in for a missing sound
        // file.
        AudioMgr::loadClip() = [this](const std::string& path) -> AudioMgr::Clip {
            auto it = files.find(path);
            return it == files.end() ? nullptr : it->second;
        };
        AudioMgr::setUISoundVolume() = [this](float v) { uiVolumes.push_back(v); };
    }
    // Settings the manager should begin with must be stored before this call.
    void start() { mgr = &engine.engine().createObject("vellGameCore").addComponent<AudioMgr>(); }
    // Time moves in whole steps of 0.25 s: run(2.25) makes 9 steps. A value between steps is cut
    // down, so 0.9 would make only 3.
    void run(double seconds) { engine.run(static_cast<int>(seconds / 0.25), 0.25); }
    // Dereferences the current music player unchecked, so use it only where music is known to
    // exist.
    static AudioSource& music() { return *AudioMgr::currentBgAudioObject()->source; }
};

TEST_F(AudioMgrTest, FirstRunStoresBothSwitchesAndPlaysMusicAtHalf) {
    start();
    // The fallback of -1 tells a key that was never stored from one stored as 0.
    EXPECT_FLOAT_EQ(settings.store().getFloat("bgSoundCtrlKey", -1), 1.0f);
    EXPECT_FLOAT_EQ(settings.store().getFloat("EffectSoundCtrlKey", -1), 1.0f);
    EXPECT_EQ(uiVolumes, (std::vector<float>{1.0f}));
    AudioMgr::playBgSoundLoop("bg_normal1");
    ASSERT_TRUE(AudioMgr::currentBgAudioObject());
    EXPECT_TRUE(music().isPlaying());
    EXPECT_TRUE(music().loop());
    // A switch value of 1 comes out as a source volume of 0.5.
    EXPECT_FLOAT_EQ(music().volume(), 0.5f);
}

TEST_F(AudioMgrTest, MusicSwitchedOffPlaysSilentlyUntilSwitchedOn) {
    settings.store().setFloat("bgSoundCtrlKey", 0);
    start();
    AudioMgr::playBgSoundLoop("bg_normal1");
    EXPECT_TRUE(music().isPlaying());
    EXPECT_FLOAT_EQ(music().volume(), 0.0f);
    AudioMgr::gBgSoundVolum() = 1;
    // Setting the value above is only half of the change; after saveCtrl() the running source is
    // heard and the new value is stored.
    mgr->saveCtrl();
    EXPECT_FLOAT_EQ(music().volume(), 0.5f);
    // Reopened so that the check reads what was saved.
    settings.reopen();
    EXPECT_FLOAT_EQ(settings.store().getFloat("bgSoundCtrlKey", -1), 1.0f);
}

// The music of two windows in a row through the real resource store: a built-in clip and a clip of
// a hot-fix bundle. The same name keeps the track going (the store hands out the same loaded clip);
// another name switches it; a changed bundle file is a new clip.
TEST_F(AudioMgrTest, SameMusicDoesNotRestartAnotherSwitchesTrack) {
    namespace va = engine::assets;
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const auto root = std::filesystem::temp_directory_path() / ("vell-music-" + std::to_string(::getpid()));
    auto ogg = va::readFile(std::filesystem::path(VELL_FIXTURES) / "tone.ogg");
    ASSERT_TRUE(ogg);
    ASSERT_TRUE(va::writeFileAtomic(root / "app/audio/bg/bg_enter.ogg", *ogg));
    const auto bundle = root / "data/Assets/Resources/audio/bg/bg_union.assetbundle";
    const auto writeBundle = [&] {
        return va::writeFileAtomic(bundle, va::encodeBundle({{"bg_union", va::AssetKind::AudioClip, *ogg}}));
    };
    ASSERT_TRUE(writeBundle());
    vell::content::ResMgr::setStore(std::make_unique<va::FileAssetStore>(root / "app", root / "data"));
    // Replaces the table loader from SetUp, so that names now resolve through the store set above.
    AudioMgr::loadClip() = AudioMgr::loadResourceClip;
    start();
    for (const char* name : {"bg_enter", "bg_union"}) {
        SCOPED_TRACE(name);
        AudioMgr::playBgSoundLoop(name);  // the first window
        run(1);
        const double at = music().time();
        const auto clip = music().clip();
        // The position has to be well away from 0, or a restart by the second call would go
        // unnoticed.
        EXPECT_GT(at, 0.5);
        AudioMgr::playBgSoundLoop(name);  // the second window with the same music
        EXPECT_EQ(music().clip(), clip);
        EXPECT_DOUBLE_EQ(music().time(), at);
        EXPECT_TRUE(music().isPlaying());
    }
    const auto player = AudioMgr::currentBgAudioObject();
    AudioMgr::playBgSoundLoop("bg_enter");
    // Switching tracks keeps the same player and only gives it another clip, which starts from 0.
    EXPECT_EQ(AudioMgr::currentBgAudioObject(), player);
    EXPECT_EQ(music().clip()->name(), "bg_enter");
    EXPECT_DOUBLE_EQ(music().time(), 0);
    // A hot update rewrites the bundle: the next load is the new file's clip.
    const auto old = vell::content::ResMgr::loadResource<AudioClip>("audio/bg/bg_union");
    std::filesystem::remove(bundle);
    // The bundle is built again from the same ogg bytes, so the different clip below comes from
    // the file having been replaced and not from different sound data.
    ASSERT_TRUE(writeBundle());
    EXPECT_NE(vell::content::ResMgr::loadResource<AudioClip>("audio/bg/bg_union"), old);
    AudioMgr::stopBgSound();
    EXPECT_FALSE(AudioMgr::currentBgAudioObject());
    EXPECT_FALSE(player->isUse);
    // The store is shared state, so it is dropped before the folders it reads are deleted.
    vell::content::ResMgr::setStore(nullptr);
    std::filesystem::remove_all(root);
}

TEST_F(AudioMgrTest, ANewVoiceLineCutsThePreviousOne) {
    start();
    // The return value is the length of the line: 3 s here, so this line would have ended at 3 s.
    EXPECT_FLOAT_EQ(AudioMgr::playHuamSound("hero_2"), 3.0f);
    run(1);
    EXPECT_FLOAT_EQ(AudioMgr::playHuamSound("hero_1"), 4.0f);
    ASSERT_TRUE(AudioMgr::humanSound());
    const auto current = AudioMgr::humanSound();
    EXPECT_EQ(current->source->clip()->name(), "hero_1");
    EXPECT_DOUBLE_EQ(current->source->time(), 0);
    EXPECT_EQ(AudioMgr::audioObjectList().size(), 1u);  // the first line's player was given back
    // Now at 1 + 2.25 = 3.25 s. The end of the replaced line must not stop the new one, which is
    // 2.25 s into its 4 s.
    run(2.25);                                          // past the end the first line would have had
    EXPECT_TRUE(current->source->isPlaying());
    EXPECT_EQ(AudioMgr::humanSound(), current);
    // Now at 5.25 s, past the new line's end at 1 + 4 = 5 s.
    run(2);
    EXPECT_FALSE(AudioMgr::humanSound());  // recovered at the end of the line
    EXPECT_FALSE(current->isUse);
}

TEST_F(AudioMgrTest, MissingVoiceFilePlaysNothingAndMutedVoiceStillReportsItsLength) {
    start();
    EXPECT_FLOAT_EQ(AudioMgr::playHuamSound("no_such_line"), 0.0f);
    EXPECT_FALSE(AudioMgr::humanSound());
    AudioMgr::Muted(1);
    // The length is reported although no player is taken, so a caller that times itself by the
    // voice line still gets 4 s while muted.
    EXPECT_FLOAT_EQ(AudioMgr::playHuamSound("hero_1"), 4.0f);
    EXPECT_FALSE(AudioMgr::humanSound());
    AudioMgr::playSound("btn_click");
    EXPECT_TRUE(AudioMgr::audioObjectList().empty());
}

TEST_F(AudioMgrTest, MutePausesMusicStopsEffectsAndUnmuteResumes) {
    start();
    AudioMgr::playBgSoundLoop("bg_normal1");
    AudioMgr::playSound("btn_click", 0, 1);
    const auto effect = AudioMgr::audioObjectList().back();
    // One second into a 2 s effect, so the stop seen below is caused by the mute and not by the
    // clip's end.
    run(1);
    const double at = music().time();

    AudioMgr::Muted(1);
    EXPECT_FLOAT_EQ(AudioMgr::Muted(), 1.0f);
    EXPECT_EQ(music().state(), State::Paused);
    EXPECT_EQ(effect->source->state(), State::Stopped);
    EXPECT_FALSE(effect->isUse);
    // Time passes while muted, yet the paused music must keep its position.
    run(1);
    EXPECT_DOUBLE_EQ(music().time(), at);

    AudioMgr::Muted(0);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_DOUBLE_EQ(music().time(), at);
    AudioMgr::Muted(1);
    EXPECT_EQ(music().state(), State::Paused);
}

TEST_F(AudioMgrTest, MusicAskedForWhileMutedStartsOnUnmute) {
    start();
    AudioMgr::Muted(1);
    // No player is made while muted, but the request is remembered and carried out by Muted(0).
    AudioMgr::playBgSoundLoop("bg_pet");
    EXPECT_FALSE(AudioMgr::currentBgAudioObject());
    AudioMgr::Muted(0);
    ASSERT_TRUE(AudioMgr::currentBgAudioObject());
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(music().clip()->name(), "bg_pet");
}

TEST_F(AudioMgrTest, DelayedEffectIsRecoveredAfterDelayPlusLength) {
    start();
    AudioMgr::playSound("btn_click", 1, 1);
    const auto player = AudioMgr::audioObjectList().back();
    // The second argument of playSound is the delay, so recovery is due at 1 + 2 = 3 s: at 2.75 s
    // the player is still in use, at 3.25 s it is free.
    run(2.75);
    EXPECT_TRUE(player->isUse);
    EXPECT_TRUE(player->source->isPlaying());
    run(0.5);
    EXPECT_FALSE(player->isUse);
    EXPECT_EQ(player->source->state(), State::Stopped);
}

TEST_F(AudioMgrTest, FinishedPlayersArePrunedAndReused) {
    start();
    AudioMgr::playSound("spec_award_min");
    run(1.5);
    // Taken after the first sound, so players made earlier do not matter and only growth counts.
    const int made = AudioObject::count();
    for (int i = 0; i < 20; ++i) {
        AudioMgr::playSound("spec_award_min");
        run(1.5);
    }
    EXPECT_EQ(AudioObject::count(), made);  // one player serves them all
    EXPECT_LE(AudioMgr::audioObjectList().size(), 1u);
    // No time passes between these calls, so no player is free again and each sound needs its own.
    for (int i = 0; i < 3; ++i) AudioMgr::playSound("spec_award_min");
    EXPECT_EQ(AudioMgr::audioObjectList().size(), 3u);
}

TEST_F(AudioMgrTest, LateRecoveryLeavesAPlayerHandedOutAgain) {
    start();
    AudioMgr::playSound("btn_click");  // 2 s; its recovery comes at 2 s
    const auto player = AudioMgr::audioObjectList().back();
    run(0.5);
    AudioMgr::stopAllSound();  // gives the player back at once
    AudioMgr::playSound("btn_click");
    ASSERT_EQ(AudioMgr::audioObjectList().back(), player);  // the same player, a new sound
    // Now at 0.5 + 1.75 = 2.25 s, while the second sound is 1.75 s into its 2 s. Without telling
    // the two uses apart, the first recovery would cut it off.
    run(1.75);                                              // the first sound's recovery is due now
    EXPECT_TRUE(player->isUse);
    EXPECT_TRUE(player->source->isPlaying());
    run(0.5);
    EXPECT_FALSE(player->isUse);
}

// The UI toolkit plays a component's sound (a button's click) through the manager, once it is made.
TEST_F(AudioMgrTest, TheToolkitsSoundsPlayAsEffectsAtItsVolume) {
    auto& ui = engine.engine().createObject("ui").addComponent<engine::ui::Ui>();
    start();
    ui.setSoundVolume(0.5f);
    // Only the last part of the address counts: this finds the clip stored under
    // audio/effect/btn_click.
    ui.playSound("ui://sounds/btn_click");
    ASSERT_EQ(AudioMgr::audioObjectList().size(), 1u);
    const auto player = AudioMgr::audioObjectList().back();
    EXPECT_EQ(player->source->clip()->name(), "btn_click");
    EXPECT_FLOAT_EQ(player->source->volume(), 0.5f);
    run(2.25);
    EXPECT_FALSE(player->isUse);     // recovered after the clip's length
    ui.playSound("spec_award_min");  // a plain name works the same
    EXPECT_TRUE(AudioMgr::audioObjectList().back()->isUse);
    AudioMgr::stopAllSound();
    // Neither an unknown sound nor one asked for while muted may add a player to the list just
    // emptied.
    ui.playSound("ui://sounds/no_such_sound");
    AudioMgr::Muted(1);
    ui.playSound("ui://sounds/btn_click");
    EXPECT_TRUE(AudioMgr::audioObjectList().empty());
}

}  // namespace

TEST_F(AudioMgrTest, AVoiceLoadedThroughTheResourceManagerHasItsRealLength) {
    const auto root = std::filesystem::temp_directory_path() / ("vell-voice-" + std::to_string(::getpid()));
    auto ogg = engine::assets::readFile(std::filesystem::path(VELL_FIXTURES) / "tone.ogg");
    ASSERT_TRUE(ogg);
    ASSERT_TRUE(engine::assets::writeFileAtomic(root / "app/audio/human/hero_9.ogg", *ogg));
    vell::content::ResMgr::setStore(
        std::make_unique<engine::assets::FileAssetStore>(root / "app", root / "data"));
    AudioMgr::loadClip() = AudioMgr::loadResourceClip;
    start();
    // hero_9 is not in the fixture's table, so 1.25 s can only come from the decoded ogg file.
    EXPECT_FLOAT_EQ(AudioMgr::playHuamSound("hero_9"), 1.25f);
    EXPECT_EQ(AudioMgr::playHuamSound("hero_none"), 0);
    vell::content::ResMgr::setStore(nullptr);
    std::filesystem::remove_all(root);
}
