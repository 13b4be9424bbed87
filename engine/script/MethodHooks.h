#pragma once
// Replaceable methods: every method that starts with SCRIPT_HOOK (or SCRIPT_HOOK_STATIC) has a slot,
// keyed "Class.method", that a script can fill with a function; the method then calls that function
// instead of running its own body. With nothing installed the test is one load and one branch.
//
//   void Shop::buy(int id, int count) {
//       SCRIPT_HOOK(Shop, buy, id, count);
//       ...
//   }
//   static int Shop::price(int id) { SCRIPT_HOOK_STATIC(Shop, price, id); ... }
//
// The replacement gets the object (for a member function) and the arguments; its first result is
// converted to the method's result type (the type's default value when it does not convert). An
// error in it is logged under the method's name and the default value is returned.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <lua.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/runtime/Log.h"
#include "engine/script/LuaRef.h"
#include "engine/script/Stack.h"

namespace engine::script {

// The slot of one hookable method: the installed replacement, or null. Read without ordering, so
// that a method running off the main thread sees either value and the test stays one plain load.
struct HookSlot {
    explicit HookSlot(const char* name);
    std::atomic<const LuaRef*> target{nullptr};
};

class MethodHooks {
  public:
    // Installs fn as the replacement of "Class.method"; false (and logged) when no method has that name.
    static bool install(std::string_view name, LuaRef fn);
    // Removes the replacement; false when none was installed.
    static bool remove(std::string_view name);
    static bool installed(std::string_view name);
    // The names of all hookable methods, sorted.
    static std::vector<std::string> names();
    // Removes every replacement that lives in env (it is going away).
    static void removeAllOf(const LuaState& env);
    // Gives env the table `hotfix`: replace(name, fn), restore(name), installed(name), methods().
    static void openLibrary(LuaState& env);
};

template <std::size_t N>
struct HookName {
    char text[N];
    constexpr HookName(const char (&s)[N]) { std::copy_n(s, N, text); }
};

// One slot per method name, registered before main.
template <HookName Name>
struct HookSite {
    static inline HookSlot slot{Name.text};
};

namespace detail {

// The replacement's first result as R; R's default when it does not convert.
template <class R>
R hookResult(lua_State* L, const char* name) {
    using V = std::remove_cvref_t<R>;
    static_assert(std::is_default_constructible_v<V>, "the result type needs a default value");
    if constexpr (std::is_reference_v<R>) {
        if (V* object = toObject<V>(L, -1)) return *object;
        static thread_local V holder{};
        holder = hookResult<V>(L, name);
        return holder;
    } else if constexpr (gettable<V>) {
        if (lua_isnoneornil(L, -1)) return V{};
        try {
            return get<V>(L, -1);
        } catch (const ScriptError& e) {
            runtime::Log::error(
                std::string("replacement of ") + name + " returned a wrong value: " + e.what(), name);
            return V{};
        }
    } else {
        return V{};
    }
}

}  // namespace detail

namespace detail {

// Runs the replacement with the given object and arguments; R's default when it fails.
template <class R, class... A>
R runHook(const LuaRef& target, const char* name, const A&... args) {
    const LuaRef fn = target;  // the replacement may remove itself
    if (LuaState* env = fn.state()) {
        std::lock_guard lock(env->mutex());
        lua_State* L = env->raw();
        const int top = lua_gettop(L);
        fn.push(L);
        (push(L, args), ...);
        if (env->protectedCall(static_cast<int>(sizeof...(A)), 1, name)) {
            if constexpr (!std::is_void_v<R>) {
                struct Restore {
                    lua_State* L;
                    int top;
                    ~Restore() { lua_settop(L, top); }
                } restore{L, top};
                return hookResult<R>(L, name);
            }
        }
        lua_settop(L, top);
    }
    if constexpr (!std::is_void_v<R>) {
        using V = std::remove_cvref_t<R>;
        if constexpr (std::is_reference_v<R>) {
            static thread_local V holder{};
            holder = V{};
            return holder;
        } else {
            return V{};
        }
    }
}

// Small trivially copyable parameters travel in registers, everything else by reference, so that
// the method's own test needs no stack frame.
template <class P>
using HookParam = std::conditional_t<std::is_trivially_copyable_v<std::remove_cvref_t<P>> &&
                                         sizeof(std::remove_cvref_t<P>) <= 2 * sizeof(void*) &&
                                         !std::is_lvalue_reference_v<P>,
                                     std::remove_cvref_t<P>, const std::remove_reference_t<P>&>;

}  // namespace detail

// The out-of-line, cold call of the replacement of a method of type F.
template <class F>
struct HookCall;
template <class R, class C, class... P>
struct HookCall<R (C::*)(P...)> {
    [[gnu::noinline, gnu::cold]] static R call(const LuaRef& t, const char* name, C* self,
                                               detail::HookParam<P>... args) {
        return detail::runHook<R>(t, name, self, args...);
    }
};
template <class R, class C, class... P>
struct HookCall<R (C::*)(P...) const> {
    [[gnu::noinline, gnu::cold]] static R call(const LuaRef& t, const char* name, const C* self,
                                               detail::HookParam<P>... args) {
        return detail::runHook<R>(t, name, self, args...);
    }
};
template <class R, class C, class... P>
struct HookCall<R (C::*)(P...) noexcept> : HookCall<R (C::*)(P...)> {};
template <class R, class C, class... P>
struct HookCall<R (C::*)(P...) const noexcept> : HookCall<R (C::*)(P...) const> {};
template <class R, class... P>
struct HookCall<R (*)(P...)> {
    [[gnu::noinline, gnu::cold]] static R call(const LuaRef& t, const char* name,
                                               detail::HookParam<P>... args) {
        return detail::runHook<R>(t, name, args...);
    }
};
template <class R, class... P>
struct HookCall<R (*)(P...) noexcept> : HookCall<R (*)(P...)> {};

}  // namespace engine::script

#define SCRIPT_HOOK(Class, method, ...)                                                                      \
    if (const auto* script_hook_ =                                                                           \
            ::engine::script::HookSite<#Class "." #method>::slot.target.load(std::memory_order_relaxed);     \
        script_hook_ == nullptr) [[likely]] {                                                                \
    } else                                                                                                   \
        return ::engine::script::HookCall<decltype(&Class::method)>::call(*script_hook_, #Class "." #method, \
                                                                          this __VA_OPT__(, ) __VA_ARGS__)

#define SCRIPT_HOOK_STATIC(Class, method, ...)                                                           \
    if (const auto* script_hook_ =                                                                       \
            ::engine::script::HookSite<#Class "." #method>::slot.target.load(std::memory_order_relaxed); \
        script_hook_ == nullptr) [[likely]] {                                                            \
    } else                                                                                               \
        return ::engine::script::HookCall<decltype(&Class::method)>::call(                               \
            *script_hook_, #Class "." #method __VA_OPT__(, ) __VA_ARGS__)
