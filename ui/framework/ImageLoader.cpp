/*
 * Swaps the one cached texture that the image component shows; loadImg releases the old reference
 * before it takes the new one, and dispose releases the last before the base class is torn down.
 */
#include "ui/framework/ImageLoader.h"

#include "content/resources/ResMgr.h"
#include "engine/script/MethodHooks.h"

namespace vell::ui {

void ImageLoader::loadImg(const std::string& newUrl) {
    SCRIPT_HOOK(ImageLoader, loadImg, newUrl);
    if (url == newUrl) return;
    if (url) removeAllTexture();
    url = newUrl;
    auto texture = content::ResMgr::textures().loadResource(newUrl);
    if (loader_img) loader_img->setTexture(std::move(texture));
}

void ImageLoader::removeAllTexture() {
    SCRIPT_HOOK(ImageLoader, removeAllTexture);
    if (!url || !content::ResMgr::getInstance()) return;
    content::ResMgr::textures().disposeNTexture(*url);
    // Cleared only after disposeNTexture has used it; a second call then returns early.
    url.reset();
}

void ImageLoader::dispose() {
    SCRIPT_HOOK(ImageLoader, dispose);
    removeAllTexture();
    Bnd::common::UIImageLoader::dispose();
}

}  // namespace vell::ui
