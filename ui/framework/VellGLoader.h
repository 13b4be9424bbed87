#pragma once
// The game's UI loader, which the toolkit creates for every loader: an external URL names a picture
// file of the persistent data folder, read and decoded on every load, or else a texture found through
// the resource manager.

#include <memory>
#include <string_view>

#include "engine/ui/Loader.h"

namespace vell::ui {

class VellGLoader : public engine::ui::Loader {
  public:
    // Makes this the class the current UI's toolkit creates for every loader.
    static void install();
    // The texture of an external URL (not cached); none when it cannot be found or decoded.
    static std::shared_ptr<engine::ui::Texture> loadTexture(std::string_view url);

  protected:
    void loadExternal() override;
};

}  // namespace vell::ui
