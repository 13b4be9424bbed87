#pragma once

#include <string>
#include <utility>

namespace engine::audio {

// A loaded sound: a name and a length. Sources share clips; two sources hold "the same clip" when
// they hold the same object.
class AudioClip {
  public:
    AudioClip(std::string name, double lengthSeconds)
        : name_(std::move(name)), length_(lengthSeconds > 0 ? lengthSeconds : 0) {}

    const std::string& name() const { return name_; }
    // Seconds.
    double length() const { return length_; }

  private:
    std::string name_;
    double length_;
};

}  // namespace engine::audio
