#pragma once
// What scripts see of a window: an object the window manager hands out (UIMgr.GetGameWindow). A
// window class declared with this one as its base reaches scripts as its own class.

#include "engine/script/ScriptClass.h"
#include "ui/framework/UIWindowBase.h"

template <>
struct engine::script::ScriptClass<vell::ui::UIWindowBase> {
    static constexpr const char* name = "vell.ui.UIWindowBase";
    template <class D>
    static void members(D&) {}
};
