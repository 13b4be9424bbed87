#pragma once
// What scripts reach of the window framework, as vell.ui.UIMgr: opening by id, the areas' launchers
// by name (an argument array, as a dispatch row takes), jumps, the unlock test, the tables between
// features and windows, and the framework's dialogs. A malformed argument array or jump text is
// logged and opens nothing; it never becomes a script error. Scripts call each on the manager's
// instance; the manager's own member behind it is replaceable under its key ("UIMgr.dispatchById"
// behind ShowWindow).

#include <string>

#include "engine/script/LuaState.h"
#include "engine/script/ScriptClass.h"
#include "ui/framework/FeatureModule.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

void openWindowLibrary(engine::script::LuaState& env);

namespace script {

// The script bodies: each reaches the manager's instance; none without one.
engine::script::Thunk launcher(std::string name);
engine::script::Thunk showWindow();
engine::script::Thunk gotoPlace();
engine::script::Thunk checkUnLockSys();
engine::script::Thunk getViewType();
engine::script::Thunk getSystemType();
engine::script::Thunk setScreenHorizontal();
engine::script::Thunk setScreenVertical();
engine::script::Thunk createPanelUI();

}  // namespace script

}  // namespace vell::ui

template <>
struct engine::script::ScriptClass<vell::ui::UIMgr> {
    static constexpr const char* name = "vell.ui.UIMgr";
    static constexpr const char* hook = "UIMgr";
    template <class D>
    static void members(D& d) {
        using U = vell::ui::UIMgr;
        namespace es = engine::script;
        namespace s = vell::ui::script;
        // Each area's launchers by name: UIMgr.showHeroList(), UIMgr.showHeroInfoView({id, sort}).
        for (const vell::ui::FeatureModule* module : vell::ui::FeatureModules::all())
            for (const vell::ui::LauncherRow& row : module->launchers)
                d.body(es::MemberKind::Function, row.name.c_str(), s::launcher(row.name));
        d.body(es::MemberKind::Function, "ShowWindow", s::showWindow());
        d.slot("dispatchById", &U::dispatchById);
        d.body(es::MemberKind::Function, "gotoPlace", s::gotoPlace(), &U::gotoPlace);
        d.body(es::MemberKind::Function, "checkUnLockSys", s::checkUnLockSys(), &U::checkUnLockSys);
        d.body(es::MemberKind::Function, "getViewType", s::getViewType(), &U::getViewType);
        d.body(es::MemberKind::Function, "getSystemType", s::getSystemType(), &U::getSystemType);
        d.body(es::MemberKind::Function, "setScreenHorizontal", s::setScreenHorizontal(),
               &U::setScreenHorizontal);
        d.body(es::MemberKind::Function, "setScreenVertical", s::setScreenVertical(), &U::setScreenVertical);
        // The panel travels as an opaque handle.
        d.body(es::MemberKind::Function, "createPanelUI", s::createPanelUI(), &U::createPanelUI);
    }
};
