// The UI's wrapper of one engine texture, as handed out to image widgets. It is alive while it is
// not disposed and its texture still has its pixels.
#pragma once

#include <memory>

#include "engine/assets/Asset.h"

namespace vell::content {

class NTexture {
  public:
    explicit NTexture(std::shared_ptr<engine::assets::Texture> texture) : texture_(std::move(texture)) {}

    const std::shared_ptr<engine::assets::Texture>& nativeTexture() const { return texture_; }
    bool alive() const { return !disposed_ && texture_ && !texture_->released(); }
    // Frees the engine texture.
    void dispose() {
        if (disposed_) return;
        disposed_ = true;
        if (texture_) texture_->release();
    }

  private:
    std::shared_ptr<engine::assets::Texture> texture_;
    bool disposed_ = false;
};

}  // namespace vell::content
