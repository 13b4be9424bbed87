/*
 * Describes the bridge's types to the script system, one ScriptClass specialization for each type.
 * In each, members passes constructors, fields, functions or slots to the binder D, and a hook
 * name is given where scripts may replace methods. Most entries bind a native member directly; the
 * listener functions and the runner's run need small adapters, because scripts pass a Lua function
 * or leave out an argument.
 */
#pragma once
// What scripts see of the Lua bridge: the controller's further environments, module loader and string
// bus; the conversions of LuaParamDefine; the slots of LuaExtends; the fields of test_uv; and the plain
// vectors and rotations, script values Vector2(x, y), Vector3(x, y, z) and Quaternion(x, y, z, w).

#include <memory>
#include <optional>
#include <string>

#include "core/LuaController.h"
#include "core/LuaExtends.h"
#include "core/LuaParamDefine.h"
#include "core/ScriptCallbacks.h"
#include "core/test_uv.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Vector.h"
#include "engine/script/ScriptClass.h"

template <>
struct engine::script::ScriptClass<engine::runtime::Vec2> {
    static constexpr const char* name = "Vector2";
    template <class D>
    static void members(D& d) {
        using V = engine::runtime::Vec2;
        // The constructor returns the new value in a unique_ptr, so ownership passes to the
        // binder.
        d.constructor([](float x, float y) { return std::make_unique<V>(V{x, y}); });
        d.field("x", &V::x);
        d.field("y", &V::y);
    }
};

template <>
struct engine::script::ScriptClass<engine::runtime::Vector3> {
    static constexpr const char* name = "Vector3";
    template <class D>
    static void members(D& d) {
        using V = engine::runtime::Vector3;
        // The three numbers are taken as floats, so a Lua number with more precision is rounded.
        d.constructor([](float x, float y, float z) { return std::make_unique<V>(V{x, y, z}); });
        d.field("x", &V::x);
        d.field("y", &V::y);
        d.field("z", &V::z);
    }
};

template <>
struct engine::script::ScriptClass<engine::runtime::Quaternion> {
    static constexpr const char* name = "Quaternion";
    template <class D>
    static void members(D& d) {
        using Q = engine::runtime::Quaternion;
        // The order is x, y, z, w with the scalar part last. The parts are stored as given and not
        // normalized, so Quaternion(0, 0, 0, 2) keeps its length of 2.
        d.constructor([](float x, float y, float z, float w) { return std::make_unique<Q>(Q{x, y, z, w}); });
        d.field("x", &Q::x);
        d.field("y", &Q::y);
        d.field("z", &Q::z);
        d.field("w", &Q::w);
    }
};

template <>
struct engine::script::ScriptClass<engine::script::LuaState> {
    static constexpr const char* name = "vell.core.LuaRunner";
    template <class D>
    static void members(D& d) {
        // The chunk name may be left out and is then "chunk", the name LuaController uses for its
        // own runs. The result of run goes back to the script, so the script has to check it.
        d.method("run",
                 [](engine::script::LuaState& self, std::string code, std::optional<std::string> chunkName) {
                     return self.run(code, chunkName.value_or("chunk"));
                 });
    }
};

template <>
struct engine::script::ScriptClass<vell::core::LuaController> {
    static constexpr const char* name = "vell.core.LuaController";
    static constexpr const char* hook = "LuaController";
    template <class D>
    static void members(D& d) {
        using C = vell::core::LuaController;
        namespace es = engine::script;
        using Strings = vell::core::Callback<std::string>;
        // This returns a LuaState, which scripts see as the vell.core.LuaRunner described above.
        d.function("createLuaRuuner", &C::createLuaRuuner);
        d.function("loader", &C::loader);
        // A script passes a Lua function, while the bus takes a Callback. subscribeScript supplies
        // the Callback and the lambda registers it through the controller, which also records it.
        // The lambda refers to type by reference, so it is valid only during this call.
        d.body(es::MemberKind::Function, "addListenerSting",
               es::functionThunk([](std::string type, es::LuaRef fn) {
                   vell::core::subscribeScript<std::string>(
                       type, fn, [&](const Strings& cb) { C::addListenerSting(type, cb); });
               }),
               &C::addListenerSting);
        // Removal compares callbacks, so cb has to equal the one that was subscribed for the same
        // type and Lua function; otherwise the listener stays.
        d.body(es::MemberKind::Function, "removeListenerSting",
               es::functionThunk([](std::string type, es::LuaRef fn) {
                   vell::core::unsubscribeScript<std::string>(
                       type, fn, [&](const Strings& cb) { C::removeListenerSting(type, cb); });
               }),
               &C::removeListenerSting);
        d.function("broastListennerString", &C::broastListennerString);
        // Bound as a method because it needs a controller object; the functions above are static
        // and need none.
        d.method("loadHotFix", &C::loadHotFix);
    }
};

template <>
struct engine::script::ScriptClass<vell::core::LuaParamDefine> {
    static constexpr const char* name = "vell.core.LuaParamDefine";
    static constexpr const char* hook = "LuaParamDefine";
    template <class D>
    static void members(D& d) {
        // Takes and returns the value by copy, so a script gets its own vector back unchanged
        // unless the hook is replaced.
        d.function("toVector3", &vell::core::LuaParamDefine::toVector3);
        d.function("toQuaternion", &vell::core::LuaParamDefine::toQuaternion);
    }
};

template <>
struct engine::script::ScriptClass<LuaExtends> {
    static constexpr const char* name = "LuaExtends";
    static constexpr const char* hook = "LuaExtends";
    template <class D>
    static void members(D& d) {
        // Both steps are protected in LuaExtends; naming them here compiles only because that
        // class declares ScriptClass a friend.
        d.slot("onStart", &LuaExtends::onStart);
        d.slot("onUpdate", &LuaExtends::onUpdate);
    }
};

template <>
struct engine::script::ScriptClass<test_uv> {
    static constexpr const char* name = "test_uv";
    template <class D>
    static void members(D& d) {
        // No hook name is given for this type: scripts reach its fields but replace no methods
        // here.
        d.field("x1speed", &test_uv::x1speed);
        d.field("y1speed", &test_uv::y1speed);
        d.field("v1", &test_uv::v1);
    }
};
