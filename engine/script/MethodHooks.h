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
// converted to the method's result type, and each out or ref parameter (a non-const reference to a
// plain value) is taken back from its further results, in order (nil leaves one as it was). An error
// in it, or a result of the wrong type, is logged under the method's name, and the method's own body
// runs as if nothing were installed.
//
// This header knows no Lua: the replacement is called out of line, with the arguments handed over as
// type-erased values. Installing replacements and the scripts' `hotfix` library are in HookLibrary.h.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/script/ObjectLife.h"
#include "engine/script/ValueTraits.h"

struct lua_State;

namespace engine::script {

// The slot of one hookable method: the installed replacement, or null. Read without ordering, so
// that a method running off the main thread sees either value and the test stays one plain load.
// A member of a template has a slot per instantiation, keyed "<hook>.<member>" by the hook of the
// instantiation's declaration once that is bound (nameHooks); until then it has no key and takes no
// replacement.
struct HookSlot {
    explicit HookSlot(const char* name);
    HookSlot(const std::type_info& type, const char* member);
    std::atomic<const LuaRef*> target{nullptr};
    const char* name = nullptr;  // the key, for the log
};

// Keys the slots of the template members of `type` "<hook>.<member>".
void nameHooks(const std::type_info& type, const char* hook);

template <std::size_t N>
struct HookName {
    char text[N];
    constexpr HookName(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
    }
};

// One slot per method name, registered before main.
template <HookName Name>
struct HookSite {
    static inline HookSlot slot{Name.text};
};

// One slot per member of one instantiation of a template (Type), registered before main.
template <class Type, HookName Member>
struct TypeHookSite {
    static inline HookSlot slot{typeid(Type), Member.text};
};

// An object handed to a script for one call, and how the script holds it past the call: watched by
// the object's own life, kept by a share, or, for a value of a bound class that copies, copied into
// a box of its own. Otherwise the box is watched by the call's life and is gone once it returns.
struct HookObject {
    const void* object = nullptr;
    const std::type_info* type = nullptr;
    runtime::LifeToken life;
    std::shared_ptr<const void> hold;
    bool value = false;
};

// Arguments on their way to a replacement or a script's callback, pushed as Stack.h's push pushes
// them; `call` is the life of the call they are handed to.
class HookWriter {
  public:
    explicit HookWriter(lua_State* L, runtime::LifeToken call = {}) : L_(L), call_(std::move(call)) {}
    void boolean(bool value);
    void integer(std::int64_t value);
    void number(double value);
    void text(std::string_view value);
    void nil();
    void ref(const LuaRef& value);
    void any(const std::any& value);
    // A list of `size` items: each item is written, then stored as item i (from 1).
    void list(std::size_t size);
    void setItem(std::int64_t i);
    // A box when the class is bound, an opaque handle otherwise, nil for null.
    void object(const HookObject& object);
    // A shared pointer: a box of its own copy when its own type is bound, else of what it points to.
    void shared(const HookObject& pointer, const HookObject& object);

  private:
    lua_State* L_;
    runtime::LifeToken call_;
};

// A replacement's result, or an item of it, read as Stack.h's get reads it: a value of the wrong
// kind throws the script error that the caller logs.
class HookReader {
  public:
    HookReader(lua_State* L, int index) : L_(L), index_(index) {}
    bool isNil() const;
    bool isText() const;
    bool boolean() const;
    std::int64_t integer() const;
    double number() const;
    std::string_view text() const;
    void ref(LuaRef& out) const;
    std::any any() const;
    // Null for nil.
    std::shared_ptr<const LuaRef> function() const;
    // Calls each(context, item) for the items 1..n of a list.
    void items(void* context, void (*each)(void* context, const HookReader& item)) const;
    // The object of exactly that class in the box here.
    void* object(const std::type_info& type) const;
    // The object of the box when it holds one of exactly that class, else null.
    void* objectOrNull(const std::type_info& type) const;
    // The object of that class in the box here as a share of what the box holds.
    std::shared_ptr<void> shared(const std::type_info& type) const;
    // The object of that class the script owns in the box here, now the caller's: the box is empty after.
    void* take(const std::type_info& type) const;

  private:
    lua_State* L_;
    int index_;
};

// One argument: the value and how to write it.
struct HookArg {
    const void* value;
    void (*write)(HookWriter& writer, const void* value);
};

// Where the first result goes: read(reader, out) converts it when it is not nil; none when read is
// null. For a reference result, `box` is the class whose boxed object is returned as it is.
struct HookResult {
    void* out = nullptr;
    void (*read)(const HookReader& reader, void* out) = nullptr;
    const std::type_info* box = nullptr;
};

// An out or ref parameter: read(reader, target, commit) converts the further result there, and
// stores it only when commit is set (all of them convert before any is stored).
struct HookOut {
    void* target;
    void (*read)(const HookReader& reader, void* target, bool commit);
};

// Runs the replacement fn of `name` with the arguments; a failure, or a result that does not convert,
// is logged under the name and gives false. A boxed object asked for by result.box goes to *boxed.
bool callHook(const LuaRef& fn, const char* name, const HookArg* args, std::size_t count,
              const HookResult& result, const HookOut* outs = nullptr, std::size_t outCount = 0,
              void** boxed = nullptr);
// Calls a script function with the arguments, its results dropped; a failure is logged under `where`.
void callScript(const LuaRef& fn, std::string_view where, const HookArg* args, std::size_t count);

namespace detail {

template <class T>
void writeValue(HookWriter& w, const T& value);

// An engine object is watched by its life and a shared one kept by a share; a value (not a pointer)
// may be copied; anything else lasts as long as the call.
template <bool Value, class U>
void writeObject(HookWriter& w, U* object) {
    using T = std::remove_cv_t<U>;
    HookObject o;
    o.object = object;
    o.type = &typeid(T);
    if constexpr (std::is_base_of_v<runtime::Object, T>) {
        o.life = lifeOf(object);
    } else {
        if constexpr (requires { object->weak_from_this(); }) {
            if (object != nullptr) o.hold = object->weak_from_this().lock();
        }
        o.value = Value;
    }
    w.object(o);
}

template <class T>
void writeShared(HookWriter& w, const std::shared_ptr<T>& object) {
    HookObject pointer;
    pointer.object = &object;
    pointer.type = &typeid(std::shared_ptr<T>);
    pointer.value = true;
    HookObject o;
    o.object = object.get();
    o.type = &typeid(std::remove_cv_t<T>);
    o.hold = object;
    w.shared(pointer, o);
}

template <class T>
void writeValue(HookWriter& w, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        w.boolean(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        w.integer(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        w.number(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
        w.nil();
    } else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, const char*>) {
        if (value == nullptr)
            w.nil();
        else
            w.text(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        w.text(std::string_view(value));
    } else if constexpr (std::is_same_v<T, LuaRef>) {
        w.ref(value);
    } else if constexpr (std::is_same_v<T, std::any>) {
        w.any(value);
    } else if constexpr (IsOptional<T>::value) {
        if (value)
            writeValue(w, *value);
        else
            w.nil();
    } else if constexpr (isBytes<T>) {
        w.text(std::string_view(reinterpret_cast<const char*>(value.data()), value.size()));
    } else if constexpr (isSharedBytes<T>) {
        if (value)
            writeValue(w, *value);
        else
            w.nil();
    } else if constexpr (IsVector<T>::value || IsSpan<T>::value) {
        w.list(value.size());
        std::int64_t i = 1;
        for (const auto& item : value) {
            writeValue(w, item);
            w.setItem(i++);
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        writeShared(w, value);
    } else if constexpr (std::is_pointer_v<T>) {
        writeObject<false>(w, value);
    } else {
        writeObject<true>(w, &value);
    }
}

template <class T>
void writeErased(HookWriter& w, const void* value) {
    writeValue(w, *static_cast<const T*>(value));
}

template <class T>
HookArg hookArg(const T& value) {
    return {&value, &writeErased<T>};
}

// Calls a script function with the arguments (held as writeValue holds them), its results dropped.
template <class... A>
void callScriptWith(const LuaRef& fn, std::string_view where, const A&... args) {
    const HookArg list[sizeof...(A) + 1] = {hookArg(args)..., {}};  // one more: never an empty array
    callScript(fn, where, list, sizeof...(A));
}

template <class T>
struct FunctionReader;

template <class T>
T readValue(const HookReader& r) {
    if constexpr (std::is_same_v<T, bool>) {
        return r.boolean();
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<T>(r.integer());
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(r.number());
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        const std::string_view text = r.text();
        return T(text.data(), text.size());
    } else if constexpr (std::is_same_v<T, LuaRef>) {
        T out;
        r.ref(out);
        return out;
    } else if constexpr (std::is_same_v<T, std::any>) {
        return r.any();
    } else if constexpr (IsOptional<T>::value) {
        if (r.isNil()) return std::nullopt;
        return readValue<typename T::value_type>(r);
    } else if constexpr (isBytes<T>) {
        // Bytes come as text, or as a list of numbers.
        if (!r.isText()) {
            T out;
            r.items(&out, [](void* list, const HookReader& item) {
                static_cast<T*>(list)->push_back(static_cast<std::uint8_t>(item.integer()));
            });
            return out;
        }
        const std::string_view text = r.text();
        return T(text.begin(), text.end());
    } else if constexpr (isSharedBytes<T>) {
        if (r.isNil()) return nullptr;
        return std::make_shared<typename T::element_type>(readValue<typename T::element_type>(r));
    } else if constexpr (IsVector<T>::value) {
        T out;
        r.items(&out, [](void* list, const HookReader& item) {
            static_cast<T*>(list)->push_back(readValue<typename T::value_type>(item));
        });
        return out;
    } else if constexpr (IsFunction<T>::value) {
        return FunctionReader<T>::read(r);
    } else if constexpr (IsSharedPtr<T>::value) {
        // A box of the pointer's own bound class, else a shared object of the class it points to.
        if (r.isNil()) return nullptr;
        if (void* p = r.objectOrNull(typeid(T))) return *static_cast<T*>(p);
        using E = typename T::element_type;
        return std::static_pointer_cast<E>(r.shared(typeid(std::remove_cv_t<E>)));
    } else if constexpr (IsUniquePtr<T>::value) {
        if (r.isNil()) return nullptr;
        return T(static_cast<typename T::element_type*>(r.take(typeid(typename T::element_type))));
    } else if constexpr (std::is_pointer_v<T>) {
        using U = std::remove_cv_t<std::remove_pointer_t<T>>;
        if (r.isNil()) return nullptr;
        return static_cast<U*>(r.object(typeid(U)));
    } else {
        return *static_cast<T*>(r.object(typeid(T)));
    }
}

template <class... A>
struct FunctionReader<std::function<void(A...)>> {
    static std::function<void(A...)> read(const HookReader& r) {
        std::shared_ptr<const LuaRef> fn = r.function();
        if (!fn) return {};
        return [fn = std::move(fn)](A... args) { callScriptWith(*fn, "callback", args...); };
    }
};

// Converts into a std::optional<V>.
template <class V>
void readErased(const HookReader& r, void* out) {
    static_cast<std::optional<V>*>(out)->emplace(readValue<V>(r));
}

template <class V>
HookResult resultInto(std::optional<V>& out, const std::type_info* box) {
    if constexpr (gettable<V>)
        return {&out, &readErased<V>, box};
    else
        return {nullptr, nullptr, box};
}

template <class V>
void readOut(const HookReader& r, void* target, bool commit) {
    if (r.isNil()) return;
    V value = readValue<V>(r);
    if (commit) *static_cast<V*>(target) = std::move(value);
}

// Where a reference result that is not a boxed object lives until the next such call.
template <class V>
V& resultHolder() {
    static thread_local V holder{};
    return holder;
}

// Small trivially copyable parameters travel in registers, everything else by reference, so that
// the method's own test needs no stack frame; an out or ref parameter stays the caller's reference.
template <class P>
using HookParam =
    std::conditional_t<isOutParam<P>, P,
                       std::conditional_t<std::is_trivially_copyable_v<std::remove_cvref_t<P>> &&
                                              sizeof(std::remove_cvref_t<P>) <= 2 * sizeof(void*) &&
                                              !std::is_lvalue_reference_v<P>,
                                          std::remove_cvref_t<P>, const std::remove_reference_t<P>&>>;

}  // namespace detail

// What a replacement gave: its result when it ran and its result converted; empty when the method's
// own body is to run.
template <class R>
class HookOutcome {
    using V = std::remove_cvref_t<R>;
    using Stored = std::conditional_t<std::is_reference_v<R>, V*, V>;

  public:
    HookOutcome() = default;
    explicit HookOutcome(Stored value) : value_(std::move(value)) {}
    explicit operator bool() const { return value_.has_value(); }
    R take() {
        if constexpr (std::is_reference_v<R>)
            return **value_;
        else
            return std::move(*value_);
    }

  private:
    std::optional<Stored> value_;
};
template <>
class HookOutcome<void> {
  public:
    HookOutcome() = default;
    explicit HookOutcome(bool ran) : ran_(ran) {}
    explicit operator bool() const { return ran_; }
    void take() {}

  private:
    bool ran_ = false;
};

namespace detail {

template <class P, class A>
void addOut(HookOut* outs, std::size_t& n, A& arg) {
    if constexpr (isOutParam<P>) outs[n++] = {&arg, &readOut<std::remove_cvref_t<P>>};
}

// Runs the replacement with the arguments of the declared parameter types P (the object first for a
// member function); what it gives, or nothing when it fails.
template <class R, class... P>
HookOutcome<R> runHook(const LuaRef& target, const char* name, HookParam<P>... args) {
    const HookArg list[sizeof...(P) + 1] = {hookArg(args)..., {}};  // one more: never an empty array
    constexpr std::size_t count = sizeof...(P);
    HookOut outs[sizeof...(P) + 1] = {};
    std::size_t outCount = 0;
    (addOut<P>(outs, outCount, args), ...);
    using V = std::remove_cvref_t<R>;
    if constexpr (std::is_void_v<R>) {
        return HookOutcome<void>(callHook(target, name, list, count, {}, outs, outCount));
    } else {
        std::optional<V> got;
        if constexpr (std::is_reference_v<R>) {
            static_assert(std::is_default_constructible_v<V>, "a reference result needs a default value");
            void* boxed = nullptr;
            if (!callHook(target, name, list, count, resultInto(got, &typeid(V)), outs, outCount, &boxed))
                return {};
            if (boxed != nullptr) return HookOutcome<R>(static_cast<V*>(boxed));
            V& holder = resultHolder<V>();
            if constexpr (gettable<V>) {
                if (!got) return {};
                holder = std::move(*got);
            } else {
                holder = V{};
            }
            return HookOutcome<R>(&holder);
        } else {
            if (!callHook(target, name, list, count, resultInto(got, nullptr), outs, outCount)) return {};
            if constexpr (gettable<V>) {
                if (got) return HookOutcome<R>(std::move(*got));
                return {};
            } else {
                static_assert(std::is_default_constructible_v<V>,
                              "a result no script value gives needs a default");
                return HookOutcome<R>(V{});  // a result no script value gives: the type's own default
            }
        }
    }
}

}  // namespace detail

// The out-of-line, cold call of the replacement of a method of type F.
template <class F>
struct HookCall;
template <class R, class C, class... P>
struct HookCall<R (C::*)(P...)> {
    [[gnu::noinline, gnu::cold]] static HookOutcome<R> call(const LuaRef& t, const char* name, C* self,
                                                            detail::HookParam<P>... args) {
        return detail::runHook<R, C*, P...>(t, name, self, args...);
    }
};
template <class R, class C, class... P>
struct HookCall<R (C::*)(P...) const> {
    [[gnu::noinline, gnu::cold]] static HookOutcome<R> call(const LuaRef& t, const char* name, const C* self,
                                                            detail::HookParam<P>... args) {
        return detail::runHook<R, const C*, P...>(t, name, self, args...);
    }
};
template <class R, class C, class... P>
struct HookCall<R (C::*)(P...) noexcept> : HookCall<R (C::*)(P...)> {};
template <class R, class C, class... P>
struct HookCall<R (C::*)(P...) const noexcept> : HookCall<R (C::*)(P...) const> {};
template <class R, class... P>
struct HookCall<R (*)(P...)> {
    [[gnu::noinline, gnu::cold]] static HookOutcome<R> call(const LuaRef& t, const char* name,
                                                            detail::HookParam<P>... args) {
        return detail::runHook<R, P...>(t, name, args...);
    }
};
template <class R, class... P>
struct HookCall<R (*)(P...) noexcept> : HookCall<R (*)(P...)> {};

// The member SCRIPT_HOOK names, as a pointer of its own type. A name may stand for one form that takes
// arguments and one that takes none (a typed initData beside the no-argument one of its base): whether
// the hook passes arguments picks the form.
template <bool WithArgs>
struct HookArgs {};
template <class F>
constexpr F hookTarget(F f, ...) {
    return f;
}
template <class R, class C, class A, class... P>
constexpr auto hookTarget(R (C::*f)(A, P...), HookArgs<true>) {
    return f;
}
template <class R, class C, class A, class... P>
constexpr auto hookTarget(R (C::*f)(A, P...) const, HookArgs<true>) {
    return f;
}
template <class R, class C>
constexpr auto hookTarget(R (C::*f)(), HookArgs<false>) {
    return f;
}
template <class R, class C>
constexpr auto hookTarget(R (C::*f)() const, HookArgs<false>) {
    return f;
}

// The out-of-line, cold call of the replacement of a free function hooked as a method of `self`.
template <class C, class... A>
[[gnu::noinline, gnu::cold]] HookOutcome<void> hookAs(const LuaRef& t, const char* name, C* self,
                                                      const A&... args) {
    return detail::runHook<void, C*, const A&...>(t, name, self, args...);
}

// The out-of-line, cold call of the replacement of a form of a name: R is the form's result.
template <class R, class... A>
[[gnu::noinline, gnu::cold]] HookOutcome<R> hookForm(const LuaRef& target, const char* name,
                                                     const A&... args) {
    return detail::runHook<R, const A&...>(target, name, args...);
}

}  // namespace engine::script

#define SCRIPT_HOOK(Class, method, ...)                                                                  \
    if (const auto* script_hook_ =                                                                       \
            ::engine::script::HookSite<#Class "." #method>::slot.target.load(std::memory_order_relaxed); \
        script_hook_ == nullptr) [[likely]] {                                                            \
    } else if (auto script_result_ = ::engine::script::HookCall<decltype(::engine::script::hookTarget(   \
                   &Class::method,                                                                       \
                   ::engine::script::HookArgs<false __VA_OPT__(|| true)>{}))>::call(*script_hook_,       \
                                                                                    #Class "." #method,  \
                                                                                    this __VA_OPT__(, )  \
                                                                                        __VA_ARGS__))    \
    return script_result_.take()

#define SCRIPT_HOOK_STATIC(Class, method, ...)                                                           \
    if (const auto* script_hook_ =                                                                       \
            ::engine::script::HookSite<#Class "." #method>::slot.target.load(std::memory_order_relaxed); \
        script_hook_ == nullptr) [[likely]] {                                                            \
    } else if (auto script_result_ = ::engine::script::HookCall<decltype(&Class::method)>::call(         \
                   *script_hook_, #Class "." #method __VA_OPT__(, ) __VA_ARGS__))                        \
    return script_result_.take()

// A free function that scripts see as the method `Class.method` of `self` (the first argument a
// replacement gets, as `this` is for SCRIPT_HOOK).
#define SCRIPT_HOOK_AS(Class, method, self, ...)                                                         \
    if (const auto* script_hook_ =                                                                       \
            ::engine::script::HookSite<#Class "." #method>::slot.target.load(std::memory_order_relaxed); \
        script_hook_ == nullptr) [[likely]] {                                                            \
    } else if (::engine::script::hookAs(*script_hook_, #Class "." #method,                               \
                                        &(self)__VA_OPT__(, ) __VA_ARGS__))                              \
    return

// A static member of a class template, replaced per instantiation: Type is the instantiation whose
// declaration gives the key's hook (the class itself, or the T of a base BasicMgr<T>). The hook's
// arguments pick the form of an overloaded name.
#define SCRIPT_HOOK_STATIC_OF(Type, Class, method, ...)                                                  \
    if (const auto* script_hook_ =                                                                       \
            ::engine::script::TypeHookSite<Type, #method>::slot.target.load(std::memory_order_relaxed);  \
        script_hook_ == nullptr) [[likely]] {                                                            \
    } else if (auto script_result_ = ::engine::script::hookForm<decltype(Class::method(__VA_ARGS__))>(   \
                   *script_hook_,                                                                        \
                   ::engine::script::TypeHookSite<Type, #method>::slot.name __VA_OPT__(, ) __VA_ARGS__)) \
    return script_result_.take()

// A static function of Class that scripts replace as `HookClass.method`: its key stays where it was
// when the function moves to another class.
#define SCRIPT_HOOK_STATIC_AS(HookClass, Class, method, ...)                                                 \
    if (const auto* script_hook_ =                                                                           \
            ::engine::script::HookSite<#HookClass "." #method>::slot.target.load(std::memory_order_relaxed); \
        script_hook_ == nullptr) [[likely]] {                                                                \
    } else if (auto script_result_ = ::engine::script::HookCall<decltype(&Class::method)>::call(             \
                   *script_hook_, #HookClass "." #method __VA_OPT__(, ) __VA_ARGS__))                        \
    return script_result_.take()
