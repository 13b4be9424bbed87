// Plays animations of skeleton data on numbered tracks, applied in track order, each once or looped,
// with a completion callback and a time scale.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/skeleton/Skeleton.h"

namespace engine::skeleton {

struct TrackEntry {
    const Animation* animation = nullptr;
    bool loop = false;
    float time = 0;       // seconds played on the track (time-scaled)
    float timeScale = 1;  // of this entry, on top of the state's
    // Runs when a single play reaches its end (once) and at the end of each loop (once per update
    // that crosses one or more loop ends).
    std::function<void()> onComplete;

    // The animation time applied: the track time, wrapped when looped, held at the end otherwise.
    float animationTime() const;
    bool finished() const;  // a single play that has reached its end

  private:
    friend class AnimationState;
    bool completed_ = false;
};

class AnimationState {
  public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

    // Replaces what track `track` plays; none (and a logged error) when the animation is unknown.
    // The entry lives until the track is cleared or replaced.
    TrackEntry* setAnimation(int track, std::string_view name, bool loop);
    TrackEntry* current(int track) const;
    void clearTrack(int track);
    void clearTracks() { tracks_.clear(); }

    void setTimeScale(float scale) { timeScale_ = scale; }
    float timeScale() const { return timeScale_; }

    // Advances every track by `dt` seconds times the scales, then runs the completions due.
    void update(float dt);
    // Poses the skeleton at the tracks' current times.
    void apply(Skeleton& skeleton) const;

  private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::unique_ptr<TrackEntry>> tracks_;
    float timeScale_ = 1;
};

}  // namespace engine::skeleton
