// Animation clips and the animation component that plays one: a clip is an asset with a length; a
// clip file is JSON, {"length": 1.5, "loop": true}.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/runtime/Component.h"

namespace engine::runtime {

class AnimationClip : public assets::Asset {
  public:
    AnimationClip(std::string name, double length, bool loop = false)
        : Asset(std::move(name)), length_(length > 0 ? length : 0), loop_(loop) {}
    // A clip from its file; none (logged) when the text is not one.
    static std::shared_ptr<AnimationClip> parse(std::string name, std::string_view json);

    // Seconds.
    double length() const { return length_; }
    bool loop() const { return loop_; }
    // Unloaded from memory: the clip has no length any more.
    void release() override {
        released_ = true;
        length_ = 0;
    }

  private:
    double length_;
    bool loop_;
};

// Plays its clip on its object in game time, from the start when the object becomes active (when
// playAutomatically is set) or on play().
class Animation : public Component {
  public:
    explicit Animation(std::shared_ptr<AnimationClip> defaultClip = nullptr) : clip(std::move(defaultClip)) {}

    std::shared_ptr<AnimationClip> clip;
    bool playAutomatically = true;

    // False without a clip.
    bool play();
    void stop();
    bool isPlaying() const { return playing_; }
    // Seconds into the clip.
    double time() const { return time_; }

    void onEnable() override;
    void onDisable() override { playing_ = false; }
    void onUpdate() override;

  private:
    bool playing_ = false;
    double time_ = 0;
};

}  // namespace engine::runtime
