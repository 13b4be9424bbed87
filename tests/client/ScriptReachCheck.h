/*
 * Walks the declared members of each class and tries them from C++ and from Lua. checkReach builds
 * a ReachCheck, and ScriptClass<T>::members calls back into it once per declaration; those calls
 * look the name up in the binding tables and pass the class's own functions on to check. That
 * installs a replacement, calls the member, has scriptCall repeat it from Lua where scripts can,
 * and removes the replacement. One Lua state with its probe_ globals, the samples and the fault
 * list are shared throughout. A fault is recorded and the walk goes on.
 */
#pragma once
// The check of what scripts reach, read from the classes' own declarations (engine/script/ScriptClass.h)
// over the client's script library: for every member a script reads or calls it; for every replaceable
// one a replacement is installed under its key, and the check sees the replacement's value reach a C++
// caller of the member (results, dates, spans, points and out parameters) and the script's own call; a
// write to a read-only or unknown member is a script error naming the class and the member. What does
// not hold is a line of `faults`.

#include <fmt/format.h>

#include <any>
#include <chrono>
#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <typeindex>
#include <vector>

#include "core/Callback.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Vector.h"
#include "engine/script/HookLibrary.h"
#include "engine/script/ScriptClass.h"

namespace vell::test {

namespace es = engine::script;

// What the check hands members: sample values of the plain types and objects of the classes.
struct ReachSamples {
    // Borrowed, and must be set before a ReachCheck is built, since its constructor uses it at
    // once.
    es::LuaState* env = nullptr;
    // Holds plain addresses and owns nothing, so the objects must outlive the check.
    std::map<std::type_index, void*> objects;
    // Starts a routine a member gives and runs a frame.
    std::function<void(engine::runtime::Routine)> start;

    // Files the object under the type it is passed as, so a derived object passed as its base is
    // found only as the base. A second object of the same type replaces the first.
    template <class V>
    void add(V& object) {
        objects[typeid(V)] = &object;
    }
    // Gives null when no object of exactly this type was added; callers test for that. The cast
    // back from void* is valid because add stored the address under the same type.
    template <class V>
    V* object() const {
        auto it = objects.find(typeid(V));
        return it == objects.end() ? nullptr : static_cast<V*>(it->second);
    }
};

// These traits match the bare type only, so callers strip const and references first, as Plain
// does.
template <class T>
struct IsVectorOf : std::false_type {};
template <class T>
struct IsVectorOf<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptionalOf : std::false_type {};
template <class T>
struct IsOptionalOf<std::optional<T>> : std::true_type {};
template <class T>
struct IsCallbackOf : std::false_type {};
template <class... A>
struct IsCallbackOf<core::Callback<A...>> : std::true_type {};
template <class T>
struct IsStdFunction : std::false_type {};
template <class F>
struct IsStdFunction<std::function<F>> : std::true_type {};

using DateTime = std::chrono::local_time<std::chrono::system_clock::duration>;
using UtcTime = std::chrono::sys_time<std::chrono::system_clock::duration>;

// A sample of a plain type: not its default, so that a value that arrives is told from none.
template <class V>
constexpr bool hasSample =
    std::is_arithmetic_v<V> || std::is_enum_v<V> || std::is_same_v<V, std::string> ||
    std::is_same_v<V, std::string_view> || std::is_same_v<V, DateTime> || std::is_same_v<V, UtcTime> ||
    std::is_same_v<V, std::chrono::system_clock::duration> || std::is_same_v<V, std::chrono::weekday> ||
    std::is_same_v<V, engine::runtime::Vec2> || std::is_same_v<V, engine::runtime::Vector3> ||
    std::is_same_v<V, engine::runtime::Quaternion> || std::is_same_v<V, es::LuaRef> ||
    std::is_same_v<V, std::any> || IsCallbackOf<V>::value || IsStdFunction<V>::value ||
    std::is_pointer_v<V> || IsVectorOf<V>::value || IsOptionalOf<V>::value;

// Gives an equivalent value on each call. check depends on this: it hands one sample to the
// replacement and compares the result with another made later. Vectors and optionals build theirs
// from the element type, so an optional int64_t holds 7.
template <class V>
V sample(const ReachSamples& s) {
    using namespace std::chrono;
    if constexpr (std::is_same_v<V, bool>) {
        return true;
    } else if constexpr (std::is_enum_v<V>) {
        // Uses 1 because a value-initialized enum is 0.
        return static_cast<V>(1);
    } else if constexpr (std::is_integral_v<V>) {
        return static_cast<V>(7);
    } else if constexpr (std::is_floating_point_v<V>) {
        return static_cast<V>(2.5);
    } else if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, std::string_view>) {
        return V("sample");
    } else if constexpr (std::is_same_v<V, DateTime>) {
        // Sets hours, minutes and seconds all to different values, so a conversion that drops or
        // swaps one of them gives a different time.
        return DateTime(local_days(2024y / 3 / 1).time_since_epoch()) + hours(12) + minutes(34) + seconds(56);
    } else if constexpr (std::is_same_v<V, UtcTime>) {
        return UtcTime(sys_days(2023y / 7 / 9)) + hours(8) + minutes(7) + seconds(6);
    } else if constexpr (std::is_same_v<V, system_clock::duration>) {
        return minutes(1) + seconds(30);
    } else if constexpr (std::is_same_v<V, weekday>) {
        return Wednesday;
    } else if constexpr (std::is_same_v<V, engine::runtime::Vec2>) {
        return {1.5f, -2.5f};
    } else if constexpr (std::is_same_v<V, engine::runtime::Vector3>) {
        return {1, 2, 3};
    } else if constexpr (std::is_same_v<V, engine::runtime::Quaternion>) {
        return {1, 2, 3, 4};
    } else if constexpr (std::is_same_v<V, es::LuaRef>) {
        lua_State* L = s.env->raw();
        lua_pushliteral(L, "sample");
        // The reference is taken while the string is still on the stack; the pop after it leaves
        // the stack as it was found.
        es::LuaRef ref = es::LuaRef::at(L, -1);
        lua_pop(L, 1);
        return ref;
    } else if constexpr (std::is_same_v<V, std::any>) {
        return std::any(std::int64_t{7});
    } else if constexpr (std::is_pointer_v<V>) {
        // Strips const from the pointed-to type, so a const T* finds the object added as T. The
        // result is null when there is none.
        return s.object<std::remove_cv_t<std::remove_pointer_t<V>>>();
    } else if constexpr (IsVectorOf<V>::value) {
        // The braces make a vector with one element; for a vector of int64_t that is a single 7,
        // not seven elements.
        return V{sample<typename V::value_type>(s)};
    } else if constexpr (IsOptionalOf<V>::value) {
        return V(sample<typename V::value_type>(s));
    } else {
        return V{};  // a callback: none
    }
}

// Text for a fault message. Types that are not strings or numbers are not printed.
template <class V>
std::string shown(const V& value) {
    if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, std::string_view> ||
                  std::is_arithmetic_v<V>)
        return fmt::format("{}", value);
    else
        return "a value";
}

// Vectors are compared element by element, so that their elements follow these rules too. Two
// script references count as equal when both are set, as each sample makes a reference of its own.
// Types without an equality operator always compare as equal, so for them a match says nothing
// about the value.
template <class V>
bool same(const V& a, const V& b) {
    if constexpr (IsVectorOf<V>::value) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!same(a[i], b[i])) return false;
        return true;
    } else if constexpr (std::is_same_v<V, es::LuaRef>)
        return a.sameAs(b) || (a && b);
    else if constexpr (std::equality_comparable<V>)
        return a == b;
    else
        return true;
}

// How the check holds an argument of parameter type P: a plain value, or the object a reference names.
template <class P>
using Plain = std::remove_cvref_t<P>;
// True for a type that has no sample and is not a span, such as a class the scripts know. Those
// parameters need a real object from ReachSamples.
template <class P>
constexpr bool byObject = !hasSample<Plain<P>> && !engine::script::detail::IsSpan<Plain<P>>::value;
// Three forms: a pointer for an object, an owning container for a span, which only views memory
// held elsewhere, and a plain value for the rest. A const std::string& is therefore held as a
// std::string, and a GameObject& as a GameObject*.
template <class P>
using Store = std::conditional_t<
    byObject<P>, Plain<P>*,
    std::conditional_t<engine::script::detail::IsSpan<Plain<P>>::value,
                       typename engine::script::detail::SpanItems<Plain<P>>::type, Plain<P>>>;

// An object nobody added gives a null pointer here, which check looks for through present before
// using it. A span gets a container with one sample in it.
template <class P>
Store<P> stored(const ReachSamples& s) {
    if constexpr (byObject<P>)
        return s.object<Plain<P>>();
    else if constexpr (engine::script::detail::IsSpan<Plain<P>>::value)
        return {sample<typename engine::script::detail::SpanItems<Plain<P>>::type::value_type>(s)};
    else
        return sample<Plain<P>>(s);
}

// Turns what is held back into the argument. The object branch dereferences the pointer, so
// present must have been true. The other branch returns a reference to the held value and not a
// copy, so a function that writes to its parameter changes the tuple check reads afterwards.
template <class P>
decltype(auto) given(Store<P>& held) {
    if constexpr (byObject<P>)
        return static_cast<P>(*held);
    else
        return (held);
}

// False only for an object that was not added. A parameter that is itself a pointer counts as
// present even when null.
template <class P>
bool present(const Store<P>& held) {
    if constexpr (byObject<P>)
        return held != nullptr;
    else
        return true;
}

// Pushes one value in every branch, which keeps the argument count in scriptCall right. The plain
// value is pushed as a copy, so held stays usable.
template <class P>
void pushArg(lua_State* L, Store<P>& held) {
    if constexpr (byObject<P>)
        es::push(L, held);
    else if constexpr (engine::script::detail::IsSpan<Plain<P>>::value)
        es::push(L, held);
    else if constexpr (IsStdFunction<Plain<P>>::value || IsCallbackOf<Plain<P>>::value)
        lua_pushnil(L);  // the sample callback: none
    else
        es::detail::pushResult(L, Plain<P>(held));
}

// The type in words, for a fault.
template <class V>
std::string typeName() {
    const char* bound = es::boundClassName(typeid(V));
    // A type that is not bound to scripts has no class name, so the compiler's name for it is
    // used.
    return bound != nullptr ? bound : typeid(V).name();
}

// How a script reaches a member: calls it, reads it, or neither (a slot).
enum class Reach { Call, Read, None };

// The visitor that ScriptClass<T>::members calls for each declaration of T. It keeps references to
// the samples and the fault list, which must outlive it, and leaves the Lua stack as it found it
// between members.
template <class T>
class ReachCheck {
  public:
    ReachCheck(ReachSamples& samples, std::vector<std::string>& faults)
        : s_(samples), faults_(faults), L_(samples.env->raw()), name_(es::ScriptClass<T>::name) {
        // A class may declare no hook name. hook_ then stays empty and check reports each member
        // it is given as having no replacement slot.
        if constexpr (requires { es::ScriptClass<T>::hook; }) hook_ = es::ScriptClass<T>::hook;
        // Read once, when the check is built; a slot added later would not be seen.
        const auto names = es::MethodHooks::names();
        slots_.insert(names.begin(), names.end());
        // Reading a field inside a Lua function lets scriptCall run a getter through lua_pcall,
        // where an error becomes a fault.
        samples.env->run("probe_get = function(t, k) return t[k] end", "check");
        object_ = samples.object<T>();
    }

    // The name is looked up once, then each form of an overloaded function is tried in turn with a
    // replacement of its own under the shared key.
    template <class... F>
    void function(const char* name, F... forms) {
        expectIn(name, {"statics"});
        (call(name, forms, Reach::Call), ...);
    }
    template <class F>
    void method(const char* name, F f) {
        expectIn(name, {"methods"});
        call(name, f, Reach::Call);
    }
    // A static value is read-only: a write must be refused, and a read must see the replacement.
    template <class F>
    void value(const char* name, F f) {
        expectIn(name, {"staticGetters"});
        refusesStaticWrite(name);
        if constexpr (es::ownMember<F>) call(name, f, Reach::Read);
    }
    template <class V>
    void variable(const char* name, V& (*ref)()) {
        expectIn(name, {"staticGetters", "staticSetters"});
        if constexpr (hasSample<V> && std::equality_comparable<V>) {
            // The old value is kept so that it can be put back after the test write, as the
            // variable belongs to the running program.
            const V before = ref();
            const V want = sample<V>(s_);
            es::pushTable(L_, name_);
            es::detail::pushResult(L_, V(want));
            // pcallSet has already recorded the failure, so there is no result to compare.
            if (!pcallSet(name)) return;
            if (!same(ref(), want)) fault(name, "a script's write does not reach the C++ value");
            ref() = before;
        }
    }
    // Like value, but on an object: the write is tried only if the samples hold an object of the
    // class.
    template <class F>
    void property(const char* name, F f) {
        expectIn(name, {"getters"});
        refusesObjectWrite(name);
        if constexpr (es::ownMember<F>) call(name, f, Reach::Read);
    }
    // Only the presence of both table entries is checked; the getter and setter are not called,
    // and no replacement is tried.
    template <class G, class S>
    void accessor(const char* name, G, S) {
        expectIn(name, {"getters", "setters"});
    }
    template <class M, class B>
    void field(const char* name, M B::*) {
        expectIn(name, {"getters", "setters"});
    }
    // Constructors are bound as a static function named new; none is called here.
    template <class F>
    void constructor(F) {
        expectIn("new", {"statics"});
    }
    // A slot has no entry in the script tables, so only the C++ caller of the member is checked.
    template <class F>
    void slot(const char* name, F f) {
        call(name, f, Reach::None);
    }
    // Checks the table entry through the overload without a member, then tries the replacement
    // from C++. Reach::None keeps scriptCall out of it.
    template <class F>
    void body(es::MemberKind kind, const char* name, es::Thunk, F member) {
        body(kind, name, es::Thunk{});
        call(name, member, Reach::None);
    }
    // Called with its arguments in one list: the in-program check calls it; here its slot and forms.
    void packed(const char* name, es::Thunk, const std::string& key,
                const std::vector<es::DeclaredForm>& forms) {
        expectIn(name, {"statics"});
        if (!slots_.contains(key)) fault(name, "no replacement slot " + key);
        if (forms.empty()) fault(name, "its forms are not listed");
    }
    // Picks the table by kind. A Variable is looked up among the setters only, and kinds not
    // listed count as static functions.
    void body(es::MemberKind kind, const char* name, es::Thunk) {
        switch (kind) {
            case es::MemberKind::Method:
                return expectIn(name, {"methods"});
            case es::MemberKind::Value:
                return expectIn(name, {"staticGetters"});
            case es::MemberKind::Variable:
                return expectIn(name, {"staticSetters"});
            case es::MemberKind::Property:
                return expectIn(name, {"getters"});
            default:
                return expectIn(name, {"statics"});
        }
    }

    // A name the class does not have is refused, and nothing is stored.
    void refusesUnknownWrite() {
        es::pushTable(L_, name_);
        lua_pushinteger(L_, 5);
        if (pcallSet("noSuchMember", "has no member 'noSuchMember'"))
            fault("noSuchMember", "a write of an unknown name succeeds");
        // pcallSet has consumed the first table, so it is pushed again for the read. The final pop
        // takes off both this table and the nil read from it.
        es::pushTable(L_, name_);
        if (lua_getfield(L_, -1, "noSuchMember") != LUA_TNIL)
            fault("noSuchMember", "an unknown name was stored");
        lua_pop(L_, 2);
    }

  private:
    // Puts the class's script name first, as in "vell.core.TimeCounter.nextDay: " followed by the
    // reason.
    void fault(const std::string& member, const std::string& what) {
        faults_.push_back(name_ + "." + member + ": " + what);
    }

    // The member is in one of the class's tables: statics on the class table's metatable, methods and
    // values of objects on the objects' metatable.
    void expectIn(const char* member, std::initializer_list<const char*> tables) {
        // The name must be in every table listed, and each one that lacks it gives a fault of its
        // own.
        for (const char* table : tables) {
            // The lookups below stop at the first step that fails and leave a varying number of
            // values behind; resetting to this height clears them in every case.
            const int top = lua_gettop(L_);
            const std::string_view t(table);
            bool found = false;
            if (t == "methods" || t == "getters" || t == "setters") {
                // Each step runs only if the one before it found a table, because indexing nil
                // here, outside a protected call, would be an unhandled Lua error.
                found = luaL_getmetatable(L_, name_.c_str()) == LUA_TTABLE &&
                        lua_getfield(L_, -1, table) == LUA_TTABLE &&
                        lua_getfield(L_, -1, member) == LUA_TFUNCTION;
            } else {
                es::pushTable(L_, name_);
                // lua_getmetatable pushes nothing when there is no metatable, and the chain then
                // stops before it indexes the wrong value.
                found = lua_getmetatable(L_, -1) && lua_getfield(L_, -1, table) == LUA_TTABLE &&
                        lua_getfield(L_, -1, member) == LUA_TFUNCTION;
            }
            lua_settop(L_, top);
            if (!found) fault(member, std::string("scripts do not reach it (") + table + ")");
        }
    }

    // Class[key] = value with the table and the value on the stack; the error must name want.
    bool pcallSet(const std::string& key, const std::string& want = {}) {
        // The write runs inside a C function under lua_pcall, since a refusal is raised as a Lua
        // error. The caller leaves table, value; the two inserts turn that into function, table,
        // key, value, so the write finds the table at index 1. Table and value are consumed either
        // way.
        lua_pushcfunction(L_, [](lua_State* S) {
            lua_settable(S, 1);
            return 0;
        });
        lua_insert(L_, -3);
        lua_pushstring(L_, key.c_str());
        lua_insert(L_, -2);
        const bool ok = lua_pcall(L_, 3, 0, 0) == LUA_OK;
        if (!ok) {
            // An error value need not be a string; lua_tostring then gives null, which is taken as
            // empty text.
            const std::string error = lua_tostring(L_, -1) != nullptr ? lua_tostring(L_, -1) : "";
            lua_pop(L_, 1);
            // An empty want means the write should have worked, so any error is a fault. Otherwise
            // the message must contain the full member name or want: "vell.core.TimeCounter has no
            // member 'nothing'" lacks the dotted name and is accepted through want.
            if (want.empty())
                fault(key, "a script's write fails: " + error);
            else if (error.find(name_ + "." + key) == std::string::npos &&
                     error.find(want) == std::string::npos)
                fault(key, "the refusal does not name the member: " + error);
        }
        return ok;
    }

    // A value of an object that has no setter: refused when the check has an object of the class.
    void refusesObjectWrite(const char* name) {
        // Without an object there is nothing to write to, and the check is skipped without a
        // fault.
        if (object_ == nullptr) return;
        es::push(L_, object_);
        lua_pushinteger(L_, 5);
        if (pcallSet(name, "is read-only")) fault(name, "a write of a read-only value succeeds");
    }

    void refusesStaticWrite(const char* name) {
        es::pushTable(L_, name_);
        lua_pushinteger(L_, 5);
        if (pcallSet(name, "is read-only")) fault(name, "a write of a read-only value succeeds");
    }

    // The replacement under key, which counts its calls and gives the values pushed by push(L).
    template <class Push>
    bool install(const std::string& key, Push push) {
        lua_State* L = L_;
        // push must leave its n values above this table and nothing else. With two values a and b,
        // the loop stores b at index 2 while the table is at -3, then a at index 1 with the table
        // at -2.
        lua_newtable(L);
        const int n = push(L);
        for (int i = n; i >= 1; --i) lua_rawseti(L, -(i + 1), i);
        // The count is stored because a nil among the values would make the table's length
        // unreliable; table.unpack is given the range 1 to n and returns the nils too.
        lua_pushinteger(L, n);
        lua_setfield(L, -2, "n");
        lua_setglobal(L, "probe_want");
        // The counter starts again from 0 for each replacement, so calls() tells only of the
        // current one.
        if (!s_.env->run("probe_calls = 0; probe_fn = function(...) probe_calls = probe_calls + 1 "
                         "return table.unpack(probe_want, 1, probe_want.n) end",
                         "check")) {
            fault(key, "the replacement does not compile");
            return false;
        }
        lua_getglobal(L, "probe_fn");
        es::LuaRef fn = es::LuaRef::at(L, -1);
        lua_pop(L, 1);
        return es::MethodHooks::install(key, fn);
    }
    // Calls since the current replacement was installed, from C++ and from scripts together.
    int calls() {
        lua_getglobal(L_, "probe_calls");
        const int n = static_cast<int>(lua_tointeger(L_, -1));
        lua_pop(L_, 1);
        return n;
    }

    // One member given as the class's own function: its replacement reaches a C++ caller and, for one a
    // script calls, the script.
    template <class F>
    void call(const char* member, F f, Reach reach) {
        // Does nothing for a member that is not given as the class's own function.
        if constexpr (es::ownMember<F>) {
            using S = std::conditional_t<std::is_member_function_pointer_v<F>, es::detail::MemberSignature<F>,
                                         es::detail::Signature<F>>;
            // The null pointer only carries the tuple type, so that check can deduce the parameter
            // list from it; it is not dereferenced.
            check<typename S::Ret>(member, f, reach, static_cast<typename S::Args*>(nullptr));
        }
    }

    template <class R, class F, class... P>
    void check(const char* member, F f, Reach reach, std::tuple<P...>*) {
        // The key joins the hook name and the member: hook TimeCounter and member nextDay give
        // TimeCounter.nextDay.
        const std::string key = hook_ + "." + member;
        if (hook_.empty() || !slots_.contains(key)) return fault(member, "no replacement slot " + key);
        constexpr bool isMethod = std::is_member_function_pointer_v<F>;
        using V = std::remove_cvref_t<R>;
        constexpr bool isRoutine = std::is_same_v<V, engine::runtime::Routine>;
        constexpr bool hasResult = !std::is_void_v<R> && !isRoutine;
        // A result is compared only when a sample exists and scripts can give the type back. For
        // other results it is enough that the replacement was called.
        constexpr bool sampleResult = hasResult && hasSample<V> && es::gettable<V>;
        std::tuple<Store<P>...> args{stored<P>(s_)...};
        if constexpr (isMethod) {
            using Self = Plain<std::tuple_element_t<0, std::tuple<P...>>>;
            // stored looked for an object of the type that declares the method, which may be a
            // base of T. The object of T itself is used instead, converted to that base.
            if constexpr (std::is_base_of_v<Self, T>) std::get<0>(args) = static_cast<Self*>(object_);
        }
        bool missing = false;
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            ((missing = missing || !present<P>(std::get<I>(args))), ...);
        }
        (std::index_sequence_for<P...>{});
        // Returns before anything is installed, and before given would dereference a null pointer.
        if (missing) return fault(member, "the check has no object for one of its parameters");
        // What the replacement gives: the result, then each out parameter.
        std::tuple<Store<P>...> outs{stored<P>(s_)...};
        // Pushes the result first and then the out parameters in declaration order, and returns
        // how many values that made. install needs the count to be exact.
        auto pushWanted = [&](lua_State* L) {
            int n = 0;
            if constexpr (sampleResult) {
                es::detail::pushResult(L, sample<V>(s_));
                ++n;
            }
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                auto one = [&](auto index) {
                    constexpr std::size_t K = decltype(index)::value;
                    using Q = std::tuple_element_t<K, std::tuple<P...>>;
                    // Parameter 0 of a method is the object it is called on, so it is not treated
                    // as an out parameter even if it is a reference that can be written to.
                    if constexpr (!(isMethod && K == 0) && es::isOutParam<Q>) {
                        // An object the check holds (a registry to fill) is handed back as nil: kept.
                        if constexpr (byObject<Q>)
                            lua_pushnil(L);
                        else
                            es::detail::pushResult(L, Plain<Q>(std::get<K>(outs)));
                        ++n;
                    }
                };
                (one(std::integral_constant<std::size_t, I>{}), ...);
                (void)one;
            }
            (std::index_sequence_for<P...>{});
            return n;
        };
        if (!install(key, pushWanted)) return fault(member, "cannot be replaced as " + key);
        // The C++ caller.
        try {
            auto invoke = [&]<std::size_t... I>(std::index_sequence<I...>)->decltype(auto) {
                return std::invoke(f, given<P>(std::get<I>(args))...);
            };
            if constexpr (isRoutine) {
                // The replacement is counted after start has run the routine, not right after the
                // call that returns it.
                s_.start(invoke(std::index_sequence_for<P...>{}));
                if (calls() == 0) fault(member, "the routine does not run the replacement");
            } else if constexpr (sampleResult) {
                // Takes the result by value, so it stays valid when the member returns a
                // reference.
                const V got = invoke(std::index_sequence_for<P...>{});
                if (calls() == 0)
                    fault(member, "the C++ call does not reach the replacement");
                else if (!same(got, sample<V>(s_)))
                    fault(member,
                          "the C++ caller gets " + shown(got) + ", not the replacement's " + typeName<V>());
            } else {
                invoke(std::index_sequence_for<P...>{});
                if (calls() == 0) fault(member, "the C++ call does not reach the replacement");
            }
        } catch (const std::exception& e) {
            // An exception becomes a fault here so that the function still reaches the removal at
            // its end; otherwise the replacement would stay in place for the members that follow.
            fault(member, std::string("the C++ call fails with the replacement installed: ") + e.what());
        }
        // Out and ref parameters come back in order.
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            auto one = [&](auto index) {
                constexpr std::size_t K = decltype(index)::value;
                using Q = std::tuple_element_t<K, std::tuple<P...>>;
                // The receiver is left out, and so are objects the check holds, for which the
                // replacement gave back nil.
                if constexpr (!(isMethod && K == 0) && es::isOutParam<Q> && !byObject<Q>) {
                    if (!same(std::get<K>(args), std::get<K>(outs)))
                        fault(member, fmt::format("out parameter {} does not come back", K));
                }
            };
            (one(std::integral_constant<std::size_t, I>{}), ...);
            (void)one;
        }
        (std::index_sequence_for<P...>{});
        // The script's turn comes while the replacement is still installed. Routines are left out,
        // as scriptCall only makes a plain call.
        if (reach != Reach::None && !isRoutine)
            scriptCall<V, sampleResult, isMethod, P...>(member, args, reach);
        es::MethodHooks::remove(key);
    }

    // The script's own call of the member sees the replacement too.
    template <class V, bool SampleResult, bool IsMethod, class... P>
    void scriptCall(const char* member, std::tuple<Store<P>...>& args, Reach reach) {
        // The height at entry, from which the number of arguments is worked out and to which the
        // stack returns at the end.
        const int top = lua_gettop(L_);
        if (reach == Reach::Read) {
            // A read becomes a call of probe_get with the object or class table and the member's
            // name.
            lua_getglobal(L_, "probe_get");
            if constexpr (IsMethod)
                es::push(L_, object_);
            else
                es::pushTable(L_, name_);
            lua_pushstring(L_, member);
        } else if constexpr (IsMethod) {
            es::push(L_, object_);
            lua_getfield(L_, -1, member);
            // The lookup leaves object, function; the insert swaps them, so the object becomes the
            // first argument.
            lua_insert(L_, -2);
        } else {
            es::pushTable(L_, name_);
            lua_getfield(L_, -1, member);
            // A static function takes no receiver, so the class table is removed and only the
            // function stays.
            lua_remove(L_, -2);
        }
        if (reach == Reach::Call) {
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                auto one = [&](auto index) {
                    constexpr std::size_t K = decltype(index)::value;
                    // The receiver of a method is on the stack already.
                    if constexpr (!(IsMethod && K == 0))
                        pushArg<std::tuple_element_t<K, std::tuple<P...>>>(L_, std::get<K>(args));
                };
                (one(std::integral_constant<std::size_t, I>{}), ...);
                (void)one;
            }
            (std::index_sequence_for<P...>{});
        }
        // The C++ calls are counted already, so the script's call shows as a rise from here and
        // not as a number above zero.
        const int before = calls();
        // Everything above top except the function is an argument: a method with two parameters
        // leaves function, object and two values, so 4 - 1 = 3. One result is kept, which drops
        // any out parameters behind it.
        if (lua_pcall(L_, lua_gettop(L_) - top - 1, 1, 0) != LUA_OK) {
            fault(member, std::string("a script's call fails: ") + lua_tostring(L_, -1));
        } else if (calls() == before) {
            fault(member, "a script's call does not reach the replacement");
        } else if constexpr (SampleResult) {
            try {
                // es::get throws when the script value has the wrong type; the handler below
                // records that as a fault of this member.
                if (!same(es::get<V>(L_, -1), sample<V>(s_)))
                    fault(member, "a script's call does not get the replacement's value");
            } catch (const es::ScriptError& e) {
                fault(member, std::string("a script's call gives a wrong value: ") + e.what());
            }
        }
        lua_settop(L_, top);
    }

    ReachSamples& s_;
    std::vector<std::string>& faults_;
    lua_State* L_;
    std::string name_;
    // The first part of each replacement key; empty when the class declares none.
    std::string hook_;
    std::set<std::string> slots_;
    // Null when the samples hold no object of T. Methods are then reported as missing an object,
    // and refusesObjectWrite does nothing.
    T* object_ = nullptr;
};

template <class T>
void checkReach(ReachSamples& samples, std::vector<std::string>& faults) {
    ReachCheck<T> check(samples, faults);
    // Runs the whole walk: the class's declaration calls the matching function of check for each
    // of its members.
    es::ScriptClass<T>::members(check);
    check.refusesUnknownWrite();
}

// The first argument only carries the list of classes. They are checked in the order listed, and
// faults in one do not stop the next.
template <class... T>
void checkReach(es::ScriptClasses<T...>, ReachSamples& samples, std::vector<std::string>& faults) {
    (checkReach<T>(samples, faults), ...);
}

}  // namespace vell::test
