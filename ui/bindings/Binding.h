#pragma once
// Support of the generated binding classes: the lookups of the construction hook, CreateInstance by
// package and item name, and the registration records of the binders.

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/List.h"
#include "engine/ui/Loader.h"
#include "engine/ui/ObjectFactory.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

namespace Bnd {

// One binding class as its binder registers it.
struct BindingInfo {
    std::string_view url;
    std::string_view className;
    engine::ui::ObjectFactory::Creator create;
    // True when the object is of the class (or a subclass).
    bool (*isInstance)(const engine::ui::UiObject&);
    // The names of the fields that the construction hook left empty.
    std::vector<std::string_view> (*unbound)(const engine::ui::UiObject&);
};

// The names of the empty fields among `fields` (a field's value and its name).
std::vector<std::string_view> emptyFields(
    std::initializer_list<std::pair<const void*, std::string_view>> fields);

// Registers each record for its URL with the factory of the current UI, in the given order.
void registerAll(std::span<const BindingInfo> infos);

// The error of a child of the bound name but of another kind or class.
[[noreturn]] void throwWrongChild(std::string_view owner, const engine::ui::UiObject& child,
                                  std::string_view expected);

// The first direct child named `name` as a T; null when there is none; InvalidCast when it is no T.
template <class T>
T* bindChild(engine::ui::Component& self, std::string_view owner, std::string_view name,
             std::string_view expected) {
    engine::ui::UiObject* child = self.getChild(name);
    if (!child) return nullptr;
    if (auto* typed = dynamic_cast<T*>(child)) return typed;
    throwWrongChild(owner, *child, expected);
}

// A new object of the item `item` of the loaded package `package`; null when the package is not
// loaded or holds no such item; InvalidCast when the item is built as another class.
std::unique_ptr<engine::ui::UiObject> createItem(std::string_view package, std::string_view item);
template <class T>
std::unique_ptr<T> createInstance(std::string_view package, std::string_view item, std::string_view owner) {
    auto object = createItem(package, item);
    if (!object) return nullptr;
    if (!dynamic_cast<T*>(object.get())) throwWrongChild(owner, *object, owner);
    return std::unique_ptr<T>(static_cast<T*>(object.release()));
}

}  // namespace Bnd
