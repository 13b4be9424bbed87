#pragma once
// Exposing C++ to scripts: functions, and classes with constructors, methods, fields and statics,
// reached from scripts by their dotted name ("game.Player.new" is the table game.Player).
// A C++ exception or a value of the wrong kind becomes a script error; nothing unwinds through C++.

#include <functional>
#include <lua.hpp>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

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
            throw ScriptError("argument " + std::to_string(index) + ": expected " +
                              expectedObject(typeid(V)));
        return static_cast<P>(*object);
    } else {
        try {
            return get<V>(L, index);
        } catch (const ScriptError& e) {
            throw ScriptError("argument " + std::to_string(index) + ": " + e.what());
        }
    }
}

// Whether parameter I of Args is handed back to the script: an out or ref parameter, never the object
// a method is called on (the first Self parameters).
template <class Args, std::size_t I, std::size_t Self>
constexpr bool outAt = I >= Self&& isOutParam<std::tuple_element_t<I, Args>>;

// What a call holds of one argument: the boxed object a class reference binds to, a converted value,
// or, for an out or ref parameter, a value of its own (the script's when it gives one, else empty).
// A span's items are held as a list.
template <class V>
struct SpanItems {
    using type = void;
};
template <class T, std::size_t N>
struct SpanItems<std::span<T, N>> {
    using type = std::vector<std::remove_cv_t<T>>;
};

template <class Args, std::size_t I, std::size_t Self>
using Held = std::conditional_t<
    outAt<Args, I, Self>, std::remove_cvref_t<std::tuple_element_t<I, Args>>,
    std::conditional_t<IsSpan<std::remove_cvref_t<std::tuple_element_t<I, Args>>>::value,
                       typename SpanItems<std::remove_cvref_t<std::tuple_element_t<I, Args>>>::type,
                       decltype(argument<std::tuple_element_t<I, Args>>(nullptr, 0))>>;

template <class Args, std::size_t I, std::size_t Self>
Held<Args, I, Self> hold(lua_State* L, int index) {
    using P = std::tuple_element_t<I, Args>;
    if constexpr (outAt<Args, I, Self>) {
        using V = std::remove_cvref_t<P>;
        if (lua_isnoneornil(L, index)) return V{};
        return argument<V>(L, index);
    } else if constexpr (IsSpan<std::remove_cvref_t<P>>::value) {
        return argument<Held<Args, I, Self>>(L, index);
    } else {
        return argument<P>(L, index);
    }
}

// How a held argument goes to the call: an out parameter and a boxed object as they are, a converted
// value moved.
template <class Args, std::size_t I, std::size_t Self, class Tuple>
decltype(auto) pass(Tuple& held) {
    using H = Held<Args, I, Self>;
    if constexpr (outAt<Args, I, Self> || std::is_reference_v<H>)
        return std::get<I>(held);
    else
        return std::move(std::get<I>(held));
}

// A value the script gets as its own: an object of a bound class returned by value is copied into a box
// the script owns (a box of the local would outlive it).
template <class V>
void pushResult(lua_State* L, V&& value) {
    using U = std::remove_cvref_t<V>;
    if constexpr (boxedByAddress<U> && std::is_move_constructible_v<U>) {
        if (boundClassName(typeid(U)) != nullptr) {
            pushOwned(L, std::make_unique<U>(std::forward<V>(value)));
            return;
        }
    }
    push(L, value);
}

// Whether the script's arguments from `first` on suit the parameters Args (a dry run of their
// conversion); out and ref parameters and trailing optional ones may be left out.
template <class Args, std::size_t Self>
bool accepts(lua_State* L, int first) {
    constexpr std::size_t n = std::tuple_size_v<Args>;
    const int given = lua_gettop(L) - first + 1;
    if (given > static_cast<int>(n)) return false;
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        bool ok = true;
        auto one = [&](auto index) {
            constexpr std::size_t K = decltype(index)::value;
            using V = std::remove_cvref_t<std::tuple_element_t<K, Args>>;
            const int at = first + static_cast<int>(K);
            if (!ok) return;
            if (at > lua_gettop(L)) {
                ok = outAt<Args, K, Self> || IsOptional<V>::value || std::is_pointer_v<V>;
                return;
            }
            try {
                (void)hold<Args, K, Self>(L, at);
            } catch (const ScriptError&) {
                ok = false;
            }
        };
        (one(std::integral_constant<std::size_t, I>{}), ...);
        (void)one;
        return ok;
    }
    (std::make_index_sequence<n>{});
}

template <class R, class Args, std::size_t Self, class F>
Thunk thunkOf(F f, int first) {
    return [f = std::move(f), first](lua_State* L) mutable {
        constexpr std::size_t n = std::tuple_size_v<Args>;
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            // Braced: the arguments convert from the first to the last.
            std::tuple<Held<Args, I, Self>...> held{hold<Args, I, Self>(L, first + static_cast<int>(I))...};
            int results = 0;
            if constexpr (IsUniquePtr<std::remove_cvref_t<R>>::value) {
                pushOwned(L, std::invoke(f, pass<Args, I, Self>(held)...));
                results = 1;
            } else if constexpr (std::is_void_v<R>) {
                std::invoke(f, pass<Args, I, Self>(held)...);
            } else if constexpr (std::is_reference_v<R>) {
                push(L, std::invoke(f, pass<Args, I, Self>(held)...));
                results = 1;
            } else {
                pushResult(L, std::invoke(f, pass<Args, I, Self>(held)...));
                results = 1;
            }
            auto out = [&](auto index) {
                constexpr std::size_t K = decltype(index)::value;
                if constexpr (outAt<Args, K, Self>) {
                    pushResult(L, std::get<K>(held));
                    ++results;
                }
            };
            (out(std::integral_constant<std::size_t, I>{}), ...);
            (void)out;
            return results;
        }
        (std::make_index_sequence<n>{});
    };
}

}  // namespace detail

// A thunk of a callable (function pointer or lambda) whose first argument is at stack index `first`.
template <class F>
Thunk functionThunk(F f, int first = 1) {
    using S = detail::Signature<std::decay_t<F>>;
    return detail::thunkOf<typename S::Ret, typename S::Args, 0>(std::move(f), first);
}

// A thunk of a method (a member function, or a callable taking the object first).
template <class F>
Thunk methodThunk(F f) {
    if constexpr (std::is_member_function_pointer_v<F>) {
        using S = detail::MemberSignature<F>;
        return detail::thunkOf<typename S::Ret, typename S::Args, 1>(f, 1);
    } else {
        using S = detail::Signature<std::decay_t<F>>;
        return detail::thunkOf<typename S::Ret, typename S::Args, 1>(std::move(f), 1);
    }
}

// One thunk of the forms of an overloaded name: the first form whose parameters the script's
// arguments suit runs.
template <class... F>
Thunk formsThunk(std::string name, F... forms) {
    struct Form {
        bool (*accepts)(lua_State*, int);
        Thunk thunk;
    };
    auto one = []<class G>(G g) {
        using S = detail::Signature<std::decay_t<G>>;
        return Form{&detail::accepts<typename S::Args, 0>, functionThunk(std::move(g))};
    };
    std::vector<Form> list{one(std::move(forms))...};
    return [list = std::move(list), name = std::move(name)](lua_State* L) {
        for (const Form& form : list)
            if (form.accepts(L, 1)) return form.thunk(L);
        throw ScriptError("no form of " + name + " takes these arguments");
    };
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
// Objects of the class reach the members of the class named `base` that it has not.
void setBaseClass(lua_State* L, const std::string& name, const char* base);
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
        detail::addMember(L_, name_, "methods", name, methodThunk(std::move(f)));
        return *this;
    }

    // A field read and written by scripts.
    template <class M, class B>
    requires std::is_base_of_v<B, T> ClassBinder& property(const char* name, M B::*field) {
        detail::addMember(L_, name_, "getters", name, methodThunk([field](T& self) { return self.*field; }));
        detail::addMember(L_, name_, "setters", name,
                          methodThunk([field](T& self, M value) { self.*field = std::move(value); }));
        return *this;
    }

    // A field that scripts read, through a callable taking T& (or const T&).
    template <class F>
    ClassBinder& getter(const char* name, F f) {
        detail::addMember(L_, name_, "getters", name, methodThunk(std::move(f)));
        return *this;
    }

    // A method thunk of its own (forms, a hand-written body).
    ClassBinder& methodBody(const char* name, Thunk thunk) {
        detail::addMember(L_, name_, "methods", name, std::move(thunk));
        return *this;
    }

    // A static value that scripts read, with a hand-written body.
    ClassBinder& staticGetterBody(const char* name, Thunk thunk) {
        detail::addMember(L_, name_, "staticGetters", name, std::move(thunk));
        return *this;
    }

    const std::string& name() const { return name_; }
    lua_State* luaState() const { return L_; }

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
