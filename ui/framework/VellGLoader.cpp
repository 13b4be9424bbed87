#include "ui/framework/VellGLoader.h"

#include <filesystem>
#include <string>

#include "content/resources/ResMgr.h"
#include "core/DebugTool.h"
#include "engine/assets/Files.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Ui.h"

namespace vell::ui {

void VellGLoader::install() {
    SCRIPT_HOOK_STATIC(VellGLoader, install);
    auto* ui = engine::ui::Ui::current();
    if (!ui) {
        core::DebugTool::LogError("VellGLoader: no UI to install the loader class in");
        return;
    }
    ui->factory().setLoaderClass([] { return std::make_unique<VellGLoader>(); });
}

std::shared_ptr<engine::ui::Texture> VellGLoader::loadTexture(std::string_view url) {
    SCRIPT_HOOK_STATIC(VellGLoader, loadTexture, url);
    std::shared_ptr<engine::assets::Texture> texture;
    const std::filesystem::path file(url);
    // A file only when its normalised path lies inside the persistent folder.
    if (engine::assets::isInsideFolder(file, content::ResMgr::store().persistentFolder())) {
        auto bytes = engine::assets::readFile(file);
        if (!bytes) {
            core::DebugTool::LogError("VellGLoader: cannot read " + std::string(url));
            return nullptr;
        }
        texture = engine::assets::Texture::decode(std::string(url), *bytes);
        if (!texture) {
            core::DebugTool::LogError("VellGLoader: not an image: " + std::string(url));
            return nullptr;
        }
    } else {
        texture = content::ResMgr::loadResource<engine::assets::Texture>(url);
        if (!texture || texture->released()) return nullptr;
    }
    return std::make_shared<engine::ui::Texture>(std::string(url), texture->width(), texture->height(),
                                                 texture);
}

void VellGLoader::loadExternal() {
    SCRIPT_HOOK(VellGLoader, loadExternal);
    if (auto texture = loadTexture(url()))
        onExternalLoadSuccess(std::move(texture));
    else
        onExternalLoadFailed();
}

}  // namespace vell::ui
