/*
 * Carries calls of hooked methods into scripts and brings the results back. Slots enter one
 * registry as they are constructed, and installing a replacement points a slot's target at a
 * LuaRef the registry owns. When a method finds its target set, callHook pushes the arguments
 * through HookWriter, runs the function under the environment's lock and reads the results through
 * HookReader. A wrong value is thrown as ScriptError, which callHook logs and turns into false, so
 * that the method's own body runs.
 */
#include "engine/script/MethodHooks.h"

#include <map>
#include <memory>
#include <typeindex>

#include "engine/runtime/Log.h"
#include "engine/script/Binding.h"
#include "engine/script/HookLibrary.h"
#include "engine/script/Stack.h"

namespace engine::script {

static_assert(std::is_same_v<lua_Number, double> && sizeof(lua_Integer) == sizeof(std::int64_t),
              "hooked methods hand over numbers as double and std::int64_t");

namespace {

struct Registry {
    // Map nodes do not move, so a slot's name can point at the text of its key here.
    std::map<std::string, HookSlot*, std::less<>> slots;
    // The slots of template members by instantiation, and each instantiation's hook once named.
    std::multimap<std::type_index, std::pair<std::string, HookSlot*>> typed;
    std::map<std::type_index, std::string> hooks;
    // Owns what the slots' targets point to, so a target must be changed before its entry is
    // dropped.
    std::map<std::string, std::unique_ptr<LuaRef>, std::less<>> replacements;
};

// Built on first use, because slots in different source files register during static
// initialisation, in no fixed order between files.
Registry& registry() {
    static Registry r;
    return r;
}

// Keys the slot "<hook>.<member>".
void addTyped(Registry& r, const std::string& hook, const std::string& member, HookSlot* slot) {
    // On a duplicate key the first slot stays and the second is only logged, so installing under
    // that name reaches the first.
    auto [it, added] = r.slots.emplace(hook + "." + member, slot);
    if (added)
        slot->name = it->first.c_str();
    else
        runtime::Log::error("two replaceable members under " + it->first);
}

}  // namespace

HookSlot::HookSlot(const char* key) : name(key) {
    registry().slots.emplace(key, this);
}

// A type's slots and its hook name may arrive in either order. This constructor keys the slot at
// once if the name is known; otherwise nameHooks does it later from the typed entries.
HookSlot::HookSlot(const std::type_info& type, const char* member) {
    auto& r = registry();
    r.typed.emplace(std::type_index(type), std::pair<std::string, HookSlot*>(member, this));
    if (auto hook = r.hooks.find(type); hook != r.hooks.end()) addTyped(r, hook->second, member, this);
}

void nameHooks(const std::type_info& type, const char* hook) {
    auto& r = registry();
    // The first name given to a type stays; a repeated call ends here and does not key the slots
    // again.
    if (!r.hooks.emplace(std::type_index(type), hook).second) return;
    const auto [first, last] = r.typed.equal_range(std::type_index(type));
    for (auto it = first; it != last; ++it) addTyped(r, hook, it->second.first, it->second.second);
}

void HookWriter::boolean(bool value) {
    push(L_, value);
}

void HookWriter::integer(std::int64_t value) {
    push(L_, value);
}

void HookWriter::number(double value) {
    push(L_, value);
}

void HookWriter::text(std::string_view value) {
    push(L_, value);
}

void HookWriter::nil() {
    lua_pushnil(L_);
}

void HookWriter::ref(const LuaRef& value) {
    value.push(L_);
}

void HookWriter::any(const std::any& value) {
    pushAny(L_, value);
}

void HookWriter::list(std::size_t size) {
    lua_createtable(L_, static_cast<int>(size), 0);
}

// Expects the item on top and its list just below. lua_rawseti pops the item, leaving the list in
// place for the next one.
void HookWriter::setItem(std::int64_t i) {
    lua_rawseti(L_, -2, i);
}

void HookWriter::object(const HookObject& o) {
    void* object = const_cast<void*>(o.object);
    // Decides how long the script's box lasts. Null, unbound classes and objects with a life or
    // share of their own come first, so copy() below never gets null. A copyable value gets its
    // own copy and destroyer, and the rest ends with the call's token.
    if (object == nullptr || boundClassName(*o.type) == nullptr || o.life.bound() || o.hold) {
        pushObject(L_, object, *o.type, nullptr, o.hold, o.life);
    } else if (const BoxCopy* copy = o.value ? boundCopy(*o.type) : nullptr) {
        pushObject(L_, copy->copy(object), *o.type, copy->destroy);
    } else {
        pushObject(L_, object, *o.type, nullptr, {}, call_);
    }
}

void HookWriter::shared(const HookObject& pointer, const HookObject& object) {
    // An empty pointer goes by the object it points to, so that the script gets nil and not a box
    // around an empty pointer.
    if (object.object != nullptr && boundCopy(*pointer.type) != nullptr)
        this->object(pointer);
    else
        this->object(object);
}

bool HookReader::isNil() const {
    return lua_isnoneornil(L_, index_);
}

// Tests the exact type, since lua_isstring would also accept a number.
bool HookReader::isText() const {
    return lua_type(L_, index_) == LUA_TSTRING;
}

bool HookReader::boolean() const {
    return get<bool>(L_, index_);
}

std::int64_t HookReader::integer() const {
    return get<lua_Integer>(L_, index_);
}

double HookReader::number() const {
    return get<lua_Number>(L_, index_);
}

std::string_view HookReader::text() const {
    return get<std::string_view>(L_, index_);
}

void HookReader::ref(LuaRef& out) const {
    out = get<LuaRef>(L_, index_);
}

std::any HookReader::any() const {
    return get<std::any>(L_, index_);
}

std::shared_ptr<const LuaRef> HookReader::function() const {
    LuaRef fn = detail::functionAt(L_, index_);
    if (!fn) return nullptr;
    return std::make_shared<const LuaRef>(std::move(fn));
}

void HookReader::items(void* context, void (*each)(void* context, const HookReader& item)) const {
    // The item is on top of the stack when the callback runs. Its absolute index stays right even
    // if reading it pushes more values.
    detail::forEachItem(L_, index_, [&] { each(context, HookReader(L_, lua_gettop(L_))); });
}

void* HookReader::object(const std::type_info& type) const {
    if (void* object = toObject(L_, index_, type)) return object;
    throw ScriptError("expected " + expectedObject(type));
}

void* HookReader::objectOrNull(const std::type_info& type) const {
    return toObject(L_, index_, type);
}

std::shared_ptr<void> HookReader::shared(const std::type_info& type) const {
    // Throws unless a box of that class is here, so the userdata can be read as an ObjectBox
    // below. The pointer returned addresses the object but shares ownership with the box's hold.
    void* object = this->object(type);
    const auto* box = static_cast<const ObjectBox*>(lua_touserdata(L_, index_));
    if (!box->hold) throw ScriptError("expected " + expectedObject(type) + " held by a share");
    return std::shared_ptr<void>(std::const_pointer_cast<void>(box->hold), object);
}

void* HookReader::take(const std::type_info& type) const {
    void* object = this->object(type);
    auto* box = static_cast<ObjectBox*>(lua_touserdata(L_, index_));
    // Only a box with a destroy function owns its object. Clearing both fields passes ownership to
    // the caller, who must now delete the object.
    if (box->destroy == nullptr) throw ScriptError("expected " + expectedObject(type) + " the script owns");
    box->ptr = nullptr;
    box->destroy = nullptr;
    return object;
}

namespace {

void writeArgs(lua_State* L, const HookArg* args, std::size_t count, const runtime::Lifetime& call) {
    HookWriter writer(L, call.token());
    // Each write must leave exactly one value on the stack, because count is also the number of
    // arguments given to Lua.
    for (std::size_t i = 0; i < count; ++i) args[i].write(writer, args[i].value);
}

}  // namespace

bool callHook(const LuaRef& target, const char* name, const HookArg* args, std::size_t count,
              const HookResult& result, const HookOut* outs, std::size_t outCount, void** boxed) {
    const LuaRef fn = target;  // the replacement may remove itself
    LuaState* env = fn.state();
    // The environment is gone or the reference empty, so the method runs its own body.
    if (env == nullptr) return false;
    std::lock_guard lock(env->mutex());
    lua_State* L = env->raw();
    // Resets the stack on every way out, exceptions included. Being declared after the lock, it is
    // destroyed while the lock is still held.
    struct Restore {
        lua_State* L;
        int top;
        ~Restore() { lua_settop(L, top); }
    } restore{L, lua_gettop(L)};
    const runtime::Lifetime call;  // the arguments that are not held otherwise end with the call
    const bool hasResult = result.read != nullptr || result.box != nullptr;
    const int results = static_cast<int>(outCount) + (hasResult ? 1 : 0);
    fn.push(L);
    writeArgs(L, args, count, call);
    if (!env->protectedCall(static_cast<int>(count), results, name)) return false;
    // With a result and two out parameters, results is 3; if the stack was empty before, the top
    // is now 3, first is 1 and firstOut is 2. Without a result both are 1. Lua fills missing
    // results with nil, which leaves an out parameter unchanged.
    const int first = lua_gettop(L) - results + 1;
    const int firstOut = first + (hasResult ? 1 : 0);
    try {
        // Every out parameter converts before any is stored.
        for (std::size_t i = 0; i < outCount; ++i)
            outs[i].read(HookReader(L, firstOut + static_cast<int>(i)), outs[i].target, false);
        // For a reference result, a box of the right class yields the object's own address, so the
        // caller refers to that object and not to a copy. Other values go through read.
        bool done = false;
        if (result.box != nullptr && boxed != nullptr) {
            if (void* object = toObject(L, first, *result.box)) {
                *boxed = object;
                done = true;
            }
        }
        if (!done && result.read != nullptr) result.read(HookReader(L, first), result.out);
        // Stores only now, when the result and all out parameters have converted once. A wrong
        // value has thrown by then, and the method's own body starts with its parameters
        // untouched.
        for (std::size_t i = 0; i < outCount; ++i)
            outs[i].read(HookReader(L, firstOut + static_cast<int>(i)), outs[i].target, true);
    } catch (const ScriptError& e) {
        runtime::Log::error(std::string("replacement of ") + name + " returned a wrong value: " + e.what() +
                                "; the method's own body ran",
                            name);
        return false;
    }
    return true;
}

void callScript(const LuaRef& fn, std::string_view where, const HookArg* args, std::size_t count) {
    // Ends when this function returns, so a box that a script keeps from an argument not held
    // otherwise is gone after the call.
    const runtime::Lifetime call;
    fn.call(where, static_cast<int>(count), [&](lua_State* L) { writeArgs(L, args, count, call); });
}

bool MethodHooks::install(std::string_view name, LuaRef fn) {
    auto& r = registry();
    auto slot = r.slots.find(name);
    if (slot == r.slots.end()) {
        runtime::Log::error("no replaceable method " + std::string(name));
        return false;
    }
    if (!fn.isFunction()) {
        runtime::Log::error("the replacement of " + std::string(name) + " is not a function");
        return false;
    }
    auto owned = std::make_unique<LuaRef>(std::move(fn));
    // The slot gets the new reference before insert_or_assign destroys the previous one, so it is
    // not left pointing at a destroyed LuaRef.
    slot->second->target.store(owned.get(), std::memory_order_relaxed);
    r.replacements.insert_or_assign(std::string(name), std::move(owned));
    return true;
}

bool MethodHooks::remove(std::string_view name) {
    auto& r = registry();
    auto it = r.replacements.find(name);
    if (it == r.replacements.end()) return false;
    // The lookup cannot miss: install adds a replacement only for a name found in slots, and slots
    // are not erased.
    r.slots.find(name)->second->target.store(nullptr, std::memory_order_relaxed);
    r.replacements.erase(it);
    return true;
}

bool MethodHooks::installed(std::string_view name) {
    return registry().replacements.contains(name);
}

std::vector<std::string> MethodHooks::names() {
    std::vector<std::string> out;
    for (const auto& [name, slot] : registry().slots) out.push_back(name);
    return out;
}

void MethodHooks::removeAllOf(const LuaState& env) {
    auto& r = registry();
    for (auto it = r.replacements.begin(); it != r.replacements.end();) {
        // state() gives null for an expired environment, so alive() is tested as well to clear out
        // replacements whose environment has already gone.
        if (it->second->state() == &env || !it->second->alive()) {
            r.slots.find(it->first)->second->target.store(nullptr, std::memory_order_relaxed);
            it = r.replacements.erase(it);
        } else {
            ++it;
        }
    }
}

void MethodHooks::openLibrary(LuaState& env) {
    // These functions work on the one registry all environments share, so a script also sees,
    // replaces and restores what another environment installed.
    setFunction(env, "hotfix.replace",
                [](std::string name, LuaRef fn) { return install(name, std::move(fn)); });
    setFunction(env, "hotfix.restore", [](std::string name) { return remove(name); });
    setFunction(env, "hotfix.installed", [](std::string name) { return installed(name); });
    setFunction(env, "hotfix.methods", [] { return names(); });
}

}  // namespace engine::script
