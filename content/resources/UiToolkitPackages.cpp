/*
 * Passes the host's calls on to the toolkit's package list, after turning the package description
 * into text. Both ways of adding first look the path up, so a package already present is not read
 * again.
 */
#include "content/resources/UiToolkitPackages.h"

#include <string>

#include "core/DebugTool.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"

namespace vell::content {

namespace {

// Gives none both for a missing asset and for one that is not text, so callers need a single test.
std::optional<std::string> textOf(const engine::assets::AssetPtr& asset) {
    auto text = asset ? asset->as<engine::assets::TextAsset>() : nullptr;
    if (!text) return std::nullopt;
    return std::string(text->text());
}

}  // namespace

void UiToolkitPackages::addPackage(std::string_view path, const ItemLoader& loader) {
    SCRIPT_HOOK_FORM(UiToolkitPackages, addPackage, path, loader);
    if (packages_->byPath(path)) return;
    packages_->add(path, [&](std::string_view name) { return textOf(loader(name)); });
}

void UiToolkitPackages::addPackage(std::string_view path, engine::assets::AssetBundle& bundle) {
    SCRIPT_HOOK_FORM(UiToolkitPackages, addPackage, path, bundle);
    if (packages_->byPath(path)) return;
    std::optional<std::string> text = textOf(bundle.mainAsset());
    if (!text) {
        const std::string file = engine::ui::Packages::descriptionName(path);
        // Assets in the bundle are looked up by bare file name: "bnd/union" would become "union".
        // Without a '/', rfind gives npos, npos + 1 wraps to 0, and the whole name is used.
        text = textOf(bundle.load(file.substr(file.rfind('/') + 1)));
    }
    if (!text) {
        core::DebugTool::LogError("AddPackage: no package description in the bundle of " + std::string(path));
        return;
    }
    packages_->addFromText(path, *text);
}

void UiToolkitPackages::removePackage(std::string_view path) {
    SCRIPT_HOOK(UiToolkitPackages, removePackage, path);
    packages_->remove(path);
}

}  // namespace vell::content
