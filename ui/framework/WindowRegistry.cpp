/*
 * Keeps the id-to-class map in core::Run state; add, find and clear all reach the same map through
 * table().
 */
#include "ui/framework/WindowRegistry.h"

#include <stdexcept>

#include "core/Run.h"
#include "engine/script/MethodHooks.h"

namespace vell::ui {

std::map<int, WindowRegistry::Entry>& WindowRegistry::table() {
    SCRIPT_HOOK_STATIC(WindowRegistry, table);
    return core::Run::state<std::map<int, Entry>>();
}

void WindowRegistry::add(int id, Entry entry) {
    SCRIPT_HOOK_STATIC(WindowRegistry, add, id, entry);
    // emplace leaves an existing entry untouched, so after the throw the first registration still
    // stands.
    if (!table().emplace(id, std::move(entry)).second)
        throw std::invalid_argument("window id " + std::to_string(id) + " is already registered");
}

const WindowRegistry::Entry* WindowRegistry::find(int id) {
    SCRIPT_HOOK_STATIC(WindowRegistry, find, id);
    auto it = table().find(id);
    // Points into the map: later add calls keep it valid, clear() does not.
    return it == table().end() ? nullptr : &it->second;
}

void WindowRegistry::clear() {
    SCRIPT_HOOK_STATIC(WindowRegistry, clear);
    table().clear();
}

}  // namespace vell::ui
