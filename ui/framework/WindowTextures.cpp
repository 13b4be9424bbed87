/*
 * Puts external textures into loaders and images while tracking which cache path each widget uses.
 * Both load overloads ask record() whether a fetch is needed; it also gives back the path being
 * replaced, and loaded() then fetches the new one. release() handles one widget, releaseAll() the
 * whole list.
 */
#include "ui/framework/WindowTextures.h"

#include <algorithm>
#include <utility>

#include "content/resources/ResMgr.h"
#include "core/DebugTool.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Image.h"
#include "engine/ui/Loader.h"

namespace vell::ui {

namespace {

// A non-null pointer is not enough: a texture that is no longer alive counts as not shown, so load
// fetches the same path again.
bool showsLive(const std::shared_ptr<engine::ui::Texture>& texture) {
    return texture && texture->alive();
}

// The picture of url for a widget; none when the cache refuses it (the cache logs why), which is
// logged with the widget's window and path.
std::shared_ptr<engine::ui::Texture> loaded(const engine::ui::UiObject& widget, std::string_view url) {
    auto texture = content::ResMgr::textures().loadResource(url);
    // An empty url means no picture was asked for, so a null result is not reported then.
    if (!texture && !url.empty()) {
        const auto place = engine::ui::drawnPlace(widget);
        core::DebugTool::LogError(place.window + ": " + place.path +
                                  " shows no picture: " + std::string(url) + " was refused");
    }
    return texture;
}

}  // namespace

const WindowTextures::NTextureResInfo* WindowTextures::find(const engine::ui::UiObject* widget) const {
    SCRIPT_HOOK(WindowTextures, find, widget);
    auto it = std::find_if(NtextureList_.begin(), NtextureList_.end(),
                           [widget](const NTextureResInfo& r) { return r.widget == widget; });
    // Points into the vector, so the result is good only until a record is added or removed.
    return it == NtextureList_.end() ? nullptr : &*it;
}

// For a widget recorded with "a": asking for "a" while its texture is live returns false and
// changes nothing; asking for "b" stores "b", disposes "a" and returns true; asking for "a" with a
// dead texture disposes "a" and returns true, so that the reload does not count it twice.
bool WindowTextures::record(engine::ui::UiObject& widget, std::string_view url, bool live) {
    SCRIPT_HOOK(WindowTextures, record, widget, url, live);
    auto it = std::find_if(NtextureList_.begin(), NtextureList_.end(),
                           [&widget](const NTextureResInfo& r) { return r.widget == &widget; });
    if (it == NtextureList_.end()) {
        NtextureList_.push_back(
            {std::string(url), &widget, engine::runtime::Weak<engine::ui::UiObject>(&widget)});
        return true;
    }
    if (it->url == url && live) return false;
    const std::string old = std::exchange(it->url, std::string(url));
    content::ResMgr::textures().disposeNTexture(old);
    return true;
}

void WindowTextures::load(engine::ui::Loader& loader, std::string_view url) {
    SCRIPT_HOOK_FORM(WindowTextures, load, loader, url);
    if (!record(loader, url, showsLive(loader.texture()))) return;
    // Set even when loaded() gives null, so a refused path clears the old picture, whose reference
    // record() has already given back.
    loader.setTexture(loaded(loader, url));
}

void WindowTextures::load(engine::ui::Image& image, std::string_view url) {
    SCRIPT_HOOK_FORM(WindowTextures, load, image, url);
    if (!record(image, url, showsLive(image.texture()))) return;
    image.setTexture(loaded(image, url));
}

bool WindowTextures::release(engine::ui::Loader& loader) {
    SCRIPT_HOOK(WindowTextures, release, loader);
    auto it = std::find_if(NtextureList_.begin(), NtextureList_.end(),
                           [&loader](const NTextureResInfo& r) { return r.widget == &loader; });
    if (it == NtextureList_.end()) return false;
    // Copied because erase destroys the record that owns the string, and the path is still needed
    // for the dispose below.
    const std::string url = it->url;
    NtextureList_.erase(it);
    // The widget lets go of the texture before the cache reference is returned.
    loader.setTexture(nullptr);
    content::ResMgr::textures().disposeNTexture(url);
    return true;
}

void WindowTextures::releaseAll() {
    SCRIPT_HOOK(WindowTextures, releaseAll);
    // The list is emptied before the first dispose, and a second call, such as the one from the
    // destructor, finds nothing to give back. Widgets are not touched, since they may already be
    // gone.
    auto records = std::move(NtextureList_);
    NtextureList_.clear();
    for (const auto& r : records) content::ResMgr::textures().disposeNTexture(r.url);
}

}  // namespace vell::ui
