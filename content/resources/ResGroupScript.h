#pragma once
// What scripts see of the resource group names: ResGroup.Login and ResGroup.Enter, read-only.

#include "content/resources/ResMgr.h"
#include "engine/script/ScriptClass.h"

template <>
struct engine::script::ScriptClass<vell::content::ResGroup> {
    static constexpr const char* name = "ResGroup";
    template <class D>
    static void members(D& d) {
        d.value("Login", [] { return vell::content::ResGroup::Login; });
        d.value("Enter", [] { return vell::content::ResGroup::Enter; });
    }
};
