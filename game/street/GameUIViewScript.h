#pragma once
// What scripts see of the street home window: UIMgr.GetGameWindow(4) gives it as a GameUIView, on
// which scripts call onScroll (replaceable as "GameUIView.onScroll").

#include "engine/script/ScriptClass.h"
#include "game/street/GameUIView.h"
#include "ui/framework/UIWindowBaseScript.h"

template <>
struct engine::script::ScriptClass<GameUIView> {
    static constexpr const char* name = "GameUIView";
    static constexpr const char* hook = "GameUIView";
    using base = vell::ui::UIWindowBase;
    template <class D>
    static void members(D& d) {
        d.method("onScroll", &GameUIView::onScroll);
    }
};
