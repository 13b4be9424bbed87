/*
 * Builds clips from JSON and moves a component's playback time on by each frame's delta until the
 * clip ends, where it wraps or stops.
 */
#include "engine/runtime/Animation.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"

namespace engine::runtime {

std::shared_ptr<AnimationClip> AnimationClip::parse(std::string name, std::string_view json) {
    // With exceptions off, malformed text gives a discarded value, which fails the is_object check
    // below.
    const auto desc = nlohmann::json::parse(json, nullptr, false);
    if (!desc.is_object() || !desc.contains("length") || !desc["length"].is_number()) {
        Log::error("an animation clip file is a JSON object with a length", name);
        return nullptr;
    }
    const bool loop = desc.value("loop", false);
    return std::make_shared<AnimationClip>(std::move(name), desc["length"].get<double>(), loop);
}

bool Animation::play() {
    if (!clip) return false;
    time_ = 0;
    playing_ = true;
    return true;
}

void Animation::stop() {
    playing_ = false;
    time_ = 0;
}

void Animation::onEnable() {
    if (playAutomatically) play();
}

void Animation::onUpdate() {
    if (!playing_) return;
    if (!clip) {
        stop();
        return;
    }
    time_ += engine().time().deltaTime();
    if (time_ < clip->length()) return;
    // Wrapping keeps the overshoot: at length 1.5, a time of 1.6 becomes 0.1. A zero length, as
    // after release(), stops instead, since fmod by 0 is NaN.
    if (clip->loop() && clip->length() > 0)
        time_ = std::fmod(time_, clip->length());
    else
        stop();
}

}  // namespace engine::runtime
