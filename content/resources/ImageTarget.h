// What image loading needs of a loader widget: its address and the texture it shows.
#pragma once

#include <memory>
#include <string>

#include "content/resources/NTexture.h"

namespace vell::content {

class ImageTarget {
  public:
    virtual ~ImageTarget() = default;
    // Shows a UI-package item ("ui://...").
    virtual void setUrl(std::string url) = 0;
    virtual const std::shared_ptr<NTexture>& texture() const = 0;
    virtual void setTexture(std::shared_ptr<NTexture> texture) = 0;
};

}  // namespace vell::content
