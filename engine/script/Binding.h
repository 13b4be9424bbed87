#pragma once
// Exposing C++ to scripts: functions, and classes with constructors, methods, fields and statics,
// reached from scripts by their dotted name ("game.Player.new" is the table game.Player).
// A C++ exception or a value of the wrong kind becomes a script error; nothing unwinds through C++.

#include <functional>
#include <lua.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/script/LuaState.h"
#include "engine/script/Stack.h"

namespace engine::script {

// A C++ body of a script function: reads its arguments, pushes its results, returns their number.
using Thunk = std::function<int(lua_State*)>;

// Pushes a script function that runs `thunk`.
void pushThunk(lua_State* L, Thunk thunk);
// Pushes (creating when missing) the table at a dotted global name.
void pushTable(lua_State* L, std::string_view dottedName);

namespace detail {

template <class F>
struct Signature : Signature<decltype(&F::operator())> {};
template <class R, class... A>
struct Signature<R (*)(A...)> {
    using Ret = R;
    using Args = std::tuple<A...>;
};
template <class R, class... A>
struct Signature<R(A...)> : Signature<R (*)(A...)> {};
template <class R, class L, class... A>
struct Signature<R (L::*)(A...) const> : Signature<R (*)(A...)> {};
template <class R, class L, class... A>
struct Signature<R (L::*)(A...)> : Signature<R (*)(A...)> {};

// Member functions as functions of the object first.
template <class M>
struct MemberSignature;
template <class R, class C, class... A>
struct MemberSignature<R (C::*)(A...)> {
    using Ret = R;
    using Args = std::tuple<C&, A...>;
};
template <class R, class C, class... A>
struct MemberSignature<R (C::*)(A...) const> {
    using Ret = R;
    using Args = std::tuple<const C&, A...>;
};

// One argument as the parameter type P: class references bind to the boxed object itself.
template <class P>
decltype(auto) argument(lua_State* L, int index) {
    using V = std::remove_cvref_t<P>;
    if constexpr (std::is_lvalue_reference_v<P> && std::is_class_v<V> && !std::is_same_v<V, std::string> &&
                  !std::is_same_v<V, std::string_view> && !std::is_same_v<V, LuaRef> &&
                  !std::is_same_v<V, std::any> && !IsOptional<V>::value && !IsVector<V>::value &&
                  !IsFunction<V>::value) {
        V* object = nullptr;
        try {
            object = toObject<V>(L, index);
        } catch (const ScriptError& e) {
            throw ScriptError("argument " + std::to_string(index) + ": " + e.what());
        }
        if (object == nullptr)
            throw ScriptError("argument " + std::to_string(index) + ": expected an object");
        return static_cast<P>(*object);
    } else {
        try {
            return get<V>(L, index);
        } catch (const ScriptError& e) {
            throw ScriptError("argument " + std::to_string(index) + ": " + e.what());
        }
    }
}

template <class T>
struct IsUniquePtr : std::false_type {};
template <class T>
struct IsUniquePtr<std::unique_ptr<T>> : std::true_type {};

template <class R, class Args, class F>
Thunk thunkOf(F f, int first) {
    return [f = std::move(f), first](lua_State* L) mutable {
        constexpr std::size_t n = std::tuple_size_v<Args>;
        if constexpr (IsUniquePtr<std::remove_cvref_t<R>>::value) {
            auto made = [&]<std::size_t... I>(std::index_sequence<I...>) {
                return std::invoke(
                    f, argument<std::tuple_element_t<I, Args>>(L, first + static_cast<int>(I))...);
            }
            (std::make_index_sequence<n>{});
            pushOwned(L, std::move(made));
            return 1;
        } else if constexpr (std::is_void_v<R>) {
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                std::invoke(f, argument<std::tuple_element_t<I, Args>>(L, first + static_cast<int>(I))...);
            }
            (std::make_index_sequence<n>{});
            return 0;
        } else {
            decltype(auto) result = [&]<std::size_t... I>(std::index_sequence<I...>)->decltype(auto) {
                return std::invoke(
                    f, argument<std::tuple_element_t<I, Args>>(L, first + static_cast<int>(I))...);
            }
            (std::make_index_sequence<n>{});
            using V = std::remove_cvref_t<R>;
            // An object returned by value is the script's own: a box of the local would outlive it.
            if constexpr (!std::is_reference_v<R> && boxedByAddress<V> && std::is_move_constructible_v<V>) {
                if (boundClassName(typeid(V)) != nullptr) {
                    pushOwned(L, std::make_unique<V>(std::move(result)));
                    return 1;
                }
            }
            push(L, result);
            return 1;
        }
    };
}

}  // namespace detail

// A thunk of a callable (function pointer or lambda) whose first argument is at stack index `first`.
template <class F>
Thunk functionThunk(F f, int first = 1) {
    using S = detail::Signature<std::decay_t<F>>;
    return detail::thunkOf<typename S::Ret, typename S::Args>(std::move(f), first);
}

// Sets a global function at a dotted name ("hotfix.replace").
template <class F>
void setFunction(LuaState& env, std::string_view dottedName, F f) {
    lua_State* L = env.raw();
    const auto dot = dottedName.rfind('.');
    if (dot == std::string_view::npos) {
        lua_pushglobaltable(L);
    } else {
        pushTable(L, dottedName.substr(0, dot));
    }
    pushThunk(L, functionThunk(std::move(f)));
    lua_setfield(L, -2, std::string(dottedName.substr(dot == std::string_view::npos ? 0 : dot + 1)).c_str());
    lua_pop(L, 1);
}

namespace detail {
// Creates the metatable of a class and its method, getter and setter tables; leaves nothing.
void openClass(lua_State* L, const std::string& name);
// Adds a thunk to one of the class's tables ("methods", "getters", "setters", "statics",
// "staticGetters", "staticSetters") or the constructor ("new").
void addMember(lua_State* L, const std::string& name, const char* kind, const char* member, Thunk thunk);
}  // namespace detail

// Binds class T under a dotted name. Scripts call T's constructors as name(...) and name.new(...),
// its methods as obj:method(...), read and write its fields as obj.field, and its statics as name.x.
template <class T>
class ClassBinder {
  public:
    ClassBinder(LuaState& env, std::string dottedName) : L_(env.raw()), name_(std::move(dottedName)) {
        setBoundClassName(typeid(T), name_);
        if constexpr (!std::is_base_of_v<runtime::Object, T> && detail::CopiesTruly<T>::value) {
            setBoundCopy(typeid(T), {[](const void* p) -> void* { return new T(*static_cast<const T*>(p)); },
                                     [](void* p) { delete static_cast<T*>(p); }});
        }
        detail::openClass(L_, name_);
    }

    // A factory returning std::unique_ptr<T>: the object belongs to the script.
    template <class F>
    ClassBinder& constructor(F make) {
        detail::addMember(L_, name_, "new", "new", functionThunk(std::move(make)));
        return *this;
    }

    // The same with a hand-written body.
    ClassBinder& constructorThunk(Thunk thunk) {
        detail::addMember(L_, name_, "new", "new", std::move(thunk));
        return *this;
    }

    // A member function of T, or a callable taking T& first.
    template <class F>
    ClassBinder& method(const char* name, F f) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            using S = detail::MemberSignature<F>;
            detail::addMember(L_, name_, "methods", name,
                              detail::thunkOf<typename S::Ret, typename S::Args>(f, 1));
        } else {
            detail::addMember(L_, name_, "methods", name, functionThunk(std::move(f)));
        }
        return *this;
    }

    // A field read and written by scripts.
    template <class M, class B>
    requires std::is_base_of_v<B, T> ClassBinder& property(const char* name, M B::*field) {
        detail::addMember(L_, name_, "getters", name,
                          functionThunk([field](T& self) { return self.*field; }));
        detail::addMember(L_, name_, "setters", name,
                          functionThunk([field](T& self, M value) { self.*field = std::move(value); }));
        return *this;
    }

    // A field that scripts read, through a callable taking T& (or const T&).
    template <class F>
    ClassBinder& getter(const char* name, F f) {
        detail::addMember(L_, name_, "getters", name, functionThunk(std::move(f)));
        return *this;
    }

    template <class F>
    ClassBinder& function(const char* name, F f) {
        detail::addMember(L_, name_, "statics", name, functionThunk(std::move(f)));
        return *this;
    }

    // The same with a hand-written body.
    ClassBinder& functionBody(const char* name, Thunk thunk) {
        detail::addMember(L_, name_, "statics", name, std::move(thunk));
        return *this;
    }

    // A static variable read and written by scripts.
    template <class V>
    ClassBinder& staticProperty(const char* name, V* variable) {
        detail::addMember(L_, name_, "staticGetters", name, functionThunk([variable] { return *variable; }));
        detail::addMember(L_, name_, "staticSetters", name,
                          functionThunk([variable](V value) { *variable = std::move(value); }));
        return *this;
    }

    // A static value that scripts read (and, with a setter, write) through callables.
    template <class Get>
    ClassBinder& staticGetter(const char* name, Get get) {
        detail::addMember(L_, name_, "staticGetters", name, functionThunk(std::move(get)));
        return *this;
    }
    template <class Get, class Set>
    ClassBinder& staticAccessor(const char* name, Get get, Set set) {
        staticGetter(name, std::move(get));
        detail::addMember(L_, name_, "staticSetters", name, functionThunk(std::move(set)));
        return *this;
    }

  private:
    lua_State* L_;
    std::string name_;
};

}  // namespace engine::script
