/*
 * Loads a background picture as four textures and keeps their cache references balanced: loadImg
 * takes all four, removeAllTexture returns them, and holding_ records which of the two ran last.
 */
#include "ui/framework/BigImageBgLoader.h"

#include <array>

#include "content/resources/ResMgr.h"
#include "engine/script/MethodHooks.h"

namespace vell::ui {

namespace {
constexpr std::array<const char*, 4> kParts = {"_1", "_2", "_3", "_4"};
}

void BigImageBgLoader::loadImg(const std::string& newUrl) {
    SCRIPT_HOOK(BigImageBgLoader, loadImg, newUrl);
    // After removeAllTexture the URL is unchanged but holding_ is false, so the same URL loads
    // again.
    if (url == newUrl && holding_) return;
    if (!url.empty()) removeAllTexture();
    url = newUrl;
    holding_ = true;
    const std::array<engine::ui::Loader*, 4> loaders = {
        mc_img ? mc_img->img01 : nullptr, mc_img ? mc_img->img02 : nullptr, mc_img ? mc_img->img03 : nullptr,
        mc_img ? mc_img->img04 : nullptr};
    for (std::size_t i = 0; i < kParts.size(); ++i) {
        // A part is loaded even without a loader to show it, because removeAllTexture disposes all
        // four.
        auto texture = content::ResMgr::textures().loadResource(url + kParts[i]);
        if (loaders[i]) loaders[i]->setTexture(std::move(texture));
    }
}

void BigImageBgLoader::removeAllTexture() {
    SCRIPT_HOOK(BigImageBgLoader, removeAllTexture);
    if (!holding_ || !content::ResMgr::getInstance()) return;
    holding_ = false;
    for (const char* part : kParts) content::ResMgr::textures().disposeNTexture(url + part);
}

void BigImageBgLoader::dispose() {
    SCRIPT_HOOK(BigImageBgLoader, dispose);
    removeAllTexture();
    Bnd::common::UIBigImageLoader::dispose();
}

}  // namespace vell::ui
