#pragma once
// What scripts see of the queued named events: registering and deregistering their LuaEventFireIn and
// LuaEventFireOut handlers, firing with an argument table, draining, pausing and clearing, and the
// locks of monitor_Enter and monitor_Exit over a table, function or object.

#include <optional>
#include <string>

#include "engine/script/ScriptClass.h"
#include "net/Event.h"
#include "net/LuaEventFire.h"

namespace vell::core::script {

// The queued-event handler a script holds at index.
inline EventHandler& scriptHandler(lua_State* L, int index) {
    namespace es = engine::script;
    if (auto* in = es::toObject<LuaEventFireIn>(L, index)) return *in;
    if (auto* out = es::toObject<LuaEventFireOut>(L, index)) return *out;
    throw es::ScriptError("argument " + std::to_string(index) +
                          ": expected a LuaEventFireIn or LuaEventFireOut");
}

template <bool (*Register)(std::string_view, EventHandler&, std::string_view)>
int registerBody(lua_State* L) {
    namespace es = engine::script;
    es::push(L, Register(es::get<std::string>(L, 1), scriptHandler(L, 2), es::get<std::string>(L, 3)));
    return 1;
}

// (name, handler, method name) removes one registration, (handler) all of the handler's.
template <bool (*One)(std::string_view, const EventHandler&, std::string_view),
          bool (*All)(const EventHandler&)>
int deregisterBody(lua_State* L) {
    namespace es = engine::script;
    const bool removed =
        lua_gettop(L) >= 3 ? One(es::get<std::string>(L, 1), scriptHandler(L, 2), es::get<std::string>(L, 3))
                           : All(scriptHandler(L, 1));
    es::push(L, removed);
    return 1;
}

template <void (*Monitor)(const void*)>
int monitorBody(lua_State* L) {
    const void* obj = engine::script::identityOf(L, 1);
    if (obj == nullptr)
        throw engine::script::ScriptError(
            "argument 1: expected an object (a table, a function or an object)");
    Monitor(obj);
    return 0;
}

}  // namespace vell::core::script

template <>
struct engine::script::ScriptClass<vell::core::Event> {
    static constexpr const char* name = "vell.core.Event";
    static constexpr const char* hook = "Event";
    template <class D>
    static void members(D& d) {
        using E = vell::core::Event;
        using vell::core::EventArgs;
        using vell::core::EventHandler;
        namespace es = engine::script;
        namespace cs = vell::core::script;
        using One = bool (*)(std::string_view, const EventHandler&, std::string_view);
        using All = bool (*)(const EventHandler&);
        d.body(es::MemberKind::Function, "registerIn", &cs::registerBody<&E::registerIn>, &E::registerIn);
        d.body(es::MemberKind::Function, "registerOut", &cs::registerBody<&E::registerOut>, &E::registerOut);
        d.body(es::MemberKind::Function, "deregisterIn",
               &cs::deregisterBody<static_cast<One>(&E::deregisterIn), static_cast<All>(&E::deregisterIn)>,
               static_cast<One>(&E::deregisterIn));
        d.body(es::MemberKind::Function, "deregisterOut",
               &cs::deregisterBody<static_cast<One>(&E::deregisterOut), static_cast<All>(&E::deregisterOut)>,
               static_cast<One>(&E::deregisterOut));
        d.function("hasRegisterIn", &E::hasRegisterIn);
        d.function("hasRegisterOut", &E::hasRegisterOut);
        d.body(es::MemberKind::Function, "fireIn",
               es::functionThunk([](std::string name, std::optional<EventArgs> args) {
                   E::fireIn(name, args.value_or(EventArgs{}));
               }),
               &E::fireIn);
        d.body(es::MemberKind::Function, "fireOut",
               es::functionThunk([](std::string name, std::optional<EventArgs> args) {
                   E::fireOut(name, args.value_or(EventArgs{}));
               }),
               &E::fireOut);
        d.body(es::MemberKind::Function, "fireAll",
               es::functionThunk([](std::string name, std::optional<EventArgs> args) {
                   E::fireAll(name, args.value_or(EventArgs{}));
               }),
               &E::fireAll);
        d.body(es::MemberKind::Function, "toParams", es::functionThunk([](es::LuaRef args) { return args; }));
        d.function("processInEvents", &E::processInEvents);
        d.function("processOutEvents", &E::processOutEvents);
        d.function("clear", &E::clear);
        d.function("clearFiredEvents", &E::clearFiredEvents);
        d.function("pause", &E::pause);
        d.function("resume", &E::resume);
        d.function("isPause", &E::isPause);
        d.body(es::MemberKind::Function, "monitor_Enter", &cs::monitorBody<&E::monitor_Enter>,
               &E::monitor_Enter);
        d.body(es::MemberKind::Function, "monitor_Exit", &cs::monitorBody<&E::monitor_Exit>,
               &E::monitor_Exit);
    }
};
