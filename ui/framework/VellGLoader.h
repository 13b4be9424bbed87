#pragma once
// The game's UI loader, which the toolkit creates for every loader: an external URL names a picture
// file of the persistent data folder, read and decoded on every load, or else a texture found through
// the resource manager.

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Loader.h"

namespace vell::ui {

class VellGLoader : public engine::ui::Loader {
  public:
    // Makes this the class the current UI's toolkit creates for every loader.
    static void install();
    // The texture of an external URL (not cached); none when it cannot be found or decoded.
    static std::shared_ptr<engine::ui::Texture> loadTexture(std::string_view url);
    // Loads the external URL over frames, as a routine of the core component: the texture of the URL's
    // hot-fix bundle when there is one, else the built-in resource requested asynchronously. The result
    // reaches the loader only while it lives (the routine ends with it) and still shows that URL.
    void LoadExternalEx();

  protected:
    void LoadExternal() override;

  private:
    // The picture of an external URL; none (the reason logged) when it cannot be read or decoded.
    static std::shared_ptr<engine::assets::Texture> loadAsset(std::string_view url);
    // Shows the texture, or refuses it with the reason.
    void show(const std::shared_ptr<engine::assets::Texture>& texture);
    engine::runtime::Routine loadExternalEx(std::string url);
};

}  // namespace vell::ui
