// The reference-counted texture cache: one texture per resource or file path, however many widgets
// show it; freed when the last reference is given back.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/ui/Texture.h"

namespace vell::content {

// The UI's wrapper of one engine texture, handed out to image widgets.
using NTexture = engine::ui::Texture;

class TextureCache {
  public:
    struct NTextureResInfo {
        std::string key;
        std::shared_ptr<NTexture> texture;
        int count = 0;
        bool outRes = false;  // decoded from a file of the persistent folder (or the main role's thumbnail)
        std::shared_ptr<engine::assets::Texture> native;  // the engine texture the wrapper shows
    };
    using LoadResourceAsyncCallBackNTexture = std::function<void(std::shared_ptr<NTexture>)>;
    using LoadResourceAsyncCallBackTexture2D = std::function<void(std::shared_ptr<engine::assets::Texture>)>;
    // The main role's thumbnail: its file path and its in-memory texture.
    struct Thumbnail {
        std::function<std::string()> path;
        std::function<std::shared_ptr<engine::assets::Texture>()> texture;
    };

    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    void setThumbnail(Thumbnail thumbnail) { thumbnail_ = std::move(thumbnail); }

    // One more reference to the texture of `filePath`: a resource (hot-fix bundle first, else
    // built-in) or, under the persistent folder, an image file decoded now. None when missing.
    std::shared_ptr<NTexture> loadResource(std::string_view filePath);
    // The same, possibly in a later frame (built-in resources load over frames); `callback` is not
    // called when the resource is missing (logged).
    void loadResourceAsync(std::string_view filePath, LoadResourceAsyncCallBackNTexture callback);
    // Loads a built-in texture over frames; `callback` runs with it (none, logged, when the asset is of
    // another class), never when it is missing (logged).
    void loadResourceAsync_Enumerator(std::string_view filePath, LoadResourceAsyncCallBackTexture2D callback);
    // One reference less; at 0 the texture is freed. Unknown paths change nothing.
    void disposeNTexture(std::string_view filePath);
    // Frees the texture of `filePath` now, whatever its count (never the main role's thumbnail).
    void DestroyNTexture(std::string_view filePath);

    const NTextureResInfo* entry(std::string_view filePath) const;
    // Drops the entries whose texture is gone (freed with its bundle or by its wrapper); the number
    // dropped.
    int releaseUnused();

  private:
    // The entry, its wrapper and the wrapper's engine texture all exist.
    static bool alive(const NTextureResInfo& info) {
        return info.texture && info.texture->alive() && info.native && !info.native->released();
    }
    // The alive entry of `filePath`, else none (a dead one is dropped).
    NTextureResInfo* aliveEntry(std::string_view filePath);
    std::shared_ptr<NTexture> store(std::string_view filePath,
                                    std::shared_ptr<engine::assets::Texture> texture, bool outRes);
    bool isThumbnail(std::string_view filePath) const;

    std::map<std::string, NTextureResInfo, std::less<>> NtextureDict_;
    Thumbnail thumbnail_;
    std::shared_ptr<char> life_;  // asynchronous completions check it before touching the cache
};

}  // namespace vell::content
