/*
 * Finds children and controllers by name and logs a miss with what was expected and what was
 * there. A failed lookup returns null after its report, and a null starting object returns null
 * without another, so chained lookups log only the first miss.
 */
#include "ui/bindings/Lookup.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Bnd {

std::string className(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the free deleter.
    std::unique_ptr<char, decltype(&std::free)> full(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && full ? full.get() : type.name();
    // In `Bnd::common::UIEffectLoader` the last `::` is at index 11, so 13 characters go and
    // `UIEffectLoader` remains.
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

void reportWrongClass(const engine::ui::UiObject& object, std::string_view expected) {
    const std::string found = "a " + engine::ui::describeObject(object);
    if (auto* parent = object.parent())
        engine::ui::reportLookup(*parent, object.name(), expected, found);
    else
        engine::ui::reportLookup(object, {}, expected, found);
}

engine::ui::UiObject* findChild(const engine::ui::UiObject* from, std::string_view path,
                                std::string_view expected) {
    if (!from) return nullptr;
    const engine::ui::UiObject* at = from;
    std::string_view rest = path;
    // For `top.title` the first pass looks up `top` and leaves `title`; the second finds no dot,
    // so its child is the result. An object that is no component ends the walk as a miss.
    while (true) {
        const auto dot = rest.find('.');
        const std::string_view step = rest.substr(0, dot);
        const auto* component = at->as<engine::ui::Component>();
        auto* next = component ? component->getChild(step) : nullptr;
        if (!next) {
            engine::ui::reportLookup(
                *from, path, expected,
                component ? std::string("missing") : "missing, below a " + engine::ui::describeObject(*at));
            return nullptr;
        }
        if (dot == std::string_view::npos) return next;
        at = next;
        rest.remove_prefix(dot + 1);
    }
}

engine::ui::Controller* controller(const engine::ui::Component* from, std::string_view name) {
    if (!from) return nullptr;
    auto* found = from->getController(name);
    if (!found) engine::ui::reportLookup(*from, "controller " + std::string(name), "a controller", "missing");
    return found;
}

}  // namespace Bnd
