/*
 * Keeps one launcher row per window id in a map held by the run's state. find hands out a pointer
 * into that map: adding other ids leaves it valid, adding the same id changes the row behind it,
 * and clear invalidates it.
 */
#include "ui/framework/WindowDispatch.h"

#include <map>

#include "core/Run.h"
#include "engine/script/MethodHooks.h"

namespace vell::ui {

namespace {

std::map<ViewType, WindowDispatch::Row>& rows() {
    return core::Run::state<std::map<ViewType, WindowDispatch::Row>>();
}

}  // namespace

void WindowDispatch::add(ViewType id, Row row) {
    SCRIPT_HOOK_STATIC(WindowDispatch, add, id, row);
    rows()[id] = std::move(row);
}

const WindowDispatch::Row* WindowDispatch::find(ViewType id) {
    SCRIPT_HOOK_STATIC(WindowDispatch, find, id);
    const auto it = rows().find(id);
    return it == rows().end() ? nullptr : &it->second;
}

void WindowDispatch::clear() {
    SCRIPT_HOOK_STATIC(WindowDispatch, clear);
    rows().clear();
}

}  // namespace vell::ui
