/*
 * Shared non-template code behind the binding classes: it lists fields left empty, hands creators
 * to the UI factory, builds package items and words the exception for a child of the wrong kind.
 */
#include "ui/bindings/Binding.h"

#include "engine/ui/Ui.h"

namespace Bnd {

// The result keeps the order of `fields` and holds views, so the names must outlive it.
std::vector<std::string_view> emptyFields(
    std::initializer_list<std::pair<const void*, std::string_view>> fields) {
    std::vector<std::string_view> empty;
    for (const auto& [value, name] : fields)
        if (!value) empty.push_back(name);
    return empty;
}

void registerAll(std::span<const BindingInfo> infos) {
    auto& factory = engine::ui::Ui::get().factory();
    for (const auto& info : infos) factory.setExtension(info.url, info.create);
}

void throwWrongChild(std::string_view owner, const engine::ui::UiObject& child, std::string_view expected) {
    std::string what = std::string(owner) + ": \"" + child.name() + "\" is a " +
                       std::string(engine::ui::toString(child.kind()));
    if (!child.resourceUrl().empty()) what += " of item " + child.resourceUrl();
    what += ", bound as " + std::string(expected);
    throw engine::ui::InvalidCast(std::move(what));
}

std::unique_ptr<engine::ui::UiObject> createItem(std::string_view package, std::string_view item) {
    auto* ui = engine::ui::Ui::current();
    // Checking for a UI and the item first turns either absence into null before the factory is
    // asked.
    if (!ui || !ui->packages().item(package, item)) return nullptr;
    return ui->factory().create(package, item);
}

}  // namespace Bnd
