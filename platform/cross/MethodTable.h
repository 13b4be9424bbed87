#pragma once
// The methods the Java side may call on a game-side object, by name, per declared type.

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/cross/CrossType.h"

namespace Parral::Cross {

using MethodInvoker =
    std::function<std::optional<std::string>(void* self, const ArgTexts& args, Impl::DefaultConverter&)>;

struct MethodTable {
    std::map<std::string, MethodInvoker, std::less<>> methods;
};

// Java method name -> local method name.
using AliasDict = std::map<std::string, std::string, std::less<>>;

// The table of an interface that declares `CrossMethods()`, else an empty one.
template <class I>
const MethodTable& methodsOf() {
    if constexpr (requires {
                      { I::CrossMethods() } -> std::convertible_to<const MethodTable&>;
                  }) {
        return I::CrossMethods();
    } else {
        static const MethodTable empty;
        return empty;
    }
}

// The Java aliases an interface declares with `CrossAliases()`, else none.
template <class I>
AliasDict aliasesOf() {
    if constexpr (requires {
                      { I::CrossAliases() } -> std::convertible_to<AliasDict>;
                  }) {
        return I::CrossAliases();
    } else {
        return {};
    }
}

namespace detail {

template <class C, class R, class... A, std::size_t... I>
std::optional<std::string> callExported(C* self, R (C::*method)(A...), const ArgTexts& texts,
                                        Impl::DefaultConverter& conv, std::index_sequence<I...>);

template <class M>
struct MemberOf;
template <class C, class R, class... A>
struct MemberOf<R (C::*)(A...)> {
    using Class = C;
    static constexpr std::size_t arity = sizeof...(A);
};

}  // namespace detail

// An invoker of the member function M; its arguments are read from the texts by their declared types.
template <auto M>
MethodInvoker exportMethod() {
    using Member = detail::MemberOf<decltype(M)>;
    return [](void* self, const ArgTexts& texts, Impl::DefaultConverter& conv) {
        return detail::callExported(static_cast<typename Member::Class*>(self), M, texts, conv,
                                    std::make_index_sequence<Member::arity>{});
    };
}

}  // namespace Parral::Cross
