/*
 * Connects C++ classes and functions to Lua. openClass sets up two metatables for a class: one in
 * the registry for its objects, with methods, getters and setters, and one on the class's global
 * table, with the statics. addMember fills them, and the index handlers search them when a script
 * reads or writes a key. C++ functions are stored as Thunk userdata and run through callThunk,
 * which turns exceptions into Lua errors. Process-wide maps under one mutex record names, copies,
 * upcasts and pushers by C++ type. openClass must run before setBaseClass and addMember for the
 * same name.
 */
#include "engine/script/Binding.h"

#include <map>
#include <mutex>
#include <new>
#include <typeindex>
#include <utility>

namespace engine::script {

namespace {

constexpr const char* kThunkMeta = "engine.script.thunk";

// This and the maps below are function-local statics, built on first use, so registrations made
// while other static objects are being initialised find them ready.
std::mutex& registryMutex() {
    static std::mutex m;
    return m;
}

std::map<std::type_index, std::string>& classNames() {
    static std::map<std::type_index, std::string> names;
    return names;
}

std::map<std::type_index, BoxCopy>& classCopies() {
    static std::map<std::type_index, BoxCopy> copies;
    return copies;
}

std::map<std::pair<std::type_index, std::type_index>, Upcast>& upcasts() {
    static std::map<std::pair<std::type_index, std::type_index>, Upcast> casts;
    return casts;
}

std::map<std::type_index, AnyPusher>& anyPushers() {
    static std::map<std::type_index, AnyPusher> pushers;
    return pushers;
}

int callThunk(lua_State* L) {
    auto* thunk = static_cast<Thunk*>(lua_touserdata(L, lua_upvalueindex(1)));
    // A negative count means that the error value is on top of the stack. Starting at -1 sends
    // both catch branches to the lua_error below.
    int results = -1;
    try {
        results = (*thunk)(L);
    } catch (const std::exception& e) {
        lua_pushstring(L, e.what());
    } catch (...) {
        lua_pushliteral(L, "unknown C++ exception");
    }
    // Raised outside the handlers, because lua_error may leave by a long jump, which would skip
    // the clean-up of a caught exception.
    if (results < 0) return lua_error(L);
    return results;
}

int dropThunk(lua_State* L) {
    // Lua frees the block itself, so only the destructor is run, to match the placement new in
    // pushThunk.
    static_cast<Thunk*>(luaL_checkudata(L, 1, kThunkMeta))->~Thunk();
    return 0;
}

// Pushes the entry at the key (index 2) of the subtable `sub` of the class metatable at meta, else of
// its declared base's ("base" names it), and so on; false, nothing pushed, when none has it.
bool findMember(lua_State* L, int meta, const char* sub) {
    const int top = lua_gettop(L);
    lua_pushvalue(L, meta);
    while (true) {
        // In each round the metatable being searched lies at this same slot, top + 1, since a
        // base's metatable replaces that of the derived class.
        const int at = lua_gettop(L);
        lua_getfield(L, at, sub);
        lua_pushvalue(L, 2);
        if (lua_rawget(L, -2) != LUA_TNIL) {
            // The value found takes the metatable's slot and the rest is cut off, so the caller
            // gets exactly one new value.
            lua_replace(L, top + 1);
            lua_settop(L, top + 1);
            return true;
        }
        lua_settop(L, at);
        if (lua_getfield(L, at, "base") != LUA_TSTRING ||
            luaL_getmetatable(L, lua_tostring(L, -1)) != LUA_TTABLE) {
            lua_settop(L, top);
            return false;
        }
        lua_replace(L, at);
        lua_settop(L, at);
    }
}

// obj.key: a method, else a field getter, of the class or of its bases; else nil.
int objectIndex(lua_State* L) {
    // The whole base chain is searched for a method before any getter is tried, so a base's method
    // wins over a getter of the same name in the class itself.
    if (findMember(L, lua_upvalueindex(1), "methods")) return 1;
    if (!findMember(L, lua_upvalueindex(1), "getters")) {
        lua_pushnil(L);
        return 1;
    }
    lua_pushvalue(L, 1);
    lua_call(L, 1, 1);
    return 1;
}

// A member scripts may not write: read-only when the class has it, unknown otherwise.
int refuseWrite(lua_State* L, int meta, bool known) {
    lua_getfield(L, meta, "__name");
    const char* cls = lua_tostring(L, -1);
    // Converts keys that are not strings too, so the message can name a number or a boolean used
    // as a key.
    const char* member = luaL_tolstring(L, 2, nullptr);
    if (known)
        lua_pushfstring(L, "%s.%s is read-only", cls, member);
    else
        lua_pushfstring(L, "%s has no member '%s'", cls, member);
    return lua_error(L);
}

// Whether one of the named subtables of the table at t has key (at index 2).
bool hasKey(lua_State* L, int t, std::initializer_list<const char*> subtables) {
    for (const char* sub : subtables) {
        lua_getfield(L, t, sub);
        lua_pushvalue(L, 2);
        const bool found = lua_rawget(L, -2) != LUA_TNIL;
        lua_pop(L, 2);
        if (found) return true;
    }
    return false;
}

int objectNewIndex(lua_State* L) {
    if (!findMember(L, lua_upvalueindex(1), "setters")) {
        bool known =
            findMember(L, lua_upvalueindex(1), "methods") || findMember(L, lua_upvalueindex(1), "getters");
        return refuseWrite(L, lua_upvalueindex(1), known);
    }
    // The setter found lies on top of the stack and is called with the object and the new value.
    lua_pushvalue(L, 1);
    lua_pushvalue(L, 3);
    lua_call(L, 2, 0);
    return 0;
}

int objectGc(lua_State* L) {
    auto* box = static_cast<ObjectBox*>(lua_touserdata(L, 1));
    // The size and type tests turn away values that are not a filled box, before its fields are
    // used.
    if (box == nullptr || lua_rawlen(L, 1) != sizeof(ObjectBox) || box->type == nullptr) return 0;
    if (box->destroy != nullptr && box->ptr != nullptr) box->destroy(box->ptr);
    // The members are emptied by hand because Lua frees the block without running C++ destructors.
    // With ptr null, a second run destroys nothing.
    box->hold.reset();
    box->life = {};
    box->ptr = nullptr;
    return 0;
}

int objectEq(lua_State* L) {
    auto* a = static_cast<ObjectBox*>(lua_touserdata(L, 1));
    auto* b = static_cast<ObjectBox*>(lua_touserdata(L, 2));
    // Two boxes made for one C++ object are different userdata, so equality goes by the address
    // they hold.
    lua_pushboolean(L, a != nullptr && b != nullptr && a->ptr == b->ptr);
    return 1;
}

int objectToString(lua_State* L) {
    auto* box = static_cast<ObjectBox*>(lua_touserdata(L, 1));
    lua_getfield(L, lua_upvalueindex(1), "__name");
    lua_pushfstring(L, "%s: %p", lua_tostring(L, -1), box != nullptr ? box->ptr : nullptr);
    return 1;
}

// Class.key: a static function, else a static getter's value, else nil.
int classIndex(lua_State* L) {
    // Lua calls this only for keys the class table does not hold itself, so nested classes and
    // namespaces stored there come before statics.
    lua_getmetatable(L, 1);
    const int meta = lua_gettop(L);
    lua_getfield(L, meta, "statics");
    lua_pushvalue(L, 2);
    if (lua_rawget(L, -2) != LUA_TNIL) return 1;
    lua_getfield(L, meta, "staticGetters");
    lua_pushvalue(L, 2);
    if (lua_rawget(L, -2) == LUA_TNIL) return 1;
    lua_call(L, 0, 1);
    return 1;
}

// Class.key = v: through the static's setter; any other name is a script error, nothing is stored. A
// class's table may still hold other tables (classes and namespaces below its name).
int classNewIndex(lua_State* L) {
    lua_getmetatable(L, 1);
    const int meta = lua_gettop(L);
    lua_getfield(L, meta, "staticSetters");
    lua_pushvalue(L, 2);
    if (lua_rawget(L, -2) == LUA_TNIL) {
        const bool known = hasKey(L, meta, {"statics", "staticGetters"});
        if (!known && lua_istable(L, 3)) {
            // Drops the lookup leftovers so that key and value are on top, as lua_rawset expects.
            // The raw write keeps this handler from being called again.
            lua_settop(L, 3);
            lua_rawset(L, 1);
            return 0;
        }
        return refuseWrite(L, meta, known);
    }
    lua_pushvalue(L, 3);
    lua_call(L, 1, 0);
    return 0;
}

// Class(...) is Class.new(...).
int classCall(lua_State* L) {
    lua_getmetatable(L, 1);
    lua_getfield(L, -1, "statics");
    if (lua_getfield(L, -1, "new") == LUA_TNIL) return luaL_error(L, "class has no constructor");
    // For Class(3, 4) the stack is Class, 3, 4, metatable, statics, new. The constructor replaces
    // Class, the cut to three entries drops the two tables, and the call gets 2 arguments; what
    // remains afterwards are its results.
    lua_replace(L, 1);
    lua_settop(L, lua_gettop(L) - 2);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

void setClosure(lua_State* L, int table, const char* name, lua_CFunction f, int upvalue) {
    // Made absolute first, since the pushes below would shift a negative index. The captured value
    // is the class metatable, which the handlers read as upvalue 1.
    table = lua_absindex(L, table);
    lua_pushvalue(L, upvalue);
    lua_pushcclosure(L, f, 1);
    lua_setfield(L, table, name);
}

void ensureSubtable(lua_State* L, int table, const char* name) {
    table = lua_absindex(L, table);
    // An existing subtable is kept, so opening a class again does not lose its members.
    if (lua_getfield(L, table, name) != LUA_TTABLE) {
        lua_pop(L, 1);
        lua_newtable(L);
        lua_pushvalue(L, -1);
        lua_setfield(L, table, name);
    }
    lua_pop(L, 1);
}

}  // namespace

void pushPartOfBox(lua_State* L, void* part, const std::type_info& type, int ownerIndex) {
    const auto* owner = static_cast<const ObjectBox*>(lua_touserdata(L, ownerIndex));
    if (owner == nullptr || lua_rawlen(L, ownerIndex) != sizeof(ObjectBox))
        throw ScriptError("expected an object");
    // The part's box shares the owner's hold and life, so both depend on the same lifetime.
    pushObject(L, part, type, nullptr, owner->hold, owner->life);
}

void throwGone(const std::type_info& type) {
    const char* name = boundClassName(type);
    throw ScriptError(std::string("the ") + (name != nullptr ? name : type.name()) + " is gone");
}

std::string expectedObject(const std::type_info& type) {
    const char* name = boundClassName(type);
    return name != nullptr ? std::string("a ") + name : std::string("an object");
}

// The pointer leads into the map's own string. Adding other classes does not move it, but naming
// the same type again may invalidate it.
const char* boundClassName(const std::type_info& type) {
    std::lock_guard lock(registryMutex());
    auto it = classNames().find(type);
    return it == classNames().end() ? nullptr : it->second.c_str();
}

void setBoundClassName(const std::type_info& type, std::string name) {
    std::lock_guard lock(registryMutex());
    classNames().insert_or_assign(type, std::move(name));
}

const BoxCopy* boundCopy(const std::type_info& type) {
    std::lock_guard lock(registryMutex());
    auto it = classCopies().find(type);
    return it == classCopies().end() ? nullptr : &it->second;
}

void setBoundCopy(const std::type_info& type, BoxCopy copy) {
    std::lock_guard lock(registryMutex());
    classCopies().insert_or_assign(type, copy);
}

Upcast boundUpcast(const std::type_info& derived, const std::type_info& base) {
    std::lock_guard lock(registryMutex());
    // Only this exact pair is looked up; a cast to a base's base is found only if it was
    // registered as a pair of its own.
    auto it = upcasts().find({derived, base});
    return it == upcasts().end() ? nullptr : it->second;
}

void setBoundBase(const std::type_info& derived, const std::type_info& base, Upcast cast) {
    std::lock_guard lock(registryMutex());
    upcasts().insert_or_assign({derived, base}, cast);
}

void setAnyPusher(const std::type_info& type, AnyPusher pusher) {
    std::lock_guard lock(registryMutex());
    anyPushers().insert_or_assign(type, std::move(pusher));
}

void pushAny(lua_State* L, const std::any& value) {
    if (!value.has_value()) return lua_pushnil(L);
    // Types must match exactly, without conversion: a short fits none of the branches and needs a
    // registered pusher.
    const auto& t = value.type();
    if (t == typeid(bool)) return push(L, std::any_cast<bool>(value));
    if (t == typeid(int)) return push(L, std::any_cast<int>(value));
    if (t == typeid(long)) return push(L, std::any_cast<long>(value));
    if (t == typeid(long long)) return push(L, std::any_cast<long long>(value));
    if (t == typeid(unsigned)) return push(L, std::any_cast<unsigned>(value));
    if (t == typeid(float)) return push(L, std::any_cast<float>(value));
    if (t == typeid(double)) return push(L, std::any_cast<double>(value));
    if (t == typeid(std::string)) return push(L, std::any_cast<const std::string&>(value));
    if (t == typeid(const char*)) return push(L, std::any_cast<const char*>(value));
    if (t == typeid(LuaRef)) return std::any_cast<const LuaRef&>(value).push(L);
    // Copied under the lock and called after it is released, because a pusher that comes back to
    // these registries would block on the mutex, which is not recursive.
    AnyPusher pusher;
    {
        std::lock_guard lock(registryMutex());
        auto it = anyPushers().find(t);
        if (it != anyPushers().end()) pusher = it->second;
    }
    if (pusher)
        pusher(L, value);
    else
        lua_pushlightuserdata(L, const_cast<std::any*>(&value));
}

std::any getAny(lua_State* L, int index) {
    switch (lua_type(L, index)) {
        case LUA_TNONE:
        case LUA_TNIL:
            return {};
        case LUA_TBOOLEAN:
            return lua_toboolean(L, index) != 0;
        case LUA_TNUMBER:
            // Lua's number subtype decides: 3 becomes an int64 and 3.0 a double.
            if (lua_isinteger(L, index)) return static_cast<std::int64_t>(lua_tointeger(L, index));
            return static_cast<double>(lua_tonumber(L, index));
        case LUA_TSTRING:
            return get<std::string>(L, index);
        default:
            return LuaRef::at(L, index);
    }
}

void pushThunk(lua_State* L, Thunk thunk) {
    void* memory = lua_newuserdatauv(L, sizeof(Thunk), 0);
    // The thunk is constructed before the metatable is attached, so the collector cannot run
    // dropThunk on raw memory.
    new (memory) Thunk(std::move(thunk));
    // True only the first time in a Lua state, so __gc is set once and later thunks share the
    // metatable.
    if (luaL_newmetatable(L, kThunkMeta)) {
        lua_pushcfunction(L, dropThunk);
        lua_setfield(L, -2, "__gc");
    }
    lua_setmetatable(L, -2);
    // As upvalue 1 the userdata lives as long as the function that calls it.
    lua_pushcclosure(L, callThunk, 1);
}

void pushTable(lua_State* L, std::string_view dottedName) {
    lua_pushglobaltable(L);
    while (!dottedName.empty()) {
        const auto dot = dottedName.find('.');
        // "game.ui" gives "game" first and leaves "ui" for the next round. An empty name leaves
        // the globals table itself on the stack.
        const std::string part(dottedName.substr(0, dot));
        dottedName = dot == std::string_view::npos ? std::string_view() : dottedName.substr(dot + 1);
        if (lua_getfield(L, -1, part.c_str()) != LUA_TTABLE) {
            lua_pop(L, 1);
            lua_newtable(L);
            lua_pushvalue(L, -1);
            // When the parent is a class table, this write goes through classNewIndex, which
            // accepts a table under an unknown name.
            lua_setfield(L, -3, part.c_str());
        }
        // Removes the parent, so one table is left on the stack however many parts the name has.
        lua_remove(L, -2);
    }
}

namespace detail {

void openClass(lua_State* L, const std::string& name) {
    luaL_newmetatable(L, name.c_str());
    const int meta = lua_gettop(L);
    for (const char* sub : {"methods", "getters", "setters"}) ensureSubtable(L, meta, sub);
    setClosure(L, meta, "__index", objectIndex, meta);
    setClosure(L, meta, "__newindex", objectNewIndex, meta);
    setClosure(L, meta, "__tostring", objectToString, meta);
    lua_pushcfunction(L, objectGc);
    lua_setfield(L, meta, "__gc");
    lua_pushcfunction(L, objectEq);
    lua_setfield(L, meta, "__eq");

    pushTable(L, name);
    // Pushes nothing when there is no metatable yet; the branch then leaves the new one on top, so
    // the subtables below are added to the right table either way.
    if (!lua_getmetatable(L, -1)) {
        lua_newtable(L);
        lua_pushcfunction(L, classIndex);
        lua_setfield(L, -2, "__index");
        lua_pushcfunction(L, classNewIndex);
        lua_setfield(L, -2, "__newindex");
        lua_pushcfunction(L, classCall);
        lua_setfield(L, -2, "__call");
        lua_pushstring(L, name.c_str());
        lua_setfield(L, -2, "__name");
        lua_pushvalue(L, -1);
        lua_setmetatable(L, -3);
    }
    for (const char* sub : {"statics", "staticGetters", "staticSetters"}) ensureSubtable(L, -1, sub);
    lua_settop(L, meta - 1);
}

void setBaseClass(lua_State* L, const std::string& name, const char* base) {
    luaL_getmetatable(L, name.c_str());
    // The base is stored by name and looked up at each access, so it may be opened after the
    // derived class.
    lua_pushstring(L, base);
    lua_setfield(L, -2, "base");
    lua_pop(L, 1);
}

void addMember(lua_State* L, const std::string& name, const char* kind, const char* member, Thunk thunk) {
    const int top = lua_gettop(L);
    const std::string_view k(kind);
    if (k == "methods" || k == "getters" || k == "setters") {
        luaL_getmetatable(L, name.c_str());
        lua_getfield(L, -1, kind);
    } else if (k == "statics" || k == "new") {
        // Constructors share the statics table, where classCall finds them only under the member
        // name "new".
        pushTable(L, name);
        lua_getmetatable(L, -1);
        lua_getfield(L, -1, "statics");
    } else {
        pushTable(L, name);
        lua_getmetatable(L, -1);
        lua_getfield(L, -1, kind);
    }
    // A script error names the member it came from.
    pushThunk(L, [inner = std::move(thunk), where = name + "." + member](lua_State* S) {
        try {
            return inner(S);
        } catch (const ScriptError& e) {
            // Only a ScriptError gets the prefix, for example "Door.open: expected an object";
            // other exceptions reach callThunk unchanged.
            throw ScriptError(where + ": " + e.what());
        }
    });
    lua_setfield(L, -2, member);
    lua_settop(L, top);
}

}  // namespace detail

}  // namespace engine::script
