/*
 * Keeps the run's list of feature entries and answers lookups over it. Only pointers are stored,
 * so the entries must stay alive while installed.
 */
#include "ui/framework/FeatureModule.h"

#include "core/Run.h"
#include "engine/script/MethodHooks.h"
#include "ui/framework/FeatureHooks.h"

namespace vell::ui {

namespace {

// The areas of the run.
struct Installed {
    std::vector<const FeatureModule*> modules;
};

std::vector<const FeatureModule*>& installed() {
    return core::Run::state<Installed>().modules;
}

}  // namespace

void FeatureModules::install(std::vector<const FeatureModule*> modules) {
    SCRIPT_HOOK_STATIC(FeatureModules, install, modules);
    installed() = std::move(modules);
    auto& hooks = FeatureHooks::current();
    // Starting from empty hooks drops those of an earlier install. Where two modules set the same
    // hook, the later one wins.
    hooks = {};
    for (const FeatureModule* m : installed())
        if (m->hooks) m->hooks(hooks);
}

std::span<const FeatureModule* const> FeatureModules::all() {
    return installed();
}

const LauncherRow* FeatureModules::launcher(std::string_view name) {
    SCRIPT_HOOK_STATIC(FeatureModules, launcher, name);
    // With duplicate names, the first in install order is returned.
    for (const FeatureModule* m : installed())
        for (const LauncherRow& row : m->launchers)
            if (row.name == name) return &row;
    return nullptr;
}

}  // namespace vell::ui
