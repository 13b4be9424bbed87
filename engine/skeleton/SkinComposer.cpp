/*
 * Turns a list of entry strings into one repacked outfit and shares it among its holders. Entries
 * are first split into skins and effects; the skins are then merged into a temporary skin whose
 * regions point at copied pages with the chosen textures, and that skin goes to the repacker. The
 * cache holds weak pointers only, so an outfit's lifetime rests with its holders.
 */
#include "engine/skeleton/SkinComposer.h"

#include <algorithm>

#include "engine/runtime/Log.h"

namespace engine::skeleton {

SkinEntries splitSkinEntries(const std::vector<std::string>& entries) {
    SkinEntries out;
    for (const std::string& entry : entries) {
        const auto hash = entry.find('#');
        // Tested on the whole entry before the split, so "body#effect1" is an effect named
        // "effect1", not a skin. An effect entry without '#' adds an empty name.
        if (entry.find("effect") != std::string::npos) {
            out.effects.push_back(hash == std::string::npos ? std::string() : entry.substr(hash + 1));
            continue;
        }
        // Only the first '#' splits: "a#b#c" is skin "a" with texture "b#c".
        if (hash == std::string::npos)
            out.skins.push_back({entry, {}});
        else
            out.skins.push_back({entry.substr(0, hash), entry.substr(hash + 1)});
    }
    return out;
}

std::optional<ComposedSkin> composeSkin(const SkeletonData& data, const std::vector<SkinEntry>& entries,
                                        const PartTextures& textures, const Material* source,
                                        const RepackOptions& options) {
    Skin custom("custom");
    for (const SkinEntry& entry : entries) {
        const Skin* skin = data.findSkin(entry.skin);
        if (!skin) {
            runtime::Log::warning("no skin " + entry.skin + " in skeleton", data.name);
            continue;
        }
        std::string textureName = entry.texture;
        std::shared_ptr<Texture> texture;
        bool loaded = false;
        // One page copy per original page, drawn from the entry's texture.
        std::map<const AtlasPage*, std::shared_ptr<AtlasPage>> pages;
        for (const auto& [key, attachment] : skin->attachments()) {
            Attachment copy = attachment;
            if (copy.renders() && copy.region && copy.region->page) {
                const AtlasPage& original = *copy.region->page;
                // The first rendering attachment that has a page settles the name for the rest of
                // this entry.
                if (textureName.empty()) textureName = std::string(textureNameOf(original));
                // The flag records the attempt, not its success, so a missing texture is asked for
                // and logged once per entry.
                if (!loaded) {
                    texture = textures ? textures(textureName) : nullptr;
                    if (!texture) runtime::Log::warning("no part texture " + textureName, entry.skin);
                    loaded = true;
                }
                // A new key yields a null pointer, which is then filled; later regions of the same
                // original page share that copy.
                auto& page = pages[&original];
                if (!page) {
                    page = std::make_shared<AtlasPage>(original);
                    page->material = std::make_shared<Material>();
                    if (source) *page->material = *source;
                    page->material->name = textureName;
                    page->material->mainTexture = texture;
                }
                // The skeleton data is shared and const, so the region is copied too before it is
                // pointed at the new page.
                auto region = std::make_shared<AtlasRegion>(*copy.region);
                region->page = page;
                copy.region = std::move(region);
                copy.updateRegion();
            }
            custom.setAttachment(key.first, std::move(copy));
        }
    }
    auto repacked = repackSkin(custom, "repacked skin", source, options);
    if (!repacked) return std::nullopt;
    ComposedSkin out;
    // Lists skipped skins as well, since it records the request and not what was found.
    for (const SkinEntry& entry : entries)
        out.entries.push_back(entry.texture.empty() ? entry.skin : entry.skin + "#" + entry.texture);
    out.skin = std::move(repacked->skin);
    out.atlas = std::move(repacked->atlas);
    out.material = std::move(repacked->material);
    return out;
}

std::vector<std::string> SkinCache::keyOf(std::vector<std::string> entries) {
    // Sorting the copy makes {"b", "a"} and {"a", "b"} one key. Duplicates stay, so {"a", "a"}
    // differs from {"a"}.
    std::sort(entries.begin(), entries.end());
    return entries;
}

std::shared_ptr<const ComposedSkin> SkinCache::get(const std::vector<std::string>& entries,
                                                   const Compose& compose) {
    auto key = keyOf(entries);
    // Adds an empty weak pointer for a new key; lock() fails on that just as on an outfit whose
    // last holder has gone, so both cases compose.
    auto& slot = outfits_[key];
    if (auto shared = slot.lock()) return shared;
    std::optional<ComposedSkin> made = compose ? compose() : std::nullopt;
    if (!made) {
        // Removes the empty entry made above, so a failed outfit leaves nothing behind.
        outfits_.erase(key);
        return nullptr;
    }
    auto shared = std::make_shared<const ComposedSkin>(std::move(*made));
    // compose() may have added outfits: look the slot up again.
    outfits_[key] = shared;
    return shared;
}

long SkinCache::useCount(const std::vector<std::string>& entries) const {
    auto it = outfits_.find(keyOf(entries));
    return it == outfits_.end() ? 0 : it->second.use_count();
}

std::size_t SkinCache::size() const {
    // Expired entries stay in the map until they are counted here or composed again, which is why
    // a const method changes it.
    std::erase_if(outfits_, [](const auto& kv) { return kv.second.expired(); });
    return outfits_.size();
}

}  // namespace engine::skeleton
