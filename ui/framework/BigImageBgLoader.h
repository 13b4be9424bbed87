#pragma once
// The background component of package "common": a large picture stored as four parts (the base URL
// + "_1" to "_4"), each shown by one loader through the counted texture cache.

#include <string>

#include "ui/bindings/common/commonBindings.h"

namespace vell::ui {

class BigImageBgLoader : public Bnd::common::UIBigImageLoader {
  public:
    // The base URL of the four parts.
    std::string url;

    // Shows the four parts of `url`; the URL already shown changes nothing.
    void loadImg(const std::string& url);
    // Gives back the references of the four parts (the URL stays held); nothing once the resource
    // manager is gone.
    void removeAllTexture();
    void dispose() override;

  private:
    // The four references are held (given back once only, however often removeAllTexture runs).
    bool holding_ = false;
};

}  // namespace vell::ui
