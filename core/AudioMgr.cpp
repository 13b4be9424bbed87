/*
 * Plays music, effects, UI sounds and voice lines through pooled AudioObject players. A sound's
 * clip is loaded by load, a player comes from newAudioObj, and startPlayer or playBgSoundLoop sets
 * it going. Effects and voice lines also start a recovery routine that waits out their duration
 * and returns the player to the pool; the music player is kept until stopBgSound. The state lives
 * in the run's AudioRun, which the static accessors expose by reference. Muting stops or pauses
 * what plays, and unmuting brings back the music alone.
 */
#include "core/AudioMgr.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/ContentHooks.h"
#include "core/DebugTool.h"
#include "core/EngineAccess.h"
#include "core/ObjectPool.h"
#include "core/Run.h"
#include "engine/runtime/Engine.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Ui.h"

namespace vell::core {

namespace {

// The manager's whole state, reached through Run::state instead of static variables, so it belongs
// to the run. Volumes are factors that get multiplied: music starts at 0.5 * 1.0 = 0.5.
struct AudioRun {
    std::int32_t count = 0;
    float bgSoundVolume = 0.5f;
    float effectSoundVolume = 1.0f;
    float humanSoundVolume = 1.0f;
    float gBgSoundVolum = 1.0f;
    float gEffectSoundVolum = 1.0f;
    float gHuamSoundVolum = 1.0f;
    // 1 is sound on and 0 is muted, the reverse of Muted(), which returns 1 minus this.
    float isNotMuted = 1.0f;
    std::string curBgSoundName;
    std::vector<AudioObject::Ptr> audioObjectList;
    AudioMgr::Clip currentBgAudio;
    AudioObject::Ptr currentBgAudioObject;
    AudioObject::Ptr humanSound;
    engine::runtime::RoutineHandle humanSoundC;
    std::function<AudioMgr::Clip(const std::string& path)> loadClip = AudioMgr::loadResourceClip;
    std::function<void(float)> setUISoundVolume = AudioMgr::setToolkitSoundVolume;
};

AudioRun& run() {
    return Run::state<AudioRun>();
}

}  // namespace

std::int32_t& AudioObject::count() {
    return run().count;
}
float& AudioMgr::bgSoundVolume() {
    return run().bgSoundVolume;
}
float& AudioMgr::effectSoundVolume() {
    return run().effectSoundVolume;
}
float& AudioMgr::humanSoundVolume() {
    return run().humanSoundVolume;
}
float& AudioMgr::gBgSoundVolum() {
    return run().gBgSoundVolum;
}
float& AudioMgr::gEffectSoundVolum() {
    return run().gEffectSoundVolum;
}
float& AudioMgr::gHuamSoundVolum() {
    return run().gHuamSoundVolum;
}
float& AudioMgr::isNotMuted() {
    return run().isNotMuted;
}
std::string& AudioMgr::curBgSoundName() {
    return run().curBgSoundName;
}
std::vector<AudioObject::Ptr>& AudioMgr::audioObjectList() {
    return run().audioObjectList;
}
AudioMgr::Clip& AudioMgr::currentBgAudio() {
    return run().currentBgAudio;
}
AudioObject::Ptr& AudioMgr::currentBgAudioObject() {
    return run().currentBgAudioObject;
}
AudioObject::Ptr& AudioMgr::humanSound() {
    return run().humanSound;
}
engine::runtime::RoutineHandle& AudioMgr::humanSoundC() {
    return run().humanSoundC;
}
std::function<AudioMgr::Clip(const std::string& path)>& AudioMgr::loadClip() {
    return run().loadClip;
}
std::function<void(float)>& AudioMgr::setUISoundVolume() {
    return run().setUISoundVolume;
}

using engine::audio::AudioSource;
using Pool = ObjectPool<AudioObject::Ptr>;

AudioObject::Ptr AudioObject::make(engine::runtime::Engine& engine, engine::runtime::GameObject* parent) {
    SCRIPT_HOOK_STATIC(AudioObject, make, engine, parent);
    auto player = std::make_shared<AudioObject>();
    // The name uses the count before it is raised and the ID the count after, so the first player
    // is "audioobj0" with ID 1.
    auto& object = engine.createObject("audioobj" + std::to_string(count()), parent);
    // Weak, because the engine's object can go away while the pool or a routine still holds the
    // player; code must check the source each time it is used.
    player->source = engine::runtime::Weak<AudioSource>(object.addComponent<AudioSource>());
    player->transform = engine::runtime::Weak<engine::runtime::GameObject>(object);
    player->ID = ++count();
    return player;
}

void AudioMgr::init() {
    SCRIPT_HOOK(AudioMgr, init);
    // Drops what the run still refers to before the settings are read, so the manager starts with
    // no music, voice line or listed players.
    audioObjectList().clear();
    currentBgAudio() = nullptr;
    currentBgAudioObject() = nullptr;
    humanSound() = nullptr;
    humanSoundC() = {};
    auto& settings = settingsStore();
    // Defaults are written only for missing keys, so a player's saved choice survives.
    if (!settings.hasKey(kBgSetting)) settings.setFloat(kBgSetting, 1.0f);
    if (!settings.hasKey(kEffectSetting)) settings.setFloat(kEffectSetting, 1.0f);
    gBgSoundVolum() = settings.getFloat(kBgSetting, 1.0f);
    gEffectSoundVolum() = settings.getFloat(kEffectSetting, 1.0f);
    if (setUISoundVolume()) setUISoundVolume()(gEffectSoundVolum());
    installToolkitSoundPlayer();
}

void AudioMgr::installToolkitSoundPlayer() {
    SCRIPT_HOOK_STATIC(AudioMgr, installToolkitSoundPlayer);
    if (auto* ui = engine::ui::Ui::current()) ui->setSoundPlayer(playUISound);
}

void AudioMgr::playUISound(std::string_view url, float volume) {
    SCRIPT_HOOK_STATIC(AudioMgr, playUISound, url, volume);
    const auto slash = url.rfind('/');
    Clip clip = load(ResSoundType::EFFECT, slash == std::string_view::npos ? url : url.substr(slash + 1));
    if (!clip || Muted() == 1) return;
    // gEffectSoundVolum is not a factor here: init and saveCtrl pass it to the toolkit as its
    // sound volume, and applying it again would count it twice.
    AudioObject::Ptr player = startPlayer(clip, effectSoundVolume() * volume, 0, 1);
    if (!player) return;
    getInstance()->startRoutine(
        getInstance()->recoverAudioObject(player, static_cast<float>(clip->length())));
}

// Stores both switches and applies them at once to the toolkit and the current music. Effects
// already playing keep the volume they were started with.
void AudioMgr::saveCtrl() {
    SCRIPT_HOOK(AudioMgr, saveCtrl);
    auto& settings = settingsStore();
    settings.setFloat(kBgSetting, gBgSoundVolum());
    settings.setFloat(kEffectSetting, gEffectSoundVolum());
    if (setUISoundVolume()) setUISoundVolume()(gEffectSoundVolum());
    settings.save();
    if (AudioSource* music = musicSource()) music->setVolume(bgSoundVolume() * gBgSoundVolum());
}

AudioMgr::Clip AudioMgr::loadResourceClip(const std::string& path) {
    SCRIPT_HOOK_STATIC(AudioMgr, loadResourceClip, path);
    return ContentHooks::get().loadAudioClip(path);
}

void AudioMgr::setToolkitSoundVolume(float volume) {
    SCRIPT_HOOK_STATIC(AudioMgr, setToolkitSoundVolume, volume);
    if (auto* ui = engine::ui::Ui::current()) ui->setSoundVolume(volume);
}

AudioMgr::Clip AudioMgr::load(ResSoundType type, std::string_view name) {
    SCRIPT_HOOK_STATIC(AudioMgr, load, type, name);
    return loadClip() ? loadClip()(ContentHooks::get().soundPath(type, name)) : nullptr;
}

AudioSource* AudioMgr::sourceOf(const AudioObject::Ptr& player) {
    SCRIPT_HOOK_STATIC(AudioMgr, sourceOf, player);
    return player ? player->source.get() : nullptr;
}

// Call this before touching currentBgAudioObject: a non-null result also guarantees that the music
// player exists, and a null one has already cleared it.
AudioSource* AudioMgr::musicSource() {
    SCRIPT_HOOK_STATIC(AudioMgr, musicSource);
    AudioSource* source = sourceOf(currentBgAudioObject());
    if (!source) currentBgAudioObject() = nullptr;
    return source;
}

void AudioMgr::reclaim(const AudioObject::Ptr& player) {
    SCRIPT_HOOK_STATIC(AudioMgr, reclaim, player);
    // A player can be returned from more than one place, for example by stopAllSound and by its
    // recovery routine. Pooling it twice would hand the same player to two sounds.
    if (!player || player->inPool) return;
    player->isUse = false;
    player->inPool = true;
    Pool::reclaimObject(AudioObject::kPoolName, player);
}

float AudioMgr::Muted() {
    SCRIPT_HOOK_FORM_STATIC(AudioMgr, Muted);
    return 1 - isNotMuted();
}

void AudioMgr::Muted(float value) {
    SCRIPT_HOOK_FORM_STATIC(AudioMgr, Muted, value);
    // Only a real change from muted to on resumes the music; Muted(0) while sound is on falls to
    // the other branch and merely stores 1 again.
    if (value == 0 && isNotMuted() == 0) {
        // Must be set before the music is resumed, since playBgSoundLoop starts nothing while
        // muted.
        isNotMuted() = 1;
        if (AudioMgr* mgr = getInstance()) mgr->playLastCloseBgSound();
    } else {
        isNotMuted() = 1 - value;
    }
    if (isNotMuted() == 0) stopAllSound();
}

// Hands out a player from the pool, or a new one, and lists it as in use. The caller must set
// isUse before the next hand-out, or the pruning below would drop the player from the list.
AudioObject::Ptr AudioMgr::newAudioObj() {
    SCRIPT_HOOK(AudioMgr, newAudioObj);
    auto make = [this] { return AudioObject::make(engine(), &gameObject()); };
    AudioObject::Ptr player = Pool::createObject(AudioObject::kPoolName, make);
    // Players of an engine that is gone have no source left; they are dropped.
    while (!player->source) player = Pool::createObject(AudioObject::kPoolName, make);
    player->inPool = false;
    // Invalidates recoveries still waiting from an earlier use: a routine that noted serial 1
    // finds 2 and leaves the player alone.
    ++player->useSerial;
    // Players that have finished are pruned, so the list holds only players in use, each once.
    std::erase_if(audioObjectList(), [&](const AudioObject::Ptr& p) {
        return p == player || p->inPool || !p->isUse || !p->source;
    });
    audioObjectList().push_back(player);
    return player;
}

void AudioMgr::stopAllSound() {
    SCRIPT_HOOK_STATIC(AudioMgr, stopAllSound);
    // The music is paused through its own reference because the list may no longer hold its
    // player: the swap below empties the list, and resuming the music does not add it again.
    if (AudioSource* music = musicSource()) music->pause();
    std::vector<AudioObject::Ptr> players;
    players.swap(audioObjectList());
    for (const auto& player : players) {
        AudioSource* source = sourceOf(player);
        if (!source || player->inPool) continue;
        // Looping players are paused and kept: the music so that it can resume, a repeated effect
        // until its recovery routine returns it. One-shot sounds go back to the pool now.
        if (source->loop()) {
            source->pause();
        } else {
            source->stop();
            reclaim(player);
        }
    }
}

void AudioMgr::playLastCloseBgSound() {
    SCRIPT_HOOK(AudioMgr, playLastCloseBgSound);
    if (AudioSource* music = musicSource()) {
        music->play();
        music->setLoop(true);
        // Needed because a track chosen while muted was given volume 0 by playBgSoundLoop.
        music->setVolume(bgSoundVolume() * gBgSoundVolum());
        currentBgAudioObject()->isUse = true;
    } else if (currentBgAudio()) {
        // No music player exists, but a track was asked for while muted; it starts now.
        playBgSoundLoop(currentBgAudio());
    }
}

void AudioMgr::playBgSoundLoop(std::string_view url) {
    SCRIPT_HOOK_FORM_STATIC(AudioMgr, playBgSoundLoop, url);
    playBgSoundLoop(load(ResSoundType::BG, url));
}

// Makes clip the looping music, reusing the one music player from track to track. While muted the
// request is only prepared, and playLastCloseBgSound carries it out on unmuting.
void AudioMgr::playBgSoundLoop(const Clip& clip) {
    SCRIPT_HOOK_FORM_STATIC(AudioMgr, playBgSoundLoop, clip);
    AudioSource* music = musicSource();
    // Asking for the track already set does not restart it, nor does it resume it when paused.
    if (music && music->clip() == clip) return;
    if (Muted() == 1) {
        // Remembered for the case without a music player, where there is no source to hold the
        // clip.
        currentBgAudio() = clip;
        if (music) {
            currentBgAudioObject()->isUse = true;
            music->setClip(clip);
            music->setLoop(true);
            music->setVolume(0);
            music->pause();
        }
        return;
    }
    // Without a clip the current track plays on.
    if (!clip) return;
    if (!music) {
        AudioMgr* mgr = getInstance();
        if (!mgr) return;
        currentBgAudioObject() = mgr->newAudioObj();
        music = sourceOf(currentBgAudioObject());
    }
    currentBgAudioObject()->isUse = true;
    music->setClip(clip);
    music->setLoop(true);
    music->setVolume(bgSoundVolume() * gBgSoundVolum());
    music->play();
    logStart(clip);
}

void AudioMgr::pauseBgSound() {
    SCRIPT_HOOK_STATIC(AudioMgr, pauseBgSound);
    if (AudioSource* music = musicSource()) music->pause();
}

void AudioMgr::continuePlayBgSound() {
    SCRIPT_HOOK_STATIC(AudioMgr, continuePlayBgSound);
    if (AudioSource* music = musicSource()) music->play();
}

void AudioMgr::stopBgSound() {
    SCRIPT_HOOK_STATIC(AudioMgr, stopBgSound);
    AudioSource* music = musicSource();
    if (!music) return;
    music->stop();
    music->setLoop(false);
    // Must come before the reference is cleared, as it is what leads to the player. Looping was
    // switched off above, so the player does not enter the pool as a looping one.
    reclaim(currentBgAudioObject());
    currentBgAudioObject() = nullptr;
    currentBgAudio() = nullptr;
}

void AudioMgr::logStart(const Clip& clip) {
    SCRIPT_HOOK_STATIC(AudioMgr, logStart, clip);
    DebugTool::Log(fmt::format("sound starts: {} ({:.2f} s)", clip->name(), clip->length()));
}

// Takes a player and starts clip on it. The clip must not be null, as logStart reads it, and
// callers must check that first. The player does not return to the pool by itself, so the caller
// has to start a recovery routine. Null means there is no manager.
AudioObject::Ptr AudioMgr::startPlayer(const Clip& clip, float volume, float delayeTime,
                                       std::int32_t playTime) {
    SCRIPT_HOOK_STATIC(AudioMgr, startPlayer, clip, volume, delayeTime, playTime);
    AudioMgr* mgr = getInstance();
    if (!mgr) return nullptr;
    AudioObject::Ptr player = mgr->newAudioObj();
    AudioSource* source = sourceOf(player);
    player->isUse = true;
    source->setClip(clip);
    source->setVolume(volume);
    // The source is told only to loop, not how often; the recovery routine ends the repetition by
    // stopping it after the computed duration.
    source->setLoop(playTime > 1);
    source->playDelayed(delayeTime);
    logStart(clip);
    return player;
}

void AudioMgr::playSound(std::string_view sound, float delayeTime, std::int32_t playTime) {
    SCRIPT_HOOK_FORM_STATIC(AudioMgr, playSound, sound, delayeTime, playTime);
    playSound(load(ResSoundType::EFFECT, sound), delayeTime, playTime);
}

void AudioMgr::playSound(const Clip& sound, float delayeTime, std::int32_t playTime) {
    SCRIPT_HOOK_FORM_STATIC(AudioMgr, playSound, sound, delayeTime, playTime);
    // A sound asked for while muted is dropped, not kept for later.
    if (!sound || Muted() == 1) return;
    AudioObject::Ptr player =
        startPlayer(sound, effectSoundVolume() * gEffectSoundVolum(), delayeTime, playTime);
    if (!player) return;
    // Covers the delay and all repetitions: a 2 s clip played 3 times after 0.5 s gives 6.5 s.
    // Anything shorter would cut the sound off.
    const auto duration = static_cast<float>(sound->length() * playTime + delayeTime);
    // getInstance() needs no check here, as startPlayer returns a player only when the manager
    // exists.
    getInstance()->startRoutine(getInstance()->recoverAudioObject(player, duration));
}

float AudioMgr::playHuamSound(std::string_view sound) {
    SCRIPT_HOOK_FORM_STATIC(AudioMgr, playHuamSound, sound);
    Clip clip = load(ResSoundType::HUMAN, sound);
    playHuamSound(clip, 0, 1);
    return clip ? static_cast<float>(clip->length()) : 0.0f;
}

void AudioMgr::playHuamSound(const Clip& sound, float delayeTime, std::int32_t playTime) {
    SCRIPT_HOOK_FORM_STATIC(AudioMgr, playHuamSound, sound, delayeTime, playTime);
    if (!sound) return;
    // Comes after the clip check and before the mute check: a missing clip leaves the current
    // voice line alone, while a valid one ends it even when muted.
    StopHumanSound();
    if (Muted() == 1) return;
    // Voice lines follow the effect switch, gEffectSoundVolum, so the player's effect setting
    // governs them too.
    AudioObject::Ptr player =
        startPlayer(sound, humanSoundVolume() * gEffectSoundVolum(), delayeTime, playTime);
    if (!player) return;
    const auto duration = static_cast<float>(sound->length() * playTime + delayeTime);
    // Recorded together with the routine's handle, so that StopHumanSound can end both the sound
    // and its pending recovery.
    humanSound() = player;
    humanSoundC() = getInstance()->startRoutine(getInstance()->recoverAudioObject_Human(player, duration));
}

// Ends the voice line early: stops the source, returns the player, then cancels the routine that
// would have done so later. It does no harm when no line is playing.
void AudioMgr::StopHumanSound() {
    SCRIPT_HOOK_STATIC(AudioMgr, StopHumanSound);
    if (humanSound()) {
        if (AudioSource* source = sourceOf(humanSound())) source->stop();
        reclaim(humanSound());
        if (humanSoundC()) {
            if (AudioMgr* mgr = getInstance()) mgr->stopRoutine(humanSoundC());
        }
    }
    humanSound() = nullptr;
    humanSoundC() = {};
}

// Waits out a sound, then stops its player and returns it to the pool. The player is passed by
// value because the routine must keep it alive across the wait. Serial and clip name are noted
// beforehand to tell afterwards whether the player still serves the same sound.
engine::runtime::Routine AudioMgr::recoverAudioObject(AudioObject::Ptr audioObj, float duration) {
    SCRIPT_HOOK_ROUTINE(AudioMgr, recoverAudioObject, audioObj, duration);
    const std::uint64_t serial = audioObj ? audioObj->useSerial : 0;
    AudioSource* source = sourceOf(audioObj);
    const std::string name = source && source->clip() ? source->clip()->name() : std::string();
    co_await engine::runtime::waitSeconds(duration);
    // A player returned early (by stopAllSound) and handed out again belongs to another sound now.
    if (!audioObj || audioObj->useSerial != serial || audioObj->inPool) co_return;
    // Fetched again, since the source read before the wait may have been destroyed meanwhile.
    // Without one there is nothing to stop and the player is simply returned; newAudioObj drops it
    // later.
    if (AudioSource* now = sourceOf(audioObj)) {
        if (!now->clip() || now->clip()->name() != name) co_return;
        now->stop();
    }
    reclaim(audioObj);
}

engine::runtime::Routine AudioMgr::recoverAudioObject_Human(AudioObject::Ptr audioObj, float duration) {
    SCRIPT_HOOK_ROUTINE(AudioMgr, recoverAudioObject_Human, audioObj, duration);
    co_await recoverAudioObject(audioObj, duration);
    // A newer voice line may have taken over during the wait. Clearing without this check would
    // lose its player and handle, and StopHumanSound could no longer stop it.
    if (humanSound() == audioObj) {
        humanSound() = nullptr;
        humanSoundC() = {};
    }
}

}  // namespace vell::core
