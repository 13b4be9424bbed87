/*
 * Turns the external URL of a toolkit loader into a texture and reports the outcome through the
 * loader's success or failure callback. LoadExternal does this within the call: loadAsset finds
 * the picture and show delivers it. LoadExternalEx starts a routine on the core component instead,
 * which may wait for a built-in resource before it reaches the same show. loadTexture shares the
 * lookup of loadAsset but hands the wrapped texture to its caller. A UI has to exist before
 * install is called, since the loader class is set in that UI's factory.
 */
#include "ui/framework/VellGLoader.h"

#include <filesystem>
#include <string>

#include "content/resources/ResMgr.h"
#include "core/DebugTool.h"
#include "core/GameCore.h"
#include "engine/assets/Files.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Ui.h"

namespace vell::ui {

namespace {

// Why a loaded texture cannot be shown; none when it can.
const char* refusal(const std::shared_ptr<engine::assets::Texture>& texture) {
    // Null is tested first because released() is called through the pointer.
    if (!texture) return "no such picture";
    if (texture->released()) return "its picture was unloaded";
    return nullptr;
}

// The toolkit's texture of a loaded one; none when it is missing or its content was unloaded.
std::shared_ptr<engine::ui::Texture> uiTexture(std::string_view url,
                                               const std::shared_ptr<engine::assets::Texture>& texture) {
    if (refusal(texture)) return nullptr;
    return std::make_shared<engine::ui::Texture>(std::string(url), texture->width(), texture->height(),
                                                 texture);
}

}  // namespace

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
    return uiTexture(url, loadAsset(url));
}

std::shared_ptr<engine::assets::Texture> VellGLoader::loadAsset(std::string_view url) {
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
        // A null from here is passed on without a log in this method; show reports it to the
        // loader as "no such picture".
        texture = content::ResMgr::loadResource<engine::assets::Texture>(url);
    }
    return texture;
}

void VellGLoader::LoadExternal() {
    SCRIPT_HOOK(VellGLoader, LoadExternal);
    show(loadAsset(url()));
}

void VellGLoader::show(const std::shared_ptr<engine::assets::Texture>& texture) {
    // uiTexture returns null exactly when refusal has a reason, so the failure branch passes a
    // real text.
    if (auto shown = uiTexture(url(), texture))
        onExternalLoadSuccess(std::move(shown));
    else
        onExternalLoadFailed(refusal(texture));
}

void VellGLoader::LoadExternalEx() {
    SCRIPT_HOOK(VellGLoader, LoadExternalEx);
    auto* host = core::GameCore::It();
    if (!host) {
        core::DebugTool::LogError("VellGLoader: no core component to load " + url() + " on");
        onExternalLoadFailed("no core component to load it on");
        return;
    }
    host->startRoutine(loadExternalEx(url()), lifeToken());
}

// The URL is taken by value, so the routine keeps the one it was started for while url() may
// change during the wait.
engine::runtime::Routine VellGLoader::loadExternalEx(std::string url) {
    SCRIPT_HOOK_ROUTINE(VellGLoader, loadExternalEx, url);
    using content::ResMgr;
    std::shared_ptr<engine::assets::Texture> texture;
    // A refused path leaves the texture null and still runs on to show, so the loader gets a
    // failure rather than no answer.
    if (!engine::assets::isSafeResourcePath(url)) {
        core::DebugTool::LogError("refused resource path \"" + url + "\"");
    } else if (const std::string bundle = ResMgr::getHotFixPath(url, content::ResType::Resource);
               ResMgr::hasFile(bundle)) {
        texture = ResMgr::getBundle<engine::assets::Texture>(bundle, ResMgr::bundleAssetName(url));
    } else {
        struct Request {
            bool done = false;
            engine::assets::AssetPtr asset;
        };
        // The callback holds its own share of the request, so a completion that arrives after the
        // routine has ended still writes to live memory.
        auto request = std::make_shared<Request>();
        ResMgr::loadBuiltinAsync(url, [request](engine::assets::AssetPtr asset) {
            request->asset = std::move(asset);
            // Set for a null asset too, so a resource that is not found ends the wait.
            request->done = true;
        });
        co_await engine::runtime::waitUntil([r = request.get()] { return r->done; });
        if (request->asset) texture = request->asset->as<engine::assets::Texture>();
    }
    // A loader that was given another URL during the wait drops this result and reports neither
    // success nor failure for it.
    if (this->url() != url) co_return;
    show(texture);
}

}  // namespace vell::ui
