/*
 * Computes texture coordinates from atlas regions and keeps a skin's attachments in a map ordered
 * by slot, then name.
 */
#include "engine/skeleton/Skin.h"

namespace engine::skeleton {

std::string_view textureNameOf(const AtlasPage& page) {
    std::string_view name = page.name;
    // "woman_body.png" gives "woman_body"; without a dot, find returns npos and the whole name
    // stays. The view points into the page's name and must not outlive it.
    return name.substr(0, name.find('.'));
}

void Attachment::updateRegion() {
    if (!region || !region->page || region->page->width <= 0 || region->page->height <= 0) {
        uvs = {};
        return;
    }
    // Pixels become fractions of the page, with v growing downwards: x 0, y 0, 64 by 128 on a 256
    // by 256 page gives u 0 to 0.25 and v 0 to 0.5.
    const float w = static_cast<float>(region->page->width);
    const float h = static_cast<float>(region->page->height);
    const float u0 = static_cast<float>(region->x) / w;
    const float u1 = static_cast<float>(region->x + region->width) / w;
    const float vTop = static_cast<float>(region->y) / h;
    const float vBottom = static_cast<float>(region->y + region->height) / h;
    uvs = {u0, vBottom, u0, vTop, u1, vTop, u1, vBottom};
}

void Skin::setAttachment(int slot, Attachment attachment) {
    // The key copies the name before the attachment is moved from.
    Key key{slot, attachment.name};
    attachments_.insert_or_assign(std::move(key), std::move(attachment));
}

const Attachment* Skin::attachment(int slot, std::string_view name) const {
    auto it = attachments_.find(std::pair<int, std::string_view>(slot, name));
    return it == attachments_.end() ? nullptr : &it->second;
}

Attachment* Skin::attachment(int slot, std::string_view name) {
    auto it = attachments_.find(std::pair<int, std::string_view>(slot, name));
    return it == attachments_.end() ? nullptr : &it->second;
}

void Skin::addSkin(const Skin& other) {
    if (&other == this) return;
    for (const auto& [key, attachment] : other.attachments_) attachments_.insert_or_assign(key, attachment);
}

}  // namespace engine::skeleton
