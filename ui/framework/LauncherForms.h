#pragma once
// The typed forms of a launcher row as scripts' declarations list them, the manager first:
//   {"showItemPack", launch<&showItemPack>, VELL_LAUNCHER_FORMS(&vell::ui::showItemPack)},
//   {"showHeroInfoView", heroInfo,
//    VELL_LAUNCHER_FORMS(VELL_FORM(showHeroInfoView, int32_t), VELL_FORM(showHeroInfoView, int32_t,
//    HeroSortType))},
// A script's call of the row reaches these forms' one replacement, "UIMgr.<name>".

#include <vector>

#include "engine/script/Declarations.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

template <class... F>
std::vector<engine::script::DeclaredForm> launcherForms(F...) {
    std::vector<engine::script::DeclaredForm> all;
    (
        [&all] {
            for (auto& form : engine::script::detail::formOf<F, 1>(true)) all.push_back(std::move(form));
        }(),
        ...);
    return all;
}

}  // namespace vell::ui

// One form of an overloaded launcher of vell::ui: VELL_FORM(showSelecteItem, ItemType, Callback<long>).
#define VELL_FORM(name, ...) \
    static_cast<void (*)(::vell::ui::UIMgr & __VA_OPT__(, ) __VA_ARGS__)>(&::vell::ui::name)
#define VELL_LAUNCHER_FORMS(...) +[] { return ::vell::ui::launcherForms(__VA_ARGS__); }
// The row of a launcher of vell::ui with one form, under the launcher's own name.
#define VELL_LAUNCHER(name, run)                           \
    ::vell::ui::LauncherRow {                              \
#name, run, VELL_LAUNCHER_FORMS(&::vell::ui::name) \
    }
