#pragma once
// The lookups of windows and widgets into their packages: a child by path, an object as a class, a
// bound child. What they do not find is logged (engine::ui::reportLookup), never passed over in
// silence.

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/ui/Component.h"
#include "engine/ui/LookupReport.h"
#include "ui/bindings/Binding.h"

namespace Bnd {

// The class name of a type without its namespaces, for a report.
std::string className(const std::type_info& type);

// Logs that `object` is not of the class `expected`.
void reportWrongClass(const engine::ui::UiObject& object, std::string_view expected);

// The object as a T: null for a null object (its own lookup has reported it) and, logged, for an
// object of another class.
template <class T>
T* as(engine::ui::UiObject* object) {
    if (!object) return nullptr;
    if (auto* typed = dynamic_cast<T*>(object)) return typed;
    reportWrongClass(*object, className(typeid(T)));
    return nullptr;
}

// The object at the dotted child path below `from` (each step a direct child); null, logged, when a
// step is missing. A null `from` gives null (its own lookup has reported it).
engine::ui::UiObject* findChild(const engine::ui::UiObject* from, std::string_view path,
                                std::string_view expected);
// The same as a T; null, logged, when it is no T.
template <class T = engine::ui::UiObject>
T* child(const engine::ui::UiObject* from, std::string_view path) {
    return as<T>(findChild(from, path, className(typeid(T))));
}

// The controller `name` of `from`; null, logged, when it has none. A null `from` gives null.
engine::ui::Controller* controller(const engine::ui::Component* from, std::string_view name);

// The binding of a field of a generated class: bindChild, and a child the package lacks logged.
template <class T>
T* bindRequired(engine::ui::Component& self, std::string_view owner, std::string_view name,
                std::string_view expected) {
    T* bound = bindChild<T>(self, owner, name, expected);
    if (!bound) engine::ui::reportLookup(self, name, expected, "missing");
    return bound;
}

}  // namespace Bnd
