/*
 * Gathers the regions a skin draws into one new square atlas and builds a copy of the skin that
 * draws from it. Regions are collected without duplicates, sorted, placed by pack, copied pixel by
 * pixel, then turned into new regions that the copied attachments point to. The input skin and its
 * textures stay unchanged.
 */
#include "engine/skeleton/AtlasRepacker.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/runtime/Log.h"

namespace engine::skeleton {

namespace {

struct Source {
    const AtlasRegion* region = nullptr;
    int x = 0;  // place in the atlas
    int y = 0;
    std::shared_ptr<AtlasRegion> packed;
};

using SourceKey = std::tuple<const AtlasPage*, int, int, int, int>;

// Compares page address and rectangle, not the name, so attachments drawing the same rectangle
// share one packed region.
SourceKey keyOf(const AtlasRegion& r) {
    return {r.page.get(), r.x, r.y, r.width, r.height};
}

// Shelf packing of `order` into a size x size square; false when it does not fit.
bool pack(std::vector<Source*>& order, int size, int padding) {
    int x = 0, y = 0, shelf = 0;
    for (Source* s : order) {
        const int w = s->region->width, h = s->region->height;
        if (w > size || h > size) return false;
        // Opens a new shelf below the tallest piece of the current one. With size 64 and padding
        // 2, a 40 wide piece moves x to 42, and a 30 wide one would end at 72, so it wraps.
        if (x > 0 && x + w > size) {
            x = 0;
            y += shelf + padding;
            shelf = 0;
        }
        if (y + h > size) return false;
        // A failed attempt leaves places behind; the next attempt starts over and overwrites them.
        s->x = x;
        s->y = y;
        x += w + padding;
        shelf = std::max(shelf, h);
    }
    return true;
}

void copyPixels(const AtlasRegion& from, int toX, int toY, int size, std::vector<std::uint8_t>& atlas) {
    const Material* material = from.page ? from.page->material.get() : nullptr;
    const Texture* texture = material ? material->mainTexture.get() : nullptr;
    if (!texture) return;
    const auto& pixels = texture->rgba();
    const int tw = texture->width(), th = texture->height();
    if (pixels.size() < static_cast<std::size_t>(tw) * static_cast<std::size_t>(th) * 4) return;
    for (int row = 0; row < from.height; ++row) {
        const int sy = from.y + row;
        // Parts of the region outside the texture are skipped and stay transparent black in the
        // atlas.
        if (sy < 0 || sy >= th) continue;
        for (int col = 0; col < from.width; ++col) {
            const int sx = from.x + col;
            if (sx < 0 || sx >= tw) continue;
            auto src =
                (static_cast<std::size_t>(sy) * static_cast<std::size_t>(tw) + static_cast<std::size_t>(sx)) *
                4;
            auto dst = (static_cast<std::size_t>(toY + row) * static_cast<std::size_t>(size) +
                        static_cast<std::size_t>(toX + col)) *
                       4;
            std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(src), 4,
                        atlas.begin() + static_cast<std::ptrdiff_t>(dst));
        }
    }
}

}  // namespace

std::optional<RepackedSkin> repackSkin(const Skin& skin, std::string name, const Material* source,
                                       const RepackOptions& options) {
    std::map<SourceKey, Source> sources;
    for (const auto& [key, attachment] : skin.attachments())
        if (attachment.renders() && attachment.region)
            sources.try_emplace(keyOf(*attachment.region), Source{attachment.region.get(), 0, 0, nullptr});

    // Pointers into the map stay valid because its nodes do not move and nothing is inserted after
    // this.
    std::vector<Source*> order;
    for (auto& [key, s] : sources) order.push_back(&s);
    // Tallest first, so the first piece on a shelf sets its height and later ones fit under it.
    std::stable_sort(order.begin(), order.end(), [](const Source* a, const Source* b) {
        return a->region->height != b->region->height ? a->region->height > b->region->height
                                                      : a->region->width > b->region->width;
    });

    // Sizes double from 16, so a maxSize of 1000 tries 512 at most. A skin without regions gets a
    // 16 pixel atlas.
    int size = 16;
    while (size < options.maxSize && !pack(order, size, options.padding)) size *= 2;
    // The loop ends without trying a size equal to maxSize, so this call does that and leaves the
    // final places in order.
    if (size > options.maxSize || !pack(order, size, options.padding)) {
        runtime::Log::error("skin regions do not fit a " + std::to_string(options.maxSize) + " pixel atlas",
                            skin.name());
        return std::nullopt;
    }

    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 0);
    for (Source* s : order) copyPixels(*s->region, s->x, s->y, size, pixels);

    RepackedSkin out;
    out.atlas = std::make_shared<Texture>(name, size, size, std::move(pixels));
    out.material = std::make_shared<Material>();
    // Carries over the float properties; name and texture are replaced below.
    if (source) *out.material = *source;
    out.material->name = name;
    out.material->mainTexture = out.atlas;
    auto page = std::make_shared<AtlasPage>();
    page->name = name;
    page->width = size;
    page->height = size;
    page->material = out.material;
    out.page = page;

    for (Source* s : order) {
        s->packed = std::make_shared<AtlasRegion>(*s->region);
        s->packed->page = page;
        s->packed->x = s->x;
        s->packed->y = s->y;
    }
    out.skin = std::make_shared<Skin>(std::move(name));
    for (const auto& [key, attachment] : skin.attachments()) {
        Attachment copy = attachment;
        if (copy.renders() && copy.region) {
            // Looks up by the original region under the same condition that filled sources, so
            // at() finds an entry. Other attachments are copied as they are.
            copy.region = sources.at(keyOf(*attachment.region)).packed;
            copy.updateRegion();
        }
        out.skin->setAttachment(key.first, std::move(copy));
    }
    return out;
}

}  // namespace engine::skeleton
