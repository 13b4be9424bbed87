#pragma once
// The declared type of a value that crosses to the Java side: its identity, its name, its generic
// definition (a template family such as List<> or Action<,>), and for delegates the means to build
// and call one over argument texts.

#include <any>
#include <concepts>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Parral::Cross {

namespace Impl {
class DefaultConverter;
}

using ArgTexts = std::vector<std::optional<std::string>>;
// A callable over argument texts that answers a result text (or none).
using TextCall = std::function<std::optional<std::string>(const ArgTexts&)>;

// Generic definitions of the template families that cross the bridge.
struct ListDefinition {};
struct DictionaryDefinition {};
template <std::size_t N>
struct ActionDefinition {};  // a callable with N arguments and no result, N >= 1
template <std::size_t N>
struct FuncDefinition {};  // a callable with N type arguments, the last being the result

// How a delegate type is built from, and called with, argument texts.
struct DelegateKit {
    std::size_t arity = 0;
    std::string signature;  // the type arguments, e.g. "<int, std::string>"
    std::function<std::any(Impl::DefaultConverter&, TextCall)> fromTextCall;
    std::function<TextCall(Impl::DefaultConverter&, const std::any&)> toTextCall;
};

struct CrossType {
    CrossType(std::type_index type, std::string typeName) : id(type), name(std::move(typeName)) {}

    std::type_index id;
    std::string name;
    std::optional<std::type_index> definition;  // set for a generic type
    const DelegateKit* delegate = nullptr;      // set for a delegate type
    bool isInterface = false;
};

// A game-side or Java-side interface: a class that names itself for the bridge.
template <class I>
concept CrossInterface = requires {
    { I::CrossName() } -> std::convertible_to<std::string>;
};

template <class T>
struct IsInterfacePtr : std::false_type {};
template <CrossInterface I>
struct IsInterfacePtr<std::shared_ptr<I>> : std::true_type {
    using Interface = I;
};

template <class T>
struct IsDelegate : std::false_type {};
template <class R, class... A>
struct IsDelegate<std::function<R(A...)>> : std::true_type {};

// The generic definition of T, if T is generic.
template <class T>
struct GenericOf {
    static constexpr bool generic = false;
};
template <class T, class A>
struct GenericOf<std::vector<T, A>> {
    static constexpr bool generic = true;
    using Definition = ListDefinition;
};
template <class K, class V, class C, class A>
struct GenericOf<std::map<K, V, C, A>> {
    static constexpr bool generic = true;
    using Definition = DictionaryDefinition;
};
template <class R, class... A>
struct GenericOf<std::function<R(A...)>> {
    static constexpr bool generic = !(std::is_void_v<R> && sizeof...(A) == 0);
    using Definition = std::conditional_t<std::is_void_v<R>, ActionDefinition<sizeof...(A)>,
                                          FuncDefinition<sizeof...(A) + 1>>;
};
template <CrossInterface I>
requires requires {
    typename I::CrossDefinition;
}
struct GenericOf<std::shared_ptr<I>> {
    static constexpr bool generic = true;
    using Definition = typename I::CrossDefinition;
};

// Readable name of a type for messages.
std::string demangledName(const char* mangled);
inline std::string demangledName(const std::type_info& type) {
    return demangledName(type.name());
}
inline std::string demangledName(std::type_index type) {
    return demangledName(type.name());
}

template <class T>
std::string crossName() {
    if constexpr (IsInterfacePtr<T>::value) {
        return IsInterfacePtr<T>::Interface::CrossName();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "string";
    } else {
        return demangledName(typeid(T));
    }
}

// The descriptor of T; defined with the converter, which delegate kits need.
template <class T>
const CrossType& crossType();

}  // namespace Parral::Cross
