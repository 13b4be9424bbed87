#pragma once
// Moving C++ values to and from a Lua stack. Numbers, booleans, texts, optionals, vectors, std::any
// and Lua references convert by value; objects of bound classes travel as boxes (owned by the script
// when it created them, observed otherwise), objects of other classes as opaque handles.

#include <any>
#include <cstdint>
#include <functional>
#include <lua.hpp>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/runtime/Lifetime.h"
#include "engine/script/LuaRef.h"
#include "engine/script/MethodHooks.h"
#include "engine/script/ObjectLife.h"
#include "engine/script/ValueTraits.h"

namespace engine::script {

// A script value that does not fit the C++ side; the binding turns it into a script error.
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A C++ object as a script sees it. An object the script does not own is held by a share of it
// (`hold`) or watched by the token of its life: once that expires the object is gone, and any use of
// the box is a script error naming the class.
struct ObjectBox {
    void* ptr;
    const std::type_info* type;
    void (*destroy)(void*);  // null when the script does not own the object
    std::shared_ptr<const void> hold;
    runtime::LifeToken life;
};

// The metatable name of a bound class, or null.
const char* boundClassName(const std::type_info& type);
void setBoundClassName(const std::type_info& type, std::string name);

// How a value of a bound class is copied into a box the script owns; null for a class that does not
// copy.
struct BoxCopy {
    void* (*copy)(const void*);
    void (*destroy)(void*);
};
const BoxCopy* boundCopy(const std::type_info& type);
void setBoundCopy(const std::type_info& type, BoxCopy copy);

// A class declared with a base (ScriptClass<T>::base): its object in a box is taken where the base is
// wanted, and an object of the base whose own class is that one travels as its own class. Upcast turns
// the address of a derived object into that of its base; null when the pair is not declared.
using Upcast = void* (*)(void*);
Upcast boundUpcast(const std::type_info& derived, const std::type_info& base);
void setBoundBase(const std::type_info& derived, const std::type_info& base, Upcast cast);

// How a std::any holding a type other than the basic ones reaches a script (e.g. a message).
using AnyPusher = std::function<void(lua_State*, const std::any&)>;
void setAnyPusher(const std::type_info& type, AnyPusher pusher);
void pushAny(lua_State* L, const std::any& value);
// nil, boolean, integer (std::int64_t), number (double), text (std::string), otherwise a LuaRef.
std::any getAny(lua_State* L, int index);

[[noreturn]] void throwGone(const std::type_info& type);

// A class in words for an error: "a vell.core.DateTime" when it is bound, "an object" otherwise.
std::string expectedObject(const std::type_info& type);

// The box at index when it holds an object of that type, or of a class declared with it as its base;
// null otherwise. A box whose object is gone is a script error.
inline void* toObject(lua_State* L, int index, const std::type_info& type) {
    auto* box = static_cast<ObjectBox*>(lua_touserdata(L, index));
    if (box == nullptr || lua_type(L, index) != LUA_TUSERDATA || lua_rawlen(L, index) != sizeof(ObjectBox))
        return nullptr;
    if (box->type == nullptr) return nullptr;
    Upcast cast = nullptr;
    if (*box->type != type && (cast = boundUpcast(*box->type, type)) == nullptr) return nullptr;
    if (box->ptr == nullptr || box->life.expired()) throwGone(type);
    return cast != nullptr ? cast(box->ptr) : box->ptr;
}

template <class T>
T* toObject(lua_State* L, int index) {
    return static_cast<T*>(toObject(L, index, typeid(T)));
}

// The object of the box at index as a share, when the box holds a share of exactly a T; null
// otherwise.
template <class T>
std::shared_ptr<T> toShared(lua_State* L, int index) {
    T* object = toObject<T>(L, index);
    if (object == nullptr) return nullptr;
    const auto& hold = static_cast<ObjectBox*>(lua_touserdata(L, index))->hold;
    if (!hold) return nullptr;
    return std::shared_ptr<T>(std::const_pointer_cast<void>(hold), object);
}

// An object of the given class: a box when the class is bound, an opaque handle otherwise, nil for null.
// `destroy` gives the object to the script; `hold` is a share the box keeps; `life` watches it.
inline void pushObject(lua_State* L, void* object, const std::type_info& type,
                       void (*destroy)(void*) = nullptr, std::shared_ptr<const void> hold = {},
                       runtime::LifeToken life = {}) {
    if (object == nullptr) {
        lua_pushnil(L);
        return;
    }
    const char* name = boundClassName(type);
    if (name == nullptr) {
        lua_pushlightuserdata(L, object);
        return;
    }
    void* memory = lua_newuserdatauv(L, sizeof(ObjectBox), 0);
    new (memory) ObjectBox{object, &type, destroy, std::move(hold), std::move(life)};
    luaL_setmetatable(L, name);
}

// The identity of a script value: the object a box shows, else the Lua object itself; null for a
// value without one (nil, a boolean, a number).
inline const void* identityOf(lua_State* L, int index) {
    switch (lua_type(L, index)) {
        case LUA_TNONE:
        case LUA_TNIL:
        case LUA_TBOOLEAN:
        case LUA_TNUMBER:
            return nullptr;
        case LUA_TUSERDATA:
            if (lua_rawlen(L, index) == sizeof(ObjectBox)) {
                const auto* box = static_cast<const ObjectBox*>(lua_touserdata(L, index));
                if (box->type != nullptr && box->ptr != nullptr) return box->ptr;
            }
            break;
        default:
            break;
    }
    return lua_topointer(L, index);
}

// An object the script observes, watched by its life (lifeOf); as its own class when that class is
// declared with U as its base.
template <class T>
void pushObject(lua_State* L, T* object) {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_polymorphic_v<U>) {
        if (object != nullptr) {
            const std::type_info& own = typeid(*object);
            if (own != typeid(U) && boundUpcast(own, typeid(U)) != nullptr) {
                pushObject(L, const_cast<void*>(dynamic_cast<const void*>(object)), own, nullptr, {},
                           lifeOf(object));
                return;
            }
        }
    }
    pushObject(L, const_cast<U*>(object), typeid(U), nullptr, {}, lifeOf(object));
}

// A new object that the script owns: destroyed when the script lets it go.
template <class T>
void pushOwned(lua_State* L, std::unique_ptr<T> object) {
    using U = std::remove_cv_t<T>;
    pushObject(L, const_cast<U*>(object.release()), typeid(U), [](void* p) { delete static_cast<T*>(p); });
}

// An object that lives as long as its owner: watched by the life of `owner`, also an object.
template <class T, class O>
void pushPart(lua_State* L, T* part, const O& owner) {
    using U = std::remove_cv_t<T>;
    pushObject(L, const_cast<U*>(part), typeid(U), nullptr, {}, lifeOf(&owner));
}

// The same for the owner in the box at ownerIndex: the part keeps the owner's share and life.
void pushPartOfBox(lua_State* L, void* part, const std::type_info& type, int ownerIndex);

// A shared object: the box keeps a share, so the object stays while the script holds it.
template <class T>
void pushShared(lua_State* L, const std::shared_ptr<T>& object) {
    using U = std::remove_cv_t<T>;
    pushObject(L, const_cast<U*>(object.get()), typeid(U), nullptr, object);
}

// Whether push boxes a T by its address (an object of a class, not a value of a basic kind).
template <class T>
constexpr bool boxedByAddress =
    std::is_class_v<T> && !std::is_convertible_v<const T&, std::string_view> && !std::is_same_v<T, LuaRef> &&
    !std::is_same_v<T, std::any> && !detail::IsOptional<T>::value && !detail::IsVector<T>::value &&
    !detail::IsSharedPtr<T>::value;

template <class T>
void push(lua_State* L, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        lua_pushboolean(L, value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        lua_pushinteger(L, static_cast<lua_Integer>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        lua_pushnumber(L, static_cast<lua_Number>(value));
    } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
        lua_pushnil(L);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        const std::string_view text(value);
        lua_pushlstring(L, text.data(), text.size());
    } else if constexpr (std::is_same_v<T, LuaRef>) {
        value.push(L);
    } else if constexpr (std::is_same_v<T, std::any>) {
        pushAny(L, value);
    } else if constexpr (detail::IsOptional<T>::value) {
        if (value)
            push(L, *value);
        else
            lua_pushnil(L);
    } else if constexpr (detail::IsVector<T>::value) {
        lua_createtable(L, static_cast<int>(value.size()), 0);
        lua_Integer i = 1;
        using Item = typename T::value_type;
        for (const auto& item : value) {
            // An object of a bound class in a list is the script's own copy: the list may be a local.
            if constexpr (boxedByAddress<Item> && std::is_copy_constructible_v<Item>) {
                if (boundClassName(typeid(Item)) != nullptr)
                    pushOwned(L, std::make_unique<Item>(item));
                else
                    push(L, item);
            } else {
                push(L, item);
            }
            lua_rawseti(L, -2, i++);
        }
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        pushShared(L, value);
    } else if constexpr (std::is_pointer_v<T>) {
        pushObject(L, value);
    } else {
        pushObject(L, &value);
    }
}

template <class T>
T get(lua_State* L, int index);

namespace detail {

// The function at index; empty for nil, a script error for any other value.
inline LuaRef functionAt(lua_State* L, int index) {
    if (lua_isnil(L, index)) return {};
    if (!lua_isfunction(L, index)) throw ScriptError("expected a function");
    return LuaRef::at(L, index);
}

template <class... A>
std::function<void(A...)> toFunction(lua_State* L, int index) {
    LuaRef fn = functionAt(L, index);
    if (!fn) return {};
    return [fn = std::move(fn)](A... args) { callScriptWith(fn, "callback", args...); };
}

// Calls each() with the items 1..n of the list at index pushed on top, one at a time.
template <class F>
void forEachItem(lua_State* L, int index, F&& each) {
    if (!lua_istable(L, index)) throw ScriptError("expected a table");
    const lua_Integer n = static_cast<lua_Integer>(lua_rawlen(L, index));
    for (lua_Integer i = 1; i <= n; ++i) {
        lua_rawgeti(L, index, i);
        try {
            each();
        } catch (...) {
            lua_pop(L, 1);
            throw;
        }
        lua_pop(L, 1);
    }
}

template <class V>
std::vector<V> toVector(lua_State* L, int index) {
    std::vector<V> out;
    forEachItem(L, index, [&] { out.push_back(get<V>(L, -1)); });
    return out;
}

template <class T>
struct FunctionArgs;
template <class... A>
struct FunctionArgs<std::function<void(A...)>> {
    static std::function<void(A...)> from(lua_State* L, int index) { return toFunction<A...>(L, index); }
};

}  // namespace detail

template <class T>
T get(lua_State* L, int index) {
    index = lua_absindex(L, index);
    if constexpr (std::is_same_v<T, bool>) {
        return lua_toboolean(L, index) != 0;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        int ok = 0;
        const lua_Integer v = lua_tointegerx(L, index, &ok);
        if (!ok) throw ScriptError("expected an integer");
        return static_cast<T>(v);
    } else if constexpr (std::is_floating_point_v<T>) {
        int ok = 0;
        const lua_Number v = lua_tonumberx(L, index, &ok);
        if (!ok) throw ScriptError("expected a number");
        return static_cast<T>(v);
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        if (lua_type(L, index) != LUA_TSTRING) throw ScriptError("expected a text");
        std::size_t size = 0;
        const char* text = lua_tolstring(L, index, &size);
        return T(text, size);
    } else if constexpr (std::is_same_v<T, LuaRef>) {
        return lua_isnoneornil(L, index) ? LuaRef() : LuaRef::at(L, index);
    } else if constexpr (std::is_same_v<T, std::any>) {
        return getAny(L, index);
    } else if constexpr (detail::IsOptional<T>::value) {
        if (lua_isnoneornil(L, index)) return std::nullopt;
        return get<typename T::value_type>(L, index);
    } else if constexpr (detail::IsVector<T>::value) {
        return detail::toVector<typename T::value_type>(L, index);
    } else if constexpr (detail::IsFunction<T>::value) {
        return detail::FunctionArgs<T>::from(L, index);
    } else if constexpr (std::is_pointer_v<T>) {
        using U = std::remove_cv_t<std::remove_pointer_t<T>>;
        if (lua_isnoneornil(L, index)) return nullptr;
        if (U* object = toObject<U>(L, index)) return object;
        throw ScriptError("expected " + expectedObject(typeid(U)));
    } else {
        if (T* object = toObject<T>(L, index)) return *object;
        throw ScriptError("expected " + expectedObject(typeid(T)));
    }
}

}  // namespace engine::script
