#pragma once
// What scripts see of the street home window: UIMgr.GetGameWindow(4) gives it as a GameUIView, on
// which scripts call onScroll (replaceable as "GameUIView.onScroll") and reach its street,
// `mainBudilerView`, which they scroll to a shop with movetoBuilde(id, animated) (replaceable as
// "MainBudilerView.movetoBuilde"). The street lasts as long as its window.

#include <cstdint>

#include "engine/script/ScriptClass.h"
#include "game/street/GameUIView.h"
#include "game/street/MainBudilerView.h"
#include "ui/framework/UIWindowBaseScript.h"

template <>
struct engine::script::ScriptClass<MainBudilerView> {
    static constexpr const char* name = "MainBudilerView";
    static constexpr const char* hook = "MainBudilerView";
    template <class D>
    static void members(D& d) {
        d.method("movetoBuilde",
                 static_cast<void (MainBudilerView::*)(std::int32_t, bool)>(&MainBudilerView::movetoBuilde));
    }
};

template <>
struct engine::script::ScriptClass<GameUIView> {
    static constexpr const char* name = "GameUIView";
    static constexpr const char* hook = "GameUIView";
    using base = vell::ui::UIWindowBase;
    template <class D>
    static void members(D& d) {
        namespace es = engine::script;
        d.method("onScroll", &GameUIView::onScroll);
        d.body(es::MemberKind::Property, "mainBudilerView", [](lua_State* L) {
            auto* self = es::toObject<GameUIView>(L, 1);
            if (self == nullptr) throw es::ScriptError("expected a GameUIView");
            es::pushPart(L, self->mainBudilerView.get(), *self);
            return 1;
        });
    }
};
