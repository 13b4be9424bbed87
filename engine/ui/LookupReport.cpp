/*
 * Turns a failed lookup into a single warning that names the package component, the path inside it
 * and the window around it. reportLookup() builds the text, and a process-wide set remembers what
 * was logged; code that touches the set must hold reportedMutex().
 */
#include "engine/ui/LookupReport.h"

#include <mutex>
#include <set>
#include <string>

#include "engine/runtime/Log.h"
#include "engine/ui/Component.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace engine::ui {

namespace {

std::mutex& reportedMutex() {
    static std::mutex mutex;
    return mutex;
}
std::set<std::string>& reported() {
    static std::set<std::string> keys;
    return keys;
}

// "package/Item" of a package component's URL; the URL itself when no loaded package holds it.
std::string itemName(std::string_view url) {
    if (auto* ui = Ui::current())
        if (auto* item = ui->packages().itemByUrl(url); item && item->package)
            return item->package->name() + "/" + item->name;
    return std::string(url);
}

}  // namespace

std::string describeObject(const UiObject& object) {
    if (!object.resourceUrl().empty()) return itemName(object.resourceUrl());
    return std::string(toString(object.kind()));
}

void forgetLookupReports() {
    std::lock_guard lock(reportedMutex());
    reported().clear();
}

void checkPlace(const TextField& text, std::string_view name) {
    if (!text.hasPlace(name))
        reportLookup(text, {}, "a place {" + std::string(name) + "=}", "the text \"" + text.rawText() + "\"");
}

void reportLookup(const UiObject& from, std::string_view path, std::string_view expected,
                  std::string_view found) {
    // The nearest package component, and the names from it down to `from`.
    std::string relative(path);
    const UiObject* owner = &from;
    // Names are put in front on the way up, and the owner's own is left out: from "row" in the
    // component Bag/Window, the path "title" becomes "row.title".
    while (owner->resourceUrl().empty() && owner->parent()) {
        relative = owner->name() + (relative.empty() ? "" : "." + relative);
        owner = owner->parent();
    }
    const UiObject* window = nullptr;
    // Overwrites window on the way up, so the outermost package component remains. It stays null
    // if there is none above the owner, and the context is then empty.
    for (const UiObject* up = owner->parent(); up; up = up->parent())
        if (!up->resourceUrl().empty()) window = up;

    std::string ownerName = owner->resourceUrl().empty() ? owner->name() : itemName(owner->resourceUrl());
    {
        // The scope ends before the log call, so logging runs without the lock. The key leaves out
        // what was found: the same expectation failing differently is not logged again.
        std::lock_guard lock(reportedMutex());
        if (!reported().insert(ownerName + '\n' + relative + '\n' + std::string(expected)).second) return;
    }
    runtime::Log::warning(
        ownerName + ": \"" + relative + "\" is " + std::string(found) + ", expected " + std::string(expected),
        window ? itemName(window->resourceUrl()) : std::string());
}

}  // namespace engine::ui
