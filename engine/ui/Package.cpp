/*
 * Turns package descriptions in JSON into items that can be looked up, and keeps the loaded
 * packages under a use count. Description text is parsed as a whole: the first bad field rejects
 * the package, though an unreadable picture only leaves its image without pixels. Accepted
 * packages join a list that the name, id, path and URL lookups scan in order. Packages and items
 * sit behind unique_ptr, so the raw pointers handed out survive growth of the lists. A removed
 * package moves to a second list, from which adding the same path and text takes it back.
 */
#include "engine/ui/Package.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Asset.h"
#include "engine/runtime/JsonText.h"
#include "engine/runtime/Log.h"

namespace engine::ui {

namespace {

constexpr std::string_view kScheme = "ui://";

// Limits what an item's "extends" may name; parseDocument rejects the package for any kind that
// gives false here.
bool buildsAsComponent(Kind kind) {
    switch (kind) {
        case Kind::Component:
        case Kind::Label:
        case Kind::Button:
        case Kind::ComboBox:
        case Kind::ProgressBar:
        case Kind::Slider:
        case Kind::List:
        case Kind::Tree:
            return true;
        default:
            return false;
    }
}

// The bytes of a base64 text; none when it holds anything else.
std::optional<std::string> fromBase64(std::string_view text) {
    // A digit's position in this string is its 6-bit value.
    static constexpr std::string_view kDigits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    while (!text.empty() && text.back() == '=') text.remove_suffix(1);
    std::string out;
    out.reserve(text.size() * 3 / 4);
    std::uint32_t bits = 0;
    int count = 0;
    for (const char c : text) {
        const auto digit = kDigits.find(c);
        if (digit == std::string_view::npos) return std::nullopt;
        bits = (bits << 6) | static_cast<std::uint32_t>(digit);
        // Each digit adds 6 bits, and a byte leaves as soon as 8 are waiting. For "TW" the values
        // 19 and 22 make 1238 in 12 bits; shifting right by 4 gives 77, 'M', and 4 bits wait for
        // the next digit. Bits left over at the end are dropped.
        if ((count += 6) >= 8) {
            count -= 8;
            out.push_back(static_cast<char>((bits >> count) & 0xff));
        }
    }
    return out;
}

// The pixels of an image item; a picture that does not decode is logged and the item has none.
std::shared_ptr<assets::Texture> decodePixels(const nlohmann::json& desc, const std::string& where) {
    const auto png = desc.find("png");
    if (png == desc.end()) return nullptr;
    // A "png" that is not a string ends like bad base64: logged, with no pixels. Only a missing
    // "png" is silent.
    const auto bytes = png->is_string() ? fromBase64(png->get<std::string>()) : std::nullopt;
    auto pixels = bytes ? assets::Texture::decode(where, *bytes) : nullptr;
    if (!pixels) runtime::Log::error("UI package image " + where + " has no readable picture", "ui");
    return pixels;
}

}  // namespace

std::string PackageItem::url() const {
    return std::string(kScheme) + (package ? package->id() : std::string()) + id;
}

const PackageItem* Package::itemById(std::string_view id) const {
    for (const auto& item : items_)
        if (item->id == id) return item.get();
    return nullptr;
}

// Item names are not checked for duplicates when parsing, so the first in file order wins.
const PackageItem* Package::itemByName(std::string_view name) const {
    for (const auto& item : items_)
        if (item->name == name) return item.get();
    return nullptr;
}

std::unique_ptr<Package> Package::parse(std::string path, std::string_view text, std::string* error) {
    try {
        return parseDocument(std::move(path), text, error);
    } catch (const std::exception& e) {  // a field of the wrong type
        if (error) *error = e.what();
        return nullptr;
    }
}

std::unique_ptr<Package> Package::parseDocument(std::string path, std::string_view text, std::string* error) {
    auto fail = [&](std::string why) -> std::unique_ptr<Package> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    std::string why;
    nlohmann::json doc = engine::runtime::parseJson(text, &why);
    if (doc.is_discarded()) return fail("not a JSON object (" + why + ")");
    if (!doc.is_object()) return fail("not a JSON object");
    auto package = std::make_unique<Package>();
    package->path_ = std::move(path);
    const auto id = doc.find("id");
    const auto name = doc.find("name");
    if (id == doc.end() || !id->is_string() || id->get<std::string>().empty()) return fail("no package id");
    if (name == doc.end() || !name->is_string() || name->get<std::string>().empty())
        return fail("no package name");
    package->id_ = id->get<std::string>();
    package->name_ = name->get<std::string>();
    const auto items = doc.find("items");
    if (items == doc.end() || !items->is_array()) return fail("no item list");
    for (auto& desc : *items) {
        if (!desc.is_object()) return fail("an item is not an object");
        auto item = std::make_unique<PackageItem>();
        // The package lives on the heap from the start, so this back pointer stays right when the
        // unique_ptr is returned or moved.
        item->package = package.get();
        const auto itemId = desc.find("id");
        const auto itemName = desc.find("name");
        if (itemId == desc.end() || !itemId->is_string() || itemId->get<std::string>().empty())
            return fail("an item has no id");
        if (itemName == desc.end() || !itemName->is_string()) return fail("an item has no name");
        item->id = itemId->get<std::string>();
        item->name = itemName->get<std::string>();
        // The item is not in the list yet, so this compares it with the earlier ones only.
        if (package->itemById(item->id)) return fail("item id " + item->id + " is used twice");
        // The default covers an absent key only; a "type" of another JSON type throws, and parse()
        // turns that into an error.
        const std::string type = desc.value("type", std::string("component"));
        if (type == "component")
            item->type = PackageItem::Type::Component;
        else if (type == "image")
            item->type = PackageItem::Type::Image;
        else if (type == "movieclip")
            item->type = PackageItem::Type::MovieClip;
        else
            return fail("item " + item->name + " has the unknown type " + type);
        // Checked for images and movie clips too, so a bad "extends" on one of them also rejects
        // the package.
        const std::string extends = desc.value("extends", std::string("component"));
        const auto kind = kindFromString(extends);
        if (!kind || !buildsAsComponent(*kind)) return fail("item " + item->name + " extends " + extends);
        item->extends = *kind;
        if (auto size = desc.find("size"); size != desc.end()) {
            if (!size->is_array() || size->size() != 2 || !(*size)[0].is_number() || !(*size)[1].is_number())
                return fail("item " + item->name + " has a bad size");
            // A side beyond any screen (or not a number at all) is as bad as a missing one.
            const double width = (*size)[0].get<double>(), height = (*size)[1].get<double>();
            // Tested as doubles, before the narrowing to float; 0 and 65536 themselves pass.
            const auto sane = [](double side) { return std::isfinite(side) && side >= 0 && side <= 65536; };
            if (!sane(width) || !sane(height)) return fail("item " + item->name + " has a bad size");
            item->size = {static_cast<float>(width), static_cast<float>(height)};
        }
        if (auto children = desc.find("children"); children != desc.end() && !children->is_array())
            return fail("item " + item->name + " has bad children");
        if (item->type == PackageItem::Type::Image)
            item->pixels = decodePixels(desc, package->name_ + "/" + item->name);
        // Must come last: itemId and itemName point into desc, and decodePixels reads it. The move
        // spares a copy of the item's whole JSON tree.
        item->desc = std::move(desc);
        package->items_.push_back(std::move(item));
    }
    return package;
}

// Packages

const Package* Packages::add(std::string_view path, const Source& source) {
    if (const Package* loaded = byPath(path)) {
        for (auto& e : entries_)
            if (e.package.get() == loaded) ++e.uses;
        return loaded;
    }
    // An empty source function counts as a missing file.
    std::optional<std::string> text = source ? source(descriptionName(path)) : std::nullopt;
    if (!text) {
        runtime::Log::error("UI package " + std::string(path) + " not found", "ui");
        return nullptr;
    }
    return addFromText(path, *text);
}

const Package* Packages::addFromText(std::string_view path, std::string_view text) {
    // For a loaded path the new text is ignored, even if it differs; only the count changes.
    if (const Package* loaded = byPath(path)) {
        for (auto& e : entries_)
            if (e.package.get() == loaded) ++e.uses;
        return loaded;
    }
    const std::size_t hash = std::hash<std::string_view>{}(text);
    std::unique_ptr<Package> package;
    // The removed entry goes either way: its package is taken back when hash and size match, and
    // destroyed otherwise. Hence a path has at most one removed entry.
    if (auto it = std::find_if(removed_.begin(), removed_.end(),
                               [&](const Entry& e) { return e.package->path() == path; });
        it != removed_.end()) {
        if (it->textHash == hash && it->textSize == text.size()) package = std::move(it->package);
        removed_.erase(it);
    }
    std::string error;
    if (!package) package = Package::parse(std::string(path), text, &error);
    if (!package) {
        runtime::Log::error("UI package " + std::string(path) + " is malformed: " + error, "ui");
        return nullptr;
    }
    // Possible only now, since id and name come from the description. It keeps byName and byId
    // unambiguous; a package refused here is destroyed, even one just taken back.
    if (byId(package->id()) || byName(package->name())) {
        runtime::Log::error("UI package " + std::string(path) + " repeats the id or name of a loaded one",
                            "ui");
        return nullptr;
    }
    entries_.push_back({std::move(package), 1, hash, text.size()});
    return entries_.back().package.get();
}

int Packages::useCount(std::string_view path) const {
    for (const auto& e : entries_)
        if (e.package->path() == path) return e.uses;
    return 0;
}

bool Packages::release(std::string_view path) {
    for (auto& e : entries_) {
        if (e.package->path() != path) continue;
        // remove() erases from entries_, which invalidates the loop and e, so the function must
        // return straight after it.
        if (--e.uses <= 0) remove(path);
        return true;
    }
    return false;
}

bool Packages::remove(std::string_view nameOrPath) {
    const auto before = entries_.size();
    std::erase_if(entries_, [&](Entry& e) {
        if (e.package->path() != nameOrPath && e.package->name() != nameOrPath &&
            e.package->id() != nameOrPath)
            return false;
        // The package object keeps its address in removed_, so pointers to it and its items hold
        // until addFromText drops it or clear() runs.
        removed_.push_back(std::move(e));
        return true;
    });
    return entries_.size() != before;
}

// Ignores use counts and destroys the removed packages too, so every pointer handed out earlier
// dangles afterwards.
void Packages::clear() {
    entries_.clear();
    removed_.clear();
}

const Package* Packages::byName(std::string_view name) const {
    for (const auto& e : entries_)
        if (e.package->name() == name) return e.package.get();
    return nullptr;
}

const Package* Packages::byId(std::string_view id) const {
    for (const auto& e : entries_)
        if (e.package->id() == id) return e.package.get();
    return nullptr;
}

const Package* Packages::byPath(std::string_view path) const {
    for (const auto& e : entries_)
        if (e.package->path() == path) return e.package.get();
    return nullptr;
}

std::vector<const Package*> Packages::all() const {
    std::vector<const Package*> out;
    for (const auto& e : entries_) out.push_back(e.package.get());
    return out;
}

const PackageItem* Packages::item(std::string_view packageName, std::string_view itemName) const {
    const Package* p = byName(packageName);
    return p ? p->itemByName(itemName) : nullptr;
}

const PackageItem* Packages::itemByUrl(std::string_view url) const {
    if (!url.starts_with(kScheme)) return nullptr;
    url.remove_prefix(kScheme.size());
    if (const auto slash = url.find('/'); slash != std::string_view::npos)
        return item(url.substr(0, slash), url.substr(slash + 1));
    // Package id + item id: the package is the loaded one whose id starts the text.
    for (const auto& e : entries_) {
        const std::string& id = e.package->id();
        // One id may begin another, so a miss moves on to the next package. With "ab" and "abc"
        // loaded, "abcx1" is tried as item "cx1" of "ab", then as "x1" of "abc". The size test
        // demands a non-empty item id.
        if (url.size() > id.size() && url.starts_with(id))
            if (const PackageItem* found = e.package->itemById(url.substr(id.size()))) return found;
    }
    return nullptr;
}

// Both spellings of an item give the same result, so normalized URLs can serve as keys.
std::string Packages::normalizeUrl(std::string_view url) const {
    const PackageItem* found = itemByUrl(url);
    return found ? found->url() : std::string();
}

}  // namespace engine::ui
