#pragma once
// The audio manager: one looping music track, effect sounds and one voice line at a time, played
// by pooled players; the player's two sound switches live in the settings store.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/BasicMgr.h"
#include "core/SoundType.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Routine.h"

namespace vell::core {

// One audio player: its own object with an audio source. Players are never destroyed; they go back
// to the pool "audioObject".
class AudioObject {
  public:
    using Ptr = std::shared_ptr<AudioObject>;
    static constexpr std::string_view kPoolName = "audioObject";

    std::int32_t ID = 0;
    engine::runtime::Weak<engine::audio::AudioSource> source;
    engine::runtime::Weak<engine::runtime::GameObject> transform;
    bool isUse = false;
    // Players made in the run.
    static std::int32_t& count();

    // A new player "audioobj" + count under parent (top level without one).
    static Ptr make(engine::runtime::Engine& engine, engine::runtime::GameObject* parent);

  private:
    friend class AudioMgr;
    // Counts hand-outs, so that a late recovery leaves a player handed out again alone.
    std::uint64_t useSerial = 0;
    bool inPool = false;
};

class AudioMgr : public BasicMgr<AudioMgr> {
  public:
    using Clip = std::shared_ptr<const engine::audio::AudioClip>;
    static constexpr std::string_view kBgSetting = "bgSoundCtrlKey";
    static constexpr std::string_view kEffectSetting = "EffectSoundCtrlKey";

    // The run's volumes, music and voice line.
    static float& bgSoundVolume();
    static float& effectSoundVolume();
    static float& humanSoundVolume();
    static float& gBgSoundVolum();
    static float& gEffectSoundVolum();
    static float& gHuamSoundVolum();
    static float& isNotMuted();
    static std::string& curBgSoundName();
    static std::vector<AudioObject::Ptr>& audioObjectList();
    static Clip& currentBgAudio();
    static AudioObject::Ptr& currentBgAudioObject();
    static AudioObject::Ptr& humanSound();
    static engine::runtime::RoutineHandle& humanSoundC();

    // Loads a sound file by resource path (ResMgr.getAssetsPath of its kind) through
    // ResMgr.loadResource; none when it is missing. Replaceable (tests).
    static Clip loadResourceClip(const std::string& path);
    static std::function<Clip(const std::string& path)>& loadClip();
    // Sets the UI toolkit's global sound volume. Replaceable (tests).
    static void setToolkitSoundVolume(float volume);
    static std::function<void(float)>& setUISoundVolume();
    // Makes playUISound the UI toolkit's sound player.
    static void installToolkitSoundPlayer();
    // A sound a UI component plays, by item address ("ui://sounds/btn_click") or name: the effect clip
    // of that name at the toolkit's volume.
    static void playUISound(std::string_view url, float volume);

    void saveCtrl();
    // 1 when muted.
    static float Muted();
    static void Muted(float value);
    virtual AudioObject::Ptr newAudioObj();
    static void stopAllSound();
    void playLastCloseBgSound();
    static void playBgSoundLoop(std::string_view url);
    static void playBgSoundLoop(const Clip& clip);
    static void pauseBgSound();
    static void continuePlayBgSound();
    static void stopBgSound();
    static void playSound(std::string_view sound, float delayeTime = 0, std::int32_t playTime = 1);
    static void playSound(const Clip& sound, float delayeTime = 0, std::int32_t playTime = 1);
    // The clip's length in seconds (0 when missing), also while muted.
    static float playHuamSound(std::string_view sound);
    static void playHuamSound(const Clip& sound, float delayeTime, std::int32_t playTime);
    static void StopHumanSound();
    virtual engine::runtime::Routine recoverAudioObject(AudioObject::Ptr audioObj, float duration);
    virtual engine::runtime::Routine recoverAudioObject_Human(AudioObject::Ptr audioObj, float duration);

  protected:
    void init() override;

  private:
    static Clip load(ResSoundType type, std::string_view name);
    static void reclaim(const AudioObject::Ptr& player);
    static engine::audio::AudioSource* sourceOf(const AudioObject::Ptr& player);
    // The music player while its source lives; a player whose source is gone is forgotten.
    static engine::audio::AudioSource* musicSource();
    // Logs each clip that starts, with its length.
    static void logStart(const Clip& clip);
    static AudioObject::Ptr startPlayer(const Clip& clip, float volume, float delayeTime,
                                        std::int32_t playTime);
};

}  // namespace vell::core
