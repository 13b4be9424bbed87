#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine::ui {

// What a loader or an image shows: a wrapper of one engine texture (held as an opaque handle). A
// disposed wrapper, or one whose engine texture is gone, is not alive.
class Texture {
  public:
    Texture(std::string name, int width, int height, std::shared_ptr<void> native = nullptr)
        : name_(std::move(name)), width_(width), height_(height), native_(std::move(native)) {}

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::shared_ptr<void>& native() const { return native_; }
    void setNative(std::shared_ptr<void> native) { native_ = std::move(native); }

    bool alive() const { return !disposed_; }
    // Frees the engine texture (the hook, if set, runs once).
    void dispose() {
        if (disposed_) return;
        disposed_ = true;
        native_.reset();
        if (auto hook = std::move(onDispose_)) hook();
    }
    void setOnDispose(std::function<void()> hook) { onDispose_ = std::move(hook); }

  private:
    std::string name_;
    int width_;
    int height_;
    std::shared_ptr<void> native_;
    bool disposed_ = false;
    std::function<void()> onDispose_;
};

}  // namespace engine::ui
