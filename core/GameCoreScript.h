/*
 * Exposes the root component to scripts, mostly by direct registration. The frame lists need more:
 * a script passes a Lua function where C++ expects a Callback, so small thunks hand it to
 * subscribeScript and unsubscribeScript together with a list key and the C++ add or remove
 * function.
 */
#pragma once
// What scripts see of the root component: its instance, the four frame lists (each add and remove takes
// a function) and the slots of the update's start and finish and of a loader.

#include "core/GameCore.h"
#include "core/ScriptCallbacks.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Routine.h"
#include "engine/script/ScriptClass.h"
#include "engine/ui/Loader.h"

template <>
struct engine::script::ScriptClass<vell::core::GameCore> {
    static constexpr const char* name = "vell.core.GameCore";
    static constexpr const char* hook = "GameCore";
    template <class D>
    static void members(D& d) {
        using G = vell::core::GameCore;
        namespace es = engine::script;
        using vell::core::subscribeScript;
        using vell::core::unsubscribeScript;
        d.variable("It", &G::It);
        d.property("gameObject", [](G& self) { return &self.gameObject(); });
        // The routine is moved out of the script's object, so that object no longer holds it
        // afterwards; the script gets the id back, not a handle.
        d.method("startRoutine", [](G& self, engine::runtime::Routine& routine) {
            return self.startRoutine(std::move(routine)).id();
        });
        // Registers one add and remove pair. Both thunks get the same key, so a removal looks
        // where the addition was recorded. They copy key, adder and remover because they outlive
        // this call. The add thunk returns nothing, so a script ends its entry through remove.
        auto list = [&](const char* add, const char* remove, const char* key, auto adder, auto remover) {
            d.body(es::MemberKind::Function, add,
                   es::functionThunk([key, adder](es::LuaRef fn) { subscribeScript(key, fn, adder); }),
                   adder);
            d.body(es::MemberKind::Function, remove,
                   es::functionThunk([key, remover](es::LuaRef fn) { unsubscribeScript(key, fn, remover); }),
                   remover);
        };
        list("addUpdate", "removeUpdate", "update", &G::addUpdate, &G::removeUpdate);
        list("addLateUpdate", "removeLateUpdate", "lateUpdate", &G::addLateUpdate, &G::removeLateUpdate);
        list("addFixedLateUpdate", "removeFixedLateUpdate", "fixedLateUpdate", &G::addFixedLateUpdate,
             &G::removeFixedLateUpdate);
        list("addGUI", "removeGUI", "gui", &G::addGUI, &G::removeGUI);
        d.method("startResHotFix", &G::startResHotFix);
        d.method("OnStartUpdateRes", &G::OnStartUpdateRes);
        d.method("OnFinishUpdateRes", &G::OnFinishUpdateRes);
        d.method("loaderExtend", &G::loaderExtend);
    }
};
