/*
 * Reads a skeleton from JSON text and resolves every name in it to an index or a shared pointer.
 * The sections are read in the order pages, bones, slots, skins, animations, because each looks up
 * names in lists filled earlier. The helpers throw at the first problem, and parseSkeletonJson
 * turns that into an error text, so a caller gets either complete data or none. Code that uses the
 * result relies on the indexes checked here.
 */
#include "engine/skeleton/SkeletonJson.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/runtime/JsonText.h"

namespace engine::skeleton {

namespace {

using nlohmann::json;

// Marks content that is valid JSON but not a usable skeleton, and also carries the parser's own
// message. It is caught in parseSkeletonJson and does not leave this code.
struct BadData : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A missing key and an explicit null both give the fallback, which is how an omitted scale becomes
// 1. A value of another type throws instead of being converted.
float num(const json& j, const char* key, float fallback = 0) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    if (!it->is_number()) throw BadData(std::string("\"") + key + "\" is not a number");
    return it->get<float>();
}

// Pixel sizes and places: whole numbers in a range no sum of two can overflow.
int whole(const json& j, const char* key) {
    // The limit is 1048576, so x + width is at most 2097152 and fits an int. The check has to come
    // before the cast, since converting a float outside int's range is undefined. A fraction is
    // cut toward zero: 12.7 becomes 12.
    constexpr float limit = 1 << 20;
    float value = num(j, key);
    if (!(value >= -limit && value <= limit)) throw BadData(std::string("\"") + key + "\" is out of range");
    return static_cast<int>(value);
}

std::string text(const json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return {};
    if (!it->is_string()) throw BadData(std::string("\"") + key + "\" is not a text");
    return it->get<std::string>();
}

// Returns a reference so that callers loop over the array without copying it. The empty list is
// static because that reference must outlive the call.
const json& list(const json& j, const char* key) {
    static const json empty = json::array();
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return empty;
    if (!it->is_array()) throw BadData(std::string("\"") + key + "\" is not a list");
    return *it;
}

// An empty text counts as missing. This also rejects a list element that is not an object, since
// find sees no keys in it.
std::string required(const json& j, const char* key, const char* what) {
    std::string value = text(j, key);
    if (value.empty()) throw BadData(std::string(what) + " without \"" + key + "\"");
    return value;
}

// Checks the shape of the whole key, so it must run before keyNum, which indexes without a size
// check. With values 2 the key needs at least three elements; further ones are ignored.
float keyTime(const json& key, std::size_t values) {
    if (!key.is_array() || key.size() < values + 1 || !key[0].is_number())
        throw BadData("a key is not [time, value...]");
    return key[0].get<float>();
}

float keyNum(const json& key, std::size_t i) {
    if (!key[i].is_number()) throw BadData("a key value is not a number");
    return key[i].get<float>();
}

// Equal times are allowed; only a step back is refused. As the keys are sorted, the final one is
// the latest, and last gathers the maximum over several timelines: ends at 0.5 and 1.2 leave 1.2.
template <class Key>
void checkOrder(const std::vector<Key>& keys, float& last) {
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (keys[i].time < keys[i - 1].time) throw BadData("keys out of time order");
    if (!keys.empty()) last = std::max(last, keys.back().time);
}

void readPages(const json& root, SkeletonData& data, SkeletonParse& out) {
    for (const json& p : list(root, "pages")) {
        auto page = std::make_shared<AtlasPage>();
        page->name = required(p, "name", "a page");
        page->width = whole(p, "width");
        page->height = whole(p, "height");
        if (page->width <= 0 || page->height <= 0) throw BadData("page " + page->name + " has no size");
        // Added even when empty, so that entry i always belongs to page i.
        out.pageTextures.push_back(text(p, "texture"));
        for (const json& r : list(p, "regions")) {
            auto region = std::make_shared<AtlasRegion>();
            region->name = required(r, "name", "a region");
            region->page = page;
            region->x = whole(r, "x");
            region->y = whole(r, "y");
            region->width = whole(r, "width");
            region->height = whole(r, "height");
            // A region may end exactly at the page's edge: on a page 256 wide, x 200 with width 56
            // fits and width 57 does not. A size of zero is accepted.
            if (region->x < 0 || region->y < 0 || region->width < 0 || region->height < 0 ||
                region->x + region->width > page->width || region->y + region->height > page->height)
                throw BadData("region " + region->name + " lies outside its page");
            // Region names are not required to be unique; findRegion gives the first one read.
            data.regions.push_back(std::move(region));
        }
        data.pages.push_back(std::move(page));
    }
}

void readBones(const json& root, SkeletonData& data) {
    for (const json& b : list(root, "bones")) {
        BoneData bone;
        bone.name = required(b, "name", "a bone");
        if (data.findBone(bone.name) >= 0) throw BadData("bone " + bone.name + " twice");
        std::string parent = text(b, "parent");
        // Only bones already read can be found, so a parent's index is smaller than its child's.
        // That rules out cycles and lets the world transforms be computed in one pass. Without a
        // parent the index stays -1, and more than one bone may be such a root.
        if (!parent.empty()) {
            bone.parent = data.findBone(parent);
            if (bone.parent < 0) throw BadData("bone " + bone.name + " before its parent " + parent);
        }
        bone.x = num(b, "x");
        bone.y = num(b, "y");
        bone.rotation = num(b, "rotation");
        bone.scaleX = num(b, "scaleX", 1);
        bone.scaleY = num(b, "scaleY", 1);
        data.bones.push_back(std::move(bone));
    }
    if (data.bones.empty()) throw BadData("no bones");
}

// The order of the list is kept and becomes the drawing order. The bone must resolve here because
// drawList indexes with it unchecked. The attachment name is not checked: one that no skin
// resolves leaves the slot hidden.
void readSlots(const json& root, SkeletonData& data) {
    for (const json& s : list(root, "slots")) {
        SlotData slot;
        slot.name = required(s, "name", "a slot");
        if (data.findSlot(slot.name) >= 0) throw BadData("slot " + slot.name + " twice");
        std::string bone = required(s, "bone", "a slot");
        slot.bone = data.findBone(bone);
        if (slot.bone < 0) throw BadData("slot " + slot.name + " on unknown bone " + bone);
        slot.attachment = text(s, "attachment");
        data.slots.push_back(std::move(slot));
    }
}

Attachment readAttachment(const json& a, const SkeletonData& data) {
    Attachment attachment;
    attachment.name = required(a, "name", "an attachment");
    std::string type = text(a, "type");
    if (type.empty() || type == "region")
        attachment.kind = AttachmentKind::Region;
    else if (type == "boundingbox")
        attachment.kind = AttachmentKind::BoundingBox;
    else if (type == "point")
        attachment.kind = AttachmentKind::Point;
    else
        throw BadData("attachment " + attachment.name + " of unknown type " + type);
    attachment.x = num(a, "x");
    attachment.y = num(a, "y");
    attachment.rotation = num(a, "rotation");
    attachment.scaleX = num(a, "scaleX", 1);
    attachment.scaleY = num(a, "scaleY", 1);
    attachment.width = num(a, "width");
    attachment.height = num(a, "height");
    // Only rendering attachments need a region. Without a "region" key the attachment's own name
    // is used, so "head" looks for the region "head", and failing to find it is an error.
    if (attachment.renders()) {
        std::string region = text(a, "region");
        if (region.empty()) region = attachment.name;
        attachment.region = data.findRegion(region);
        if (!attachment.region)
            throw BadData("attachment " + attachment.name + " on unknown region " + region);
        attachment.updateRegion();
    }
    return attachment;
}

// Slots are stored by index, so the slots must be read before this. A skin joins the data once all
// its attachments are read.
void readSkins(const json& root, SkeletonData& data) {
    for (const json& s : list(root, "skins")) {
        auto skin = std::make_shared<Skin>(required(s, "name", "a skin"));
        if (data.findSkin(skin->name())) throw BadData("skin " + skin->name() + " twice");
        for (const json& a : list(s, "attachments")) {
            std::string slotName = required(a, "slot", "an attachment");
            int slot = data.findSlot(slotName);
            if (slot < 0) throw BadData("skin " + skin->name() + " uses unknown slot " + slotName);
            skin->setAttachment(slot, readAttachment(a, data));
        }
        data.skins.push_back(std::move(skin));
    }
}

Animation readAnimation(const json& a, const SkeletonData& data) {
    Animation animation;
    animation.name = required(a, "name", "an animation");
    float last = 0;
    for (const json& b : list(a, "bones")) {
        BoneTimeline timeline;
        std::string bone = required(b, "bone", "a bone timeline");
        timeline.bone = data.findBone(bone);
        if (timeline.bone < 0) throw BadData("animation " + animation.name + " moves unknown bone " + bone);
        // Elements of a braced list are evaluated from left to right, so keyTime has checked the
        // key's size before keyNum reads from it.
        for (const json& k : list(b, "rotate")) timeline.rotate.push_back({keyTime(k, 1), keyNum(k, 1)});
        for (const json& k : list(b, "translate"))
            timeline.translate.push_back({keyTime(k, 2), keyNum(k, 1), keyNum(k, 2)});
        for (const json& k : list(b, "scale"))
            timeline.scale.push_back({keyTime(k, 2), keyNum(k, 1), keyNum(k, 2)});
        checkOrder(timeline.rotate, last);
        checkOrder(timeline.translate, last);
        checkOrder(timeline.scale, last);
        animation.bones.push_back(std::move(timeline));
    }
    for (const json& s : list(a, "slots")) {
        SlotTimeline timeline;
        std::string slot = required(s, "slot", "a slot timeline");
        timeline.slot = data.findSlot(slot);
        if (timeline.slot < 0) throw BadData("animation " + animation.name + " uses unknown slot " + slot);
        for (const json& k : list(s, "attachment")) {
            // The value must be present even to hide a slot: [0.5, null] hides it at 0.5, whereas
            // [0.5] is refused by keyTime.
            AttachmentKey key{keyTime(k, 1), std::nullopt};
            if (k[1].is_string())
                key.name = k[1].get<std::string>();
            else if (!k[1].is_null())
                throw BadData("an attachment key is neither a name nor null");
            timeline.attachment.push_back(std::move(key));
        }
        checkOrder(timeline.attachment, last);
        animation.slots.push_back(std::move(timeline));
    }
    // Without a "duration" the animation ends at its latest key, or at 0 when it has none. A given
    // value wins, even if it is shorter than the keys.
    animation.duration = num(a, "duration", last);
    if (animation.duration < 0) throw BadData("animation " + animation.name + " has a negative duration");
    return animation;
}

}  // namespace

// Reports failures through the error text rather than by throwing the two kinds caught below. The
// data is built aside and handed over only once everything has been read; pageTextures is filled
// along the way, so each handler has to clear it.
SkeletonParse parseSkeletonJson(std::string_view text_) {
    SkeletonParse out;
    try {
        std::string why;
        json root = engine::runtime::parseJson(text_, &why);
        if (root.is_discarded()) throw BadData(why);
        if (!root.is_object()) throw BadData("not an object");
        auto data = std::make_shared<SkeletonData>();
        data->name = text(root, "name");
        readPages(root, *data, out);
        readBones(root, *data);
        readSlots(root, *data);
        readSkins(root, *data);
        for (const json& a : list(root, "animations")) {
            Animation animation = readAnimation(a, *data);
            // Checked before the animation is added, since it would otherwise find itself.
            if (data->findAnimation(animation.name)) throw BadData("animation " + animation.name + " twice");
            data->animations.push_back(std::move(animation));
        }
        out.data = std::move(data);
    } catch (const json::exception& e) {
        out.error = std::string("invalid JSON: ") + e.what();
        out.pageTextures.clear();
    } catch (const BadData& e) {
        out.error = e.what();
        out.pageTextures.clear();
    }
    return out;
}

}  // namespace engine::skeleton
