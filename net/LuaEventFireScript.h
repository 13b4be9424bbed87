/*
 * Binds both event handler classes to scripts through one shared constructor template and one
 * shared member list. The constructor reads the script's arguments, creates the handler, gives it
 * to the script and then stores a reference to the script's object inside the handler. That
 * reference is what removeEvent later clears.
 */
#pragma once
// What scripts see of the queued-event handlers: LuaEventFireIn(name, n) or (name, callback, n), its
// fields, and its methods; a handler a script made stays registered until removeEvent().

#include <any>
#include <memory>
#include <string>

#include "engine/script/ScriptClass.h"
#include "net/LuaEventFire.h"

namespace vell::core::script {

// Works on the Lua stack directly because it needs the pushed object itself to fill scriptOwner.
template <class T>
int eventConstructor(lua_State* L) {
    namespace es = engine::script;
    // The argument count alone picks the form: (name, 2) has a top of 2 and reads n at index 2,
    // while (name, f, 2) has a top of 3 and reads n at index 3. A trailing nil counts as an
    // argument too.
    const bool withCallback = lua_gettop(L) >= 3;
    auto name = es::get<std::string>(L, 1);
    auto callback = withCallback ? es::get<LuaEventFire::LuaEventCallBack>(L, 2) : nullptr;
    const int n = es::get<int>(L, withCallback ? 3 : 2);
    auto* raw = new T(name, std::move(callback), n);
    // Ownership passes to the script here; raw stays usable because the object is now on the
    // stack.
    es::pushOwned(L, std::unique_ptr<T>(raw));
    // Must follow pushOwned, since index -1 has to be the new object.
    raw->scriptOwner = es::LuaRef::at(L, -1);
    return 1;
}

// The members of either handler class, replaced as LuaEventFire.<name>.
template <class T, class D>
void eventFireMembers(D& d) {
    namespace es = engine::script;
    using A = const std::any&;
    d.body(es::MemberKind::Constructor, "new", &eventConstructor<T>);
    d.field("callback", &T::callback);
    d.field("eventName", &T::eventName);
    d.field("paramNum", &T::paramNum);
    d.field("enable", &T::enable);
    // The casts spell out each signature, so a later overload of the same name would not make the
    // address ambiguous.
    d.method("AddAction", static_cast<void (LuaEventFire::*)(LuaEventFire::LuaEventCallBack)>(&T::AddAction));
    d.method("ExcuteEvent1", static_cast<void (LuaEventFire::*)(A)>(&T::ExcuteEvent1));
    d.method("ExcuteEvent2", static_cast<void (LuaEventFire::*)(A, A)>(&T::ExcuteEvent2));
    d.method("ExcuteEvent3", static_cast<void (LuaEventFire::*)(A, A, A)>(&T::ExcuteEvent3));
    d.method("ExcuteEvent4", static_cast<void (LuaEventFire::*)(A, A, A, A)>(&T::ExcuteEvent4));
    d.method("ExcuteEvent5", static_cast<void (LuaEventFire::*)(A, A, A, A, A)>(&T::ExcuteEvent5));
    d.method("ExcuteEvent6", static_cast<void (LuaEventFire::*)(A, A, A, A, A, A)>(&T::ExcuteEvent6));
    d.method("removeEvent", &T::removeEvent);
}

}  // namespace vell::core::script

template <>
struct engine::script::ScriptClass<vell::core::LuaEventFireIn> {
    static constexpr const char* name = "vell.core.LuaEventFireIn";
    // Both classes give the same hook name, that of the base class, where the hooked methods are
    // defined.
    static constexpr const char* hook = "LuaEventFire";
    template <class D>
    static void members(D& d) {
        vell::core::script::eventFireMembers<vell::core::LuaEventFireIn>(d);
    }
};

template <>
struct engine::script::ScriptClass<vell::core::LuaEventFireOut> {
    static constexpr const char* name = "vell.core.LuaEventFireOut";
    static constexpr const char* hook = "LuaEventFire";
    template <class D>
    static void members(D& d) {
        vell::core::script::eventFireMembers<vell::core::LuaEventFireOut>(d);
    }
};
