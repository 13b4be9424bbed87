/*
 * Hands out wrappers of engine textures and counts their uses per path. A load first looks for a
 * living entry; otherwise it gets the picture from the resources, the thumbnail source or a file
 * on disk, and store enters it with a count of 1. Each successful load is to be matched by one
 * disposeNTexture, and the last of these ends in DestroyNTexture. An entry can die before its
 * count reaches 0, when its texture is released elsewhere, so lookups test for life before they
 * reuse it.
 */
#include "content/resources/TextureCache.h"

#include <filesystem>

#include "content/resources/ResMgr.h"
#include "core/DebugTool.h"
#include "engine/assets/Files.h"
#include "engine/script/MethodHooks.h"

namespace vell::content {

using engine::assets::Texture;
using vell::core::DebugTool;

namespace {

bool underPersistentFolder(std::string_view filePath) {
    return engine::assets::isInsideFolder(filePath, ResMgr::store().persistentFolder());
}

// A plain text search that only chooses the file route; loadResource still asks
// underPersistentFolder before it reads from the disk.
bool mentionsPersistentFolder(std::string_view filePath) {
    return filePath.find(ResMgr::store().persistentFolder().string()) != std::string_view::npos;
}

}  // namespace

TextureCache::TextureCache() : life_(std::make_shared<char>()) {}

TextureCache::~TextureCache() = default;

// May return an entry whose texture is already gone, as it does not test for life. The pointer
// holds only until that entry is erased.
const TextureCache::NTextureResInfo* TextureCache::entry(std::string_view filePath) const {
    SCRIPT_HOOK(TextureCache, entry, filePath);
    auto it = NtextureDict_.find(filePath);
    return it == NtextureDict_.end() ? nullptr : &it->second;
}

int TextureCache::releaseUnused() {
    SCRIPT_HOOK(TextureCache, releaseUnused);
    // The count plays no part here: a dead entry goes even if some uses were never given back.
    return static_cast<int>(std::erase_if(NtextureDict_, [](const auto& e) { return !alive(e.second); }));
}

TextureCache::NTextureResInfo* TextureCache::aliveEntry(std::string_view filePath) {
    SCRIPT_HOOK(TextureCache, aliveEntry, filePath);
    auto it = NtextureDict_.find(filePath);
    if (it == NtextureDict_.end()) return nullptr;
    if (alive(it->second)) return &it->second;
    // The old count goes with the dead entry, so the load that follows starts again at 1.
    NtextureDict_.erase(it);
    return nullptr;
}

bool TextureCache::isThumbnail(std::string_view filePath) const {
    SCRIPT_HOOK(TextureCache, isThumbnail, filePath);
    return thumbnail_.path && !filePath.empty() && thumbnail_.path() == filePath;
}

std::shared_ptr<NTexture> TextureCache::store(std::string_view filePath, std::shared_ptr<Texture> texture,
                                              bool outRes) {
    SCRIPT_HOOK(TextureCache, store, filePath, texture, outRes);
    if (!texture) return nullptr;
    // An entry made from a released texture would be dead from the start.
    if (texture->released()) {
        DebugTool::LogError("loadResource: refused " + std::string(filePath) + ": its picture was unloaded");
        return nullptr;
    }
    auto wrapper =
        std::make_shared<NTexture>(std::string(filePath), texture->width(), texture->height(), texture);
    // Disposing the wrapper gives back the cache's hold of the engine texture.
    wrapper->setOnDispose([native = std::weak_ptr<Texture>(texture)] {
        // The weak pointer keeps the wrapper's handler from holding the engine texture in memory.
        if (auto t = native.lock()) t->letGo();
    });
    // The count of 1 is the reference of the caller that asked for this load. An entry already
    // under the path is replaced, count included.
    NtextureDict_.insert_or_assign(std::string(filePath), NTextureResInfo{std::string(filePath), wrapper, 1,
                                                                          outRes, std::move(texture)});
    return wrapper;
}

std::shared_ptr<NTexture> TextureCache::loadResource(std::string_view filePath) {
    SCRIPT_HOOK(TextureCache, loadResource, filePath);
    if (auto* hit = aliveEntry(filePath)) {
        ++hit->count;
        return hit->texture;
    }
    if (!mentionsPersistentFolder(filePath)) {
        auto texture = ResMgr::loadResource<Texture>(filePath);
        if (!texture) {
            DebugTool::LogError("loadResource: no built-in picture " + std::string(filePath));
            return nullptr;
        }
        return store(filePath, std::move(texture), false);
    }
    // Tested before the disk is touched, so the thumbnail comes from memory even if its file does
    // not exist.
    if (isThumbnail(filePath))
        return store(filePath, thumbnail_.texture ? thumbnail_.texture() : nullptr, true);
    if (!underPersistentFolder(filePath)) {
        DebugTool::LogError("loadResource: refused a path outside the persistent folder: " +
                            std::string(filePath));
        return nullptr;
    }
    auto bytes = engine::assets::readFile(std::filesystem::path(filePath));
    if (!bytes) {
        DebugTool::LogError("loadResource: no picture file " + std::string(filePath));
        return nullptr;
    }
    auto texture = Texture::decode(std::string(filePath), *bytes);
    if (!texture) {
        DebugTool::LogError("loadResource: not an image: " + std::string(filePath));
        return nullptr;
    }
    return store(filePath, std::move(texture), true);
}

void TextureCache::loadResourceAsync(std::string_view filePath, LoadResourceAsyncCallBackNTexture callback) {
    SCRIPT_HOOK(TextureCache, loadResourceAsync, filePath, callback);
    if (auto* hit = aliveEntry(filePath)) {
        ++hit->count;
        if (callback) callback(hit->texture);
        return;
    }
    if (mentionsPersistentFolder(filePath)) {
        auto texture = loadResource(filePath);
        if (callback) callback(std::move(texture));
        return;
    }
    // A hot-fix file is loaded on the spot, so the callback runs before this method returns; only
    // built-in resources take the slow way below.
    if (ResMgr::hasHoxFile(filePath, ResType::Resource)) {
        auto texture = store(filePath, ResMgr::loadResource<Texture>(filePath), false);
        if (callback) callback(std::move(texture));
        return;
    }
    // The load may end after the cache is destroyed. The weak pointer expires with life_, and the
    // completion then returns without using `this` or calling back.
    std::weak_ptr<char> life = life_;
    // The caller's text may be gone when the load ends, so the completion keeps its own copy.
    std::string key(filePath);
    loadResourceAsync_Enumerator(
        filePath, [this, life, key, callback = std::move(callback)](std::shared_ptr<Texture> texture) {
            if (life.expired()) return;
            // Another request may have filled the cache meanwhile.
            std::shared_ptr<NTexture> wrapper;
            // With two requests under way for one path, the first to end stores the entry with
            // count 1; the second finds it, raises the count to 2 and passes on the same wrapper.
            if (auto* hit = aliveEntry(key)) {
                ++hit->count;
                wrapper = hit->texture;
                if (texture) texture->letGo();  // the entry keeps the cache's one hold
            } else {
                wrapper = store(key, std::move(texture), false);
            }
            if (callback) callback(std::move(wrapper));
        });
}

void TextureCache::loadResourceAsync_Enumerator(std::string_view filePath,
                                                LoadResourceAsyncCallBackTexture2D callback) {
    SCRIPT_HOOK(TextureCache, loadResourceAsync_Enumerator, filePath, callback);
    ResMgr::loadBuiltinAsync(filePath, [path = std::string(filePath),
                                        callback = std::move(callback)](engine::assets::AssetPtr asset) {
        if (!asset) {
            DebugTool::LogError("loadResourceAsync: no built-in picture " + path);
            return;
        }
        auto texture = asset->as<Texture>();
        if (!texture) DebugTool::LogError("loadResourceAsync: not an image: " + path);
        // An asset of another class arrives here as none, and store turns that into a none wrapper
        // for the caller of loadResourceAsync.
        if (callback) callback(std::move(texture));
    });
}

void TextureCache::disposeNTexture(std::string_view filePath) {
    SCRIPT_HOOK(TextureCache, disposeNTexture, filePath);
    if (filePath.empty()) return;
    auto it = NtextureDict_.find(filePath);
    if (it == NtextureDict_.end()) return;
    // With two users, the first call takes the count from 2 to 1 and the texture stays; the second
    // reaches 0 and frees it.
    if (--it->second.count < 1) DestroyNTexture(filePath);
}

void TextureCache::DestroyNTexture(std::string_view filePath) {
    SCRIPT_HOOK(TextureCache, DestroyNTexture, filePath);
    auto it = NtextureDict_.find(filePath);
    if (it == NtextureDict_.end()) return;
    NTextureResInfo& info = it->second;
    if (alive(info)) {
        if (!info.outRes) {
            info.native->letGo();  // the cache's hold of a resource; other holders keep theirs
        } else {
            // Compared by engine texture and not by path, so the role's current picture survives
            // while its entry is still dropped.
            const bool thumb = thumbnail_.texture && info.native == thumbnail_.texture();
            // Disposing runs the handler set in store, which gives back the cache's hold, so letGo
            // is not called here as well.
            if (!thumb) info.texture->dispose();
        }
    }
    // Comes last because `info` refers into this entry.
    NtextureDict_.erase(it);
}

}  // namespace vell::content
