#pragma once
// What scripts see of a class, declared once beside the class: its members, which of them are
// read-only and which a hot fix may replace. The binding (bindClass below), the replacement keys and
// the reach check all read the same declaration, so a member cannot be bound and not replaceable.
//
//   template <>
//   struct engine::script::ScriptClass<TimeUtil> {
//       static constexpr const char* name = "vell.core.TimeUtil";  // what scripts call it
//       static constexpr const char* hook = "TimeUtil";            // replacement keys "TimeUtil.<member>"
//       // using base = B;  objects reach scripts as a B too (Stack.h's Upcast) and have B's members
//       template <class D>
//       static void members(D& d) {
//           d.function("getNow", &TimeUtil::getNow);
//           d.value("DaySpan", [] { return TimeUtil::DaySpan; });
//           d.variable("timeOffset", &TimeUtil::timeOffset);
//       }
//   };
//
// A member given as the class's own function or member function is replaceable under its key (its body
// starts with SCRIPT_HOOK); one given as a callable of the binding's own is not. A member of a template
// (SCRIPT_HOOK_STATIC_OF) takes its key from the hook of the declaration of its instantiation, so each
// declared instantiation is replaceable under its own name. Kinds of member:
//   function(name, f...)   a static function; several forms pick by the script's arguments
//   method(name, f...)     a method of an object
//   value(name, f)         a static value scripts read; read-only
//   variable(name, ref)    a static scripts read and write: a function returning a reference
//   property(name, f)      a value of an object scripts read; read-only
//   field(name, &T::x)     a data member of an object scripts read and write
//   constructor(make)      Class(...) and Class.new(...): a factory of std::unique_ptr<T>
//   slot(name, &T::m)      replaceable only: scripts do not call it
//   accessor(name, get, set)  a value of an object scripts read and write through two callables
//   body(kind, name, thunk[, member])  a hand-written body of a kind above; with the class's own member
//                                      it calls, replaceable under its key
//   packed(name, thunk, key, forms)    a static function a script calls with its arguments in one list
//                                      ({a, b}); forms are those of what the list is handed to, whose
//                                      slot is key (empty: not replaceable)
//
// Out and ref parameters come back to the script as further results after the result; a write to a
// read-only or unknown member is a script error naming the class and the member. The first bind of a
// class also lists its declaration for `hotfix.declarations()` (Declarations.h).

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/script/Binding.h"
#include "engine/script/Declarations.h"
#include "engine/script/MethodHooks.h"

namespace engine::script {

template <class T>
struct ScriptClass;

// The classes whose declarations a library binds, in order.
template <class... T>
struct ScriptClasses {};

// Two lists as one, the first's classes first.
template <class A, class B>
struct JoinScriptClasses;
template <class... A, class... B>
struct JoinScriptClasses<ScriptClasses<A...>, ScriptClasses<B...>> {
    using type = ScriptClasses<A..., B...>;
};

enum class MemberKind { Function, Method, Value, Variable, Property, Field, Constructor, Slot };

// Whether a member given as f is the class's own (and so replaceable under its key).
template <class F>
constexpr bool ownMember = std::is_member_function_pointer_v<F> ||
                           (std::is_pointer_v<F> && std::is_function_v<std::remove_pointer_t<F>>);

// Binds one declaration through ClassBinder.
template <class T>
class DeclarationBinder {
  public:
    explicit DeclarationBinder(LuaState& env) : binder_(env, ScriptClass<T>::name) {}

    template <class... F>
    void function(const char* name, F... forms) {
        if constexpr (sizeof...(F) == 1)
            binder_.function(name, forms...);
        else
            binder_.functionBody(name, formsThunk(binder_.name() + "." + name, forms...));
    }
    template <class F>
    void method(const char* name, F f) {
        binder_.method(name, f);
    }
    // A member function of a base class, called on the object of this class.
    template <class R, class B, class... A>
    requires(!std::is_same_v<B, T>) void method(const char* name, R (B::*f)(A...)) {
        binder_.method(name, [f](T& self, A... args) -> R { return (self.*f)(std::forward<A>(args)...); });
    }
    template <class R, class B, class... A>
    requires(!std::is_same_v<B, T>) void method(const char* name, R (B::*f)(A...) const) {
        binder_.method(name,
                       [f](const T& self, A... args) -> R { return (self.*f)(std::forward<A>(args)...); });
    }
    template <class F>
    void value(const char* name, F f) {
        binder_.staticGetter(name, f);
    }
    template <class V>
    void variable(const char* name, V& (*ref)()) {
        binder_.staticAccessor(
            name, [ref] { return ref(); }, [ref](V value) { ref() = std::move(value); });
    }
    template <class F>
    void property(const char* name, F f) {
        binder_.getter(name, f);
    }
    template <class M, class B>
    void field(const char* name, M B::*member) {
        binder_.property(name, member);
    }
    template <class F>
    void constructor(F make) {
        binder_.constructor(std::move(make));
    }
    template <class G, class S>
    void accessor(const char* name, G get, S set) {
        binder_.getter(name, std::move(get));
        detail::addMember(binder_.luaState(), binder_.name(), "setters", name, methodThunk(std::move(set)));
    }
    template <class F>
    void slot(const char*, F) {}
    template <class F>
    void body(MemberKind kind, const char* name, Thunk thunk, F) {
        body(kind, name, std::move(thunk));
    }
    void packed(const char* name, Thunk thunk, const std::string&, const std::vector<DeclaredForm>&) {
        binder_.functionBody(name, std::move(thunk));
    }
    void body(MemberKind kind, const char* name, Thunk thunk) {
        switch (kind) {
            case MemberKind::Method:
                binder_.methodBody(name, std::move(thunk));
                break;
            case MemberKind::Value:
                binder_.staticGetterBody(name, std::move(thunk));
                break;
            case MemberKind::Variable:  // the setter of a static whose value is a Value body
                detail::addMember(binder_.luaState(), binder_.name(), "staticSetters", name,
                                  std::move(thunk));
                break;
            case MemberKind::Property:
                detail::addMember(binder_.luaState(), binder_.name(), "getters", name, std::move(thunk));
                break;
            case MemberKind::Constructor:
                binder_.constructorThunk(std::move(thunk));
                break;
            default:
                binder_.functionBody(name, std::move(thunk));
                break;
        }
    }

  private:
    ClassBinder<T> binder_;
};

// Lists one declaration for Declarations: each member's kind, forms and replacement key.
template <class T>
class DeclarationLister {
  public:
    DeclarationLister() {
        declared_.type = &typeid(T);
        declared_.name = ScriptClass<T>::name;
        if constexpr (requires { ScriptClass<T>::hook; }) hook_ = ScriptClass<T>::hook;
    }

    template <class... F>
    void function(const char* name, F...) {
        DeclaredMember& m = add(name, "function");
        (forms<F, 0>(m), ...);
    }
    template <class F>
    void method(const char* name, F) {
        forms<F, 1>(add(name, "method"));
    }
    template <class F>
    void value(const char* name, F) {
        forms<F, 0>(add(name, "value"));
    }
    template <class V>
    void variable(const char* name, V& (*)()) {
        add(name, "variable").forms.push_back(valueForm<V>());
    }
    template <class F>
    void property(const char* name, F) {
        forms<F, 1>(add(name, "property"));
    }
    template <class M, class B>
    void field(const char* name, M B::*) {
        add(name, "field").forms.push_back(valueForm<M>());
    }
    template <class F>
    void constructor(F) {
        forms<F, 0>(add("new", "constructor"));
    }
    template <class G, class S>
    void accessor(const char* name, G, S) {
        forms<G, 1>(add(name, "field"));
    }
    template <class F>
    void slot(const char* name, F) {
        forms<F, 0>(add(name, "slot"));
    }
    template <class F>
    void body(MemberKind kind, const char* name, Thunk, F) {
        forms<F, 0>(add(kind == MemberKind::Constructor ? "new" : name, word(kind)));
    }
    void body(MemberKind kind, const char* name, Thunk) {
        add(kind == MemberKind::Constructor ? "new" : name, word(kind));
    }
    void packed(const char* name, Thunk, const std::string& key, const std::vector<DeclaredForm>& forms) {
        DeclaredMember& m = add(name, "packed");
        m.key = key;
        m.forms = forms;
    }

    DeclaredClass take() { return std::move(declared_); }

  private:
    DeclaredMember& add(const char* name, const char* kind) {
        declared_.members.push_back({name, kind, {}, {}});
        return declared_.members.back();
    }
    template <class V>
    static DeclaredForm valueForm() {
        DeclaredForm form;
        form.result = &typeWord<V>;
        return form;
    }
    template <class F, std::size_t Self>
    void forms(DeclaredMember& member) {
        const bool own = ownMember<F> && !hook_.empty();
        for (auto& form : detail::formOf<F, Self>(own)) member.forms.push_back(std::move(form));
        if (own) member.key = hook_ + "." + member.name;
    }
    static const char* word(MemberKind kind) {
        switch (kind) {
            case MemberKind::Method:
                return "method";
            case MemberKind::Value:
                return "value";
            case MemberKind::Variable:
                return "variable";
            case MemberKind::Property:
                return "property";
            case MemberKind::Field:
                return "field";
            case MemberKind::Constructor:
                return "constructor";
            case MemberKind::Slot:
                return "slot";
            default:
                return "function";
        }
    }

    DeclaredClass declared_;
    std::string hook_;
};

template <class T>
void bindClass(LuaState& env) {
    if constexpr (requires { ScriptClass<T>::hook; }) nameHooks(typeid(T), ScriptClass<T>::hook);
    if constexpr (requires { typename ScriptClass<T>::base; }) {
        using B = typename ScriptClass<T>::base;
        static_assert(std::is_base_of_v<B, T>);
        setBoundBase(typeid(T), typeid(B),
                     [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); });
    }
    if (!Declarations::has(typeid(T))) {
        DeclarationLister<T> lister;
        ScriptClass<T>::members(lister);
        Declarations::add(lister.take());
    }
    DeclarationBinder<T> binder(env);
    if constexpr (requires { typename ScriptClass<T>::base; })
        detail::setBaseClass(env.raw(), ScriptClass<T>::name,
                             ScriptClass<typename ScriptClass<T>::base>::name);
    ScriptClass<T>::members(binder);
}

template <class... T>
void bindClasses(LuaState& env, ScriptClasses<T...>) {
    (bindClass<T>(env), ...);
}

}  // namespace engine::script
