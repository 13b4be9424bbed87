/*
 * Advances the clock of each track and poses a skeleton from the keys found at that time. update
 * moves the times and runs completions; apply only reads them, so a frame calls update first. Bone
 * keys are interpolated, slot attachments switch in steps. Tracks are not blended: a later one
 * overwrites what an earlier one wrote to the same bone property or slot.
 */
#include "engine/skeleton/AnimationState.h"

#include <cmath>
#include <string>

#include "engine/runtime/Log.h"

namespace engine::skeleton {

namespace {

// Index of the last key at or before `t`; -1 before the first.
template <class Key>
int keyAt(const std::vector<Key>& keys, float t) {
    int found = -1;
    // Stops at the first later key, so keys must be sorted by time; of several at the same time
    // the last wins.
    for (std::size_t i = 0; i < keys.size() && keys[i].time <= t; ++i) found = static_cast<int>(i);
    return found;
}

float mix(float from, float to, float alpha) {
    return from + (to - from) * alpha;
}

float alphaBetween(float t0, float t1, float t) {
    return t1 > t0 ? (t - t0) / (t1 - t0) : 0;
}

// Holds the end values outside the keyed range. The list must not be empty, which apply checks
// first. With keys 10 at 0 s and 30 at 2 s, t = 0.5 gives alpha 0.25 and the value 15.
float valueAt(const std::vector<FloatKey>& keys, float t) {
    int i = keyAt(keys, t);
    if (i < 0) return keys.front().value;
    auto k = static_cast<std::size_t>(i);
    if (k + 1 >= keys.size()) return keys[k].value;
    return mix(keys[k].value, keys[k + 1].value, alphaBetween(keys[k].time, keys[k + 1].time, t));
}

void pairAt(const std::vector<PairKey>& keys, float t, float& x, float& y) {
    int i = keyAt(keys, t);
    if (i < 0) {
        x = keys.front().x;
        y = keys.front().y;
        return;
    }
    auto k = static_cast<std::size_t>(i);
    if (k + 1 >= keys.size()) {
        x = keys[k].x;
        y = keys[k].y;
        return;
    }
    float alpha = alphaBetween(keys[k].time, keys[k + 1].time, t);
    x = mix(keys[k].x, keys[k + 1].x, alpha);
    y = mix(keys[k].y, keys[k + 1].y, alpha);
}

}  // namespace

float TrackEntry::animationTime() const {
    const float duration = animation ? animation->duration : 0;
    if (duration <= 0) return 0;
    // With a duration of 2, a time of 5 gives 1 here but 2 for a single play.
    if (loop) return std::fmod(time, duration);
    return time < duration ? time : duration;
}

bool TrackEntry::finished() const {
    return !loop && animation && time >= animation->duration;
}

// Both checks precede any change, so a failed call leaves the track as it was. Success destroys
// the old entry without running its onComplete, and pointers to it dangle.
TrackEntry* AnimationState::setAnimation(int track, std::string_view name, bool loop) {
    if (track < 0) {
        runtime::Log::error("negative animation track", name);
        return nullptr;
    }
    const Animation* animation = data_->findAnimation(name);
    if (!animation) {
        runtime::Log::error("no animation \"" + std::string(name) + "\" in skeleton", data_->name);
        return nullptr;
    }
    // Tracks skipped by the growth stay null; update and apply pass over them.
    if (tracks_.size() <= static_cast<std::size_t>(track))
        tracks_.resize(static_cast<std::size_t>(track) + 1);
    auto entry = std::make_unique<TrackEntry>();
    entry->animation = animation;
    entry->loop = loop;
    tracks_[static_cast<std::size_t>(track)] = std::move(entry);
    return tracks_[static_cast<std::size_t>(track)].get();
}

TrackEntry* AnimationState::current(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<std::size_t>(track)].get();
}

void AnimationState::clearTrack(int track) {
    if (track >= 0 && static_cast<std::size_t>(track) < tracks_.size())
        tracks_[static_cast<std::size_t>(track)].reset();
}

void AnimationState::update(float dt) {
    // Holds copies, so a callback stays alive while it runs even if it replaces its own entry.
    std::vector<std::function<void()>> due;
    for (auto& entry : tracks_) {
        if (!entry) continue;
        const float before = entry->time;
        entry->time += dt * timeScale_ * entry->timeScale;
        const float duration = entry->animation->duration;
        bool complete = false;
        if (entry->loop) {
            // Compares whole loops: with a duration of 2, going from 1.9 to 4.1 moves the count
            // from 0 to 2 and completes once. A loop without length completes a single time.
            complete = duration > 0 ? std::floor(entry->time / duration) > std::floor(before / duration)
                                    : dt > 0 && !entry->completed_;
        } else if (!entry->completed_ && entry->time >= duration) {
            complete = true;
        }
        if (complete) {
            entry->completed_ = true;
            if (entry->onComplete) due.push_back(entry->onComplete);
        }
    }
    // Callbacks may replace tracks or end the owner of this state: nothing here is touched after.
    for (auto& callback : due) callback();
}

void AnimationState::apply(Skeleton& skeleton) const {
    auto& bones = skeleton.bones();
    const SkeletonData& data = skeleton.data();
    for (const auto& entry : tracks_) {
        if (!entry) continue;
        const float t = entry->animationTime();
        for (const BoneTimeline& timeline : entry->animation->bones) {
            const BoneData& setup = data.bones[static_cast<std::size_t>(timeline.bone)];
            Bone& bone = bones[static_cast<std::size_t>(timeline.bone)];
            // Keys are offsets from the setup pose, not the current one, so applying twice does
            // not accumulate: setup 30 and key 15 give 45 each time.
            if (!timeline.rotate.empty()) bone.rotation = setup.rotation + valueAt(timeline.rotate, t);
            if (!timeline.translate.empty()) {
                float x = 0, y = 0;
                pairAt(timeline.translate, t, x, y);
                bone.x = setup.x + x;
                bone.y = setup.y + y;
            }
            if (!timeline.scale.empty()) {
                float x = 1, y = 1;
                pairAt(timeline.scale, t, x, y);
                bone.scaleX = setup.scaleX * x;
                bone.scaleY = setup.scaleY * y;
            }
        }
        for (const SlotTimeline& timeline : entry->animation->slots) {
            int i = keyAt(timeline.attachment, t);
            // Before its first key the slot keeps its attachment; a key without a name empties it.
            if (i < 0) continue;
            const auto& name = timeline.attachment[static_cast<std::size_t>(i)].name;
            skeleton.slots()[static_cast<std::size_t>(timeline.slot)].attachment =
                name ? skeleton.getAttachment(timeline.slot, *name) : nullptr;
        }
    }
}

}  // namespace engine::skeleton
