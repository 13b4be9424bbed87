#pragma once
// The declarations of the bound classes as a list scripts read: each member with its kind, the key a
// hot fix replaces it under and the types it takes and gives in words ("integer", "number",
// "boolean", "text", "any", "function", "list of …", "optional …", or a bound class's name). A class
// is listed once, when it is first bound; `hotfix.declarations()` hands the list to scripts.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/script/Binding.h"
#include "engine/script/ValueTraits.h"

namespace engine::script {

class LuaState;

// The type of a parameter or a result in words, read when the list is handed out: a class bound
// after the member that names it is still named.
using TypeWord = std::string (*)();

struct DeclaredForm {
    std::vector<TypeWord> params;   // the object first when `object`
    bool object = false;            // the first parameter is the object the member is called on
    std::vector<std::size_t> outs;  // the out and ref parameters, from 1, in order
    TypeWord result = nullptr;      // null: gives nothing
    bool replaceable = false;       // a call of this form asks the member's slot
};

struct DeclaredMember {
    std::string name;
    const char* kind = "";
    std::string key;  // empty when no form is replaceable
    std::vector<DeclaredForm> forms;
};

struct DeclaredClass {
    const std::type_info* type = nullptr;
    std::string name;  // several classes may add to one script table
    std::vector<DeclaredMember> members;
};

class Declarations {
  public:
    static bool has(const std::type_info& type);
    static void add(DeclaredClass declared);
    static const std::vector<DeclaredClass>& all();
    // Gives env `hotfix.declarations()`: a list of {name, members = {{name, kind, key, forms =
    // {{params, outs, result, replaceable}}}}}.
    static void openLibrary(LuaState& env);
};

// The word of a bound class, else "object".
std::string classWord(const std::type_info& type);

template <class T>
std::string typeWord() {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_void_v<V>) {
        return "nothing";
    } else if constexpr (std::is_same_v<V, bool>) {
        return "boolean";
    } else if constexpr (std::is_same_v<V, char> || isBytes<V> || isSharedBytes<V>) {
        return "text";
    } else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) {
        return "integer";
    } else if constexpr (std::is_floating_point_v<V>) {
        return "number";
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        return "text";
    } else if constexpr (std::is_same_v<V, LuaRef> || std::is_same_v<V, std::any>) {
        return "any";
    } else if constexpr (detail::IsOptional<V>::value) {
        return "optional " + typeWord<typename V::value_type>();
    } else if constexpr (detail::IsVector<V>::value || detail::IsSpan<V>::value) {
        return "list of " + typeWord<typename V::value_type>();
    } else if constexpr (detail::IsFunction<V>::value) {
        return "function";
    } else if constexpr (detail::IsSharedPtr<V>::value || detail::IsUniquePtr<V>::value) {
        if (boundClassName(typeid(V)) != nullptr) return classWord(typeid(V));
        return classWord(typeid(std::remove_cv_t<typename V::element_type>));
    } else if constexpr (std::is_pointer_v<V>) {
        return classWord(typeid(std::remove_cv_t<std::remove_pointer_t<V>>));
    } else {
        return classWord(typeid(V));
    }
}

namespace detail {

template <class Args, std::size_t Self, class R>
DeclaredForm formOfArgs(bool replaceable) {
    DeclaredForm form;
    form.replaceable = replaceable;
    form.object = Self == 1;
    if constexpr (!std::is_void_v<R>) form.result = &typeWord<R>;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (form.params.push_back(&typeWord<std::tuple_element_t<I, Args>>), ...);
        ((outAt<Args, I, Self> ? form.outs.push_back(I + 1) : void()), ...);
    }
    (std::make_index_sequence<std::tuple_size_v<Args>>{});
    return form;
}

template <class F>
constexpr bool knownSignature = std::is_member_function_pointer_v<F> || std::is_pointer_v<F> || requires {
    &F::operator();
};

// The form of a callable: its parameters (the object first for a member function, or the Self first
// parameters of a callable) and result; none for a callable whose parameters cannot be read off (a
// generic lambda).
template <class F, std::size_t Self>
std::vector<DeclaredForm> formOf(bool replaceable) {
    if constexpr (std::is_member_function_pointer_v<F>) {
        using S = MemberSignature<F>;
        return {formOfArgs<typename S::Args, 1, typename S::Ret>(replaceable)};
    } else if constexpr (knownSignature<F>) {
        using S = Signature<F>;
        return {formOfArgs<typename S::Args, Self, typename S::Ret>(replaceable)};
    } else {
        return {};
    }
}

}  // namespace detail

}  // namespace engine::script
