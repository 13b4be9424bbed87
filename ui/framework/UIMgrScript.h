#pragma once
// What scripts reach of the window framework, as vell.ui.UIMgr: opening by id, the areas' launchers
// by name (an argument array, as a dispatch row takes, replaceable under "UIMgr.<name>"), jumps, the unlock
// test, the tables between features and windows, and the framework's dialogs. A malformed argument array or
// jump text is logged and opens nothing; it never becomes a script error. Scripts call each on the manager's
// instance; the manager's own member behind it is replaceable under its key ("UIMgr.dispatchById"
// behind ShowWindow).

#include <any>
#include <string>
#include <vector>

#include "core/EngineObjectsScript.h"
#include "engine/script/LuaState.h"
#include "engine/script/ScriptClass.h"
#include "net/messages/activities.pb.h"
#include "ui/framework/FeatureModule.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/UIWindowBaseScript.h"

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
engine::script::Thunk closeWindow();
engine::script::Thunk getGameWindow();
engine::script::Thunk checkCloseActivityView();
engine::script::Thunk hasEngoughItem();
engine::script::Thunk showNoEnoughBlueDiamonNum();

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
        // Each area's launchers by name, their arguments in one list: UIMgr.showHeroList(),
        // UIMgr.showHeroInfoView({id, sort}); each replaceable as "UIMgr.<name>".
        for (const vell::ui::FeatureModule* module : vell::ui::FeatureModules::all())
            for (const vell::ui::LauncherRow& row : module->launchers)
                if (row.name != "showMain")
                    d.packed(row.name.c_str(), s::launcher(row.name), std::string(hook) + "." + row.name,
                             row.forms ? row.forms() : std::vector<es::DeclaredForm>{});
        // The street's launcher is the manager's own member.
        d.body(es::MemberKind::Function, "showMain", s::launcher("showMain"), &U::showMain);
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
        d.body(es::MemberKind::Function, "closeWindow", s::closeWindow(), &U::closeWindow);
        // The window of an id as its own class where that is declared (the home window's
        // GameUIView), else as a UIWindowBase; nil when it is not created.
        d.body(es::MemberKind::Function, "GetGameWindow", s::getGameWindow(),
               static_cast<vell::ui::UIWindowBase* (U::*)(vell::ui::ViewType) const>(&U::GetGameWindow));
        // The activity's record is a message the script holds, or nil for an activity that is gone.
        d.body(es::MemberKind::Function, "checkCloseActivityView", s::checkCloseActivityView(),
               &U::checkCloseActivityView);
        d.body(es::MemberKind::Function, "hasEngoughItem", s::hasEngoughItem(), &U::hasEngoughItem);
        d.body(es::MemberKind::Function, "showNoEnoughBlueDiamonNum", s::showNoEnoughBlueDiamonNum(),
               &U::showNoEnoughBlueDiamonNum);
    }
};

// The bus of the "ShowWindow" event: replaceable as "Messenger<ViewType,object[]>.<member>".
template <>
struct engine::script::ScriptClass<vell::core::Messenger<vell::ui::ViewType, std::vector<std::any>>> {
    static constexpr const char* name = "vell.ui.ShowWindowMessenger";
    static constexpr const char* hook = "Messenger<ViewType,object[]>";
    template <class D>
    static void members(D& d) {
        vell::core::script::busSlots<D, vell::ui::ViewType, std::vector<std::any>>(d);
    }
};
