#pragma once
// What scripts see of the engine's objects and callbacks they hold, the Delay component and the
// parameterless bus: a game object's name and state, cb:Invoke(...) of a callback a replaced method
// hands over, a routine to start on a component, and Messenger's listeners (each a function) with
// MessengerMode.

#include <memory>
#include <optional>
#include <string>

#include "core/Callback.h"
#include "core/Delay.h"
#include "core/Messenger.h"
#include "core/ScriptCallbacks.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Routine.h"
#include "engine/script/ScriptClass.h"

template <>
struct engine::script::ScriptClass<engine::runtime::GameObject> {
    static constexpr const char* name = "GameObject";
    template <class D>
    static void members(D& d) {
        using G = engine::runtime::GameObject;
        d.property("name", [](const G& self) { return self.name(); });
        d.property("activeSelf", [](const G& self) { return self.activeSelf(); });
    }
};

template <>
struct engine::script::ScriptClass<engine::runtime::Routine> {
    static constexpr const char* name = "vell.core.Routine";
    template <class D>
    static void members(D&) {}
};

template <>
struct engine::script::ScriptClass<vell::core::Callback<>> {
    static constexpr const char* name = "vell.core.Callback";
    template <class D>
    static void members(D& d) {
        d.method("Invoke", [](const vell::core::Callback<>& self) {
            if (self) self();
        });
    }
};

template <>
struct engine::script::ScriptClass<vell::core::Callback<std::int32_t>> {
    static constexpr const char* name = "vell.core.Callback`1";
    template <class D>
    static void members(D& d) {
        d.method("Invoke", [](const vell::core::Callback<std::int32_t>& self, std::int32_t value) {
            if (self) self(value);
        });
    }
};

template <>
struct engine::script::ScriptClass<Delay> {
    static constexpr const char* name = "Delay";
    template <class D>
    static void members(D& d) {
        d.field("delayTime", &Delay::delayTime);
    }
};

template <>
struct engine::script::ScriptClass<vell::core::MessengerMode> {
    static constexpr const char* name = "vell.core.MessengerMode";
    template <class D>
    static void members(D& d) {
        using M = vell::core::MessengerMode;
        d.value("DONT_REQUIRE_LISTENER", [] { return static_cast<int>(M::DONT_REQUIRE_LISTENER); });
        d.value("REQUIRE_LISTENER", [] { return static_cast<int>(M::REQUIRE_LISTENER); });
    }
};

// The parameterless bus; its statics are replaceable as "Messenger.<member>", apart from the other buses'.
template <>
struct engine::script::ScriptClass<vell::core::Messenger<>> {
    static constexpr const char* name = "vell.core.Messenger";
    static constexpr const char* hook = "Messenger";
    template <class D>
    static void members(D& d) {
        using vell::core::Callback;
        using M = vell::core::Messenger<>;
        namespace es = engine::script;
        d.body(
            es::MemberKind::Function, "AddListener", es::functionThunk([](std::string type, es::LuaRef fn) {
                vell::core::subscribeScript("Messenger." + type, fn,
                                            [&](const Callback<>& cb) { return M::AddListener(type, cb); });
            }),
            &M::AddListener);
        d.body(es::MemberKind::Function, "RemoveListener",
               es::functionThunk([](std::string type, es::LuaRef fn) {
                   vell::core::unsubscribeScript("Messenger." + type, fn,
                                                 [&](const Callback<>& cb) { M::RemoveListener(type, cb); });
               }),
               &M::RemoveListener);
        d.body(es::MemberKind::Function, "Broadcast",
               es::functionThunk([](std::string type, std::optional<int> mode) {
                   mode ? M::Broadcast(type, static_cast<vell::core::MessengerMode>(*mode))
                        : M::Broadcast(type);
               }),
               static_cast<void (*)(std::string_view, vell::core::MessengerMode)>(&M::Broadcast));
        d.function("RemoveAllListeners", &M::RemoveAllListeners);
    }
};

// The error a broadcast raises when the listeners of its name have another signature; a replacement
// of CreateBroadcastSignatureException gives one made with BroadcastException(message).
template <>
struct engine::script::ScriptClass<vell::core::MessengerInternal::BroadcastException> {
    static constexpr const char* name = "vell.core.BroadcastException";
    template <class D>
    static void members(D& d) {
        using E = vell::core::MessengerInternal::BroadcastException;
        d.constructor([](std::string message) { return std::make_unique<E>(message); });
        d.property("message", [](const E& self) { return std::string(self.what()); });
    }
};

// The buses' shared checks: replaceable only, scripts do not call them.
template <>
struct engine::script::ScriptClass<vell::core::MessengerInternal> {
    static constexpr const char* name = "vell.core.MessengerInternal";
    static constexpr const char* hook = "MessengerInternal";
    template <class D>
    static void members(D& d) {
        using M = vell::core::MessengerInternal;
        d.slot("eventTable", &M::eventTable);
        d.slot("OnListenerAdding", &M::OnListenerAdding);
        d.slot("OnListenerRemoving", &M::OnListenerRemoving);
        d.slot("OnListenerRemoved", &M::OnListenerRemoved);
        d.slot("OnBroadcasting", &M::OnBroadcasting);
        d.slot("CreateBroadcastSignatureException", &M::CreateBroadcastSignatureException);
    }
};

namespace vell::core::script {

// The statics of a bus with arguments, replaceable as "<hook>.<member>"; scripts reach the bus of one
// text through LuaController and call none of them.
template <class D, class... Args>
void busSlots(D& d) {
    using M = vell::core::Messenger<Args...>;
    d.slot("AddListener", &M::AddListener);
    d.slot("RemoveListener", &M::RemoveListener);
    d.slot("Broadcast",
           static_cast<void (*)(std::string_view, Args..., vell::core::MessengerMode)>(&M::Broadcast));
}

}  // namespace vell::core::script

template <>
struct engine::script::ScriptClass<vell::core::Messenger<std::string>> {
    static constexpr const char* name = "vell.core.Messenger`1";
    static constexpr const char* hook = "Messenger<string>";
    template <class D>
    static void members(D& d) {
        vell::core::script::busSlots<D, std::string>(d);
    }
};

template <>
struct engine::script::ScriptClass<vell::core::Messenger<std::string, std::string>> {
    static constexpr const char* name = "vell.core.Messenger`2";
    static constexpr const char* hook = "Messenger<string,string>";
    template <class D>
    static void members(D& d) {
        vell::core::script::busSlots<D, std::string, std::string>(d);
    }
};
