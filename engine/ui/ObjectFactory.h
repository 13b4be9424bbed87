#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/ui/Types.h"
#include "engine/ui/UiObject.h"

namespace engine::ui {

class Component;
class Loader;
class Packages;
struct PackageItem;

// Builds objects: bare ones by kind, and package items as their registered classes. Building an item
// builds its nested items first (each complete with its own hook) and runs the item's hook last.
class ObjectFactory {
  public:
    using Creator = std::function<std::unique_ptr<UiObject>()>;
    using LoaderCreator = std::function<std::unique_ptr<Loader>()>;

    explicit ObjectFactory(const Packages& packages) : packages_(packages) {}

    // Every later object of the item at `url` (either form) is built by `creator`; a later
    // registration of the same URL replaces the earlier one. The package need not be loaded yet.
    void setExtension(std::string_view url, Creator creator);
    template <class T>
    void setExtension(std::string_view url) {
        setExtension(url, [] { return std::make_unique<T>(); });
    }
    bool hasExtension(std::string_view url) const;
    // The class of every loader (the toolkit's own when unset).
    void setLoaderClass(LoaderCreator creator) { loaderCreator_ = std::move(creator); }

    // A bare object of a kind.
    std::unique_ptr<UiObject> newObject(Kind kind) const;
    // A package item by package and item name; none (logged) when no loaded package holds it.
    std::unique_ptr<UiObject> create(std::string_view packageName, std::string_view itemName) const;
    // A package item by URL; none (logged) when no loaded package holds it.
    std::unique_ptr<UiObject> createFromUrl(std::string_view url) const;
    std::unique_ptr<UiObject> build(const PackageItem& item) const;
    // create() as class T: none when nothing was built; InvalidCast when it was built as another class.
    template <class T>
    std::unique_ptr<T> createAs(std::string_view packageName, std::string_view itemName) const {
        auto object = create(packageName, itemName);
        if (!object) return nullptr;
        object->template cast<T>();  // throws for another class
        return std::unique_ptr<T>(static_cast<T*>(object.release()));
    }

  private:
    static constexpr int kMaxNesting = 32;
    // Objects one build may make; more means a package that multiplies itself.
    static constexpr int kMaxObjectsPerBuild = 100'000;
    struct Extension {
        Creator creator;
        std::uint64_t serial = 0;
    };

    const Creator* extensionFor(const PackageItem& item) const;
    // Throws when the item cannot be built (a failing hook, a class of the wrong kind).
    std::unique_ptr<UiObject> buildItem(const PackageItem& item, int depth) const;
    void buildChildren(Component& parent, const nlohmann::json& desc, int depth) const;

    const Packages& packages_;
    std::map<std::string, Extension, std::less<>> extensions_;
    std::uint64_t serial_ = 0;
    mutable int built_ = 0;
    LoaderCreator loaderCreator_;
};

}  // namespace engine::ui
