#pragma once
// The image component of package "common": shows one texture of the counted texture cache in its
// loader and holds one reference to it, given back when the URL changes and on dispose.

#include <optional>
#include <string>

#include "ui/bindings/common/commonBindings.h"

namespace vell::ui {

class ImageLoader : public Bnd::common::UIImageLoader {
  public:
    // The URL whose texture is held, or none.
    std::optional<std::string> url;

    // Shows the texture of `url`; the URL already held changes nothing.
    void loadImg(const std::string& url);
    // Gives the held reference back and forgets the URL (nothing once the resource manager is gone).
    void removeAllTexture();
    void dispose() override;
};

}  // namespace vell::ui
