#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Types.h"

namespace engine::assets {
class Texture;
}

namespace engine::ui {

class Package;

// One item of a package: a component (with its children, controllers and transitions), an image or
// a movie clip. Its URL is "ui://" + package id + item id; "ui://" + package name + "/" + item name
// names it too.
struct PackageItem {
    enum class Type { Component, Image, MovieClip };

    const Package* package = nullptr;
    std::string id;
    std::string name;
    Type type = Type::Component;
    Kind extends = Kind::Component;  // the kind a component item is built as
    Vec2 size;
    nlohmann::json desc;
    // An image's pixels, decoded from the item's "png" (base64); none when it has none.
    std::shared_ptr<assets::Texture> pixels;

    std::string url() const;
};

// A loaded package: the items of one description file.
class Package {
  public:
    const std::string& id() const { return id_; }
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    const std::vector<std::unique_ptr<PackageItem>>& items() const { return items_; }
    const PackageItem* itemById(std::string_view id) const;
    const PackageItem* itemByName(std::string_view name) const;

    // Reads a description; none (and `error` set) when it is malformed.
    static std::unique_ptr<Package> parse(std::string path, std::string_view text,
                                          std::string* error = nullptr);

  private:
    static std::unique_ptr<Package> parseDocument(std::string path, std::string_view text,
                                                  std::string* error);

    std::string id_;
    std::string name_;
    std::string path_;
    std::vector<std::unique_ptr<PackageItem>> items_;
};

// The loaded packages, by resource path, with a use count per path.
class Packages {
  public:
    // Reads a file by name; none when it is missing.
    using Source = std::function<std::optional<std::string>(std::string_view name)>;
    // The description file of the package at `path`.
    static std::string descriptionName(std::string_view path) { return std::string(path) + ".ui.json"; }

    // Adds the package at resource path `path`, reading its description through `source`; a path
    // already added only counts one more use. None (logged) when it is missing or malformed.
    const Package* add(std::string_view path, const Source& source);
    // The same with the description's text at hand.
    const Package* addFromText(std::string_view path, std::string_view text);
    int useCount(std::string_view path) const;
    // One use less; at 0 the package is removed. False when the path is not loaded.
    bool release(std::string_view path);
    // Removes a package now, by name, id or path, whatever its count. False when none matched.
    bool remove(std::string_view nameOrPath);
    void clear();

    const Package* byName(std::string_view name) const;
    const Package* byId(std::string_view id) const;
    const Package* byPath(std::string_view path) const;
    std::vector<const Package*> all() const;

    const PackageItem* item(std::string_view packageName, std::string_view itemName) const;
    // Either URL form; none when no loaded package holds it.
    const PackageItem* itemByUrl(std::string_view url) const;
    // "ui://" + package id + item id for either form; empty when not loaded.
    std::string normalizeUrl(std::string_view url) const;

  private:
    struct Entry {
        std::unique_ptr<Package> package;
        int uses = 0;
        std::size_t textHash = 0;  // of the description it was parsed from
        std::size_t textSize = 0;
    };
    std::vector<Entry> entries_;
    // Removed packages, kept parsed: adding a path again with the same text takes its parse back.
    std::vector<Entry> removed_;
};

}  // namespace engine::ui
