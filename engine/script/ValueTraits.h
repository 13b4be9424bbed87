#pragma once
// The kinds of C++ values that cross to scripts, told apart without Lua: shared by the conversion
// layer (Stack.h) and the replaceable methods (MethodHooks.h), so both sort a type the same way.

#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine::script {

class LuaRef;

namespace detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsSpan : std::false_type {};
template <class T, std::size_t N>
struct IsSpan<std::span<T, N>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsUniquePtr : std::false_type {};
template <class T>
struct IsUniquePtr<std::unique_ptr<T>> : std::true_type {};
template <class T>
struct IsFunction : std::false_type {};
template <class... A>
struct IsFunction<std::function<void(A...)>> : std::true_type {};

// Whether copying a T really compiles. A standard container declares its copy whatever it holds, so
// its items decide; a class that holds such a container without saying so is not told apart and
// spells it out with its own specialisation.
template <class T>
struct CopiesTruly : std::is_copy_constructible<T> {};
template <class... T>
struct CopiesAll : std::bool_constant<(CopiesTruly<T>::value && ...)> {};
template <class T, class A>
struct CopiesTruly<std::vector<T, A>> : CopiesTruly<T> {};
template <class T, class A>
struct CopiesTruly<std::deque<T, A>> : CopiesTruly<T> {};
template <class T, class A>
struct CopiesTruly<std::list<T, A>> : CopiesTruly<T> {};
template <class T>
struct CopiesTruly<std::optional<T>> : CopiesTruly<T> {};
template <class K, class V>
struct CopiesTruly<std::pair<K, V>> : CopiesAll<K, V> {};
template <class... T>
struct CopiesTruly<std::tuple<T...>> : CopiesAll<T...> {};
template <class K, class V, class C, class A>
struct CopiesTruly<std::map<K, V, C, A>> : CopiesAll<K, V> {};
template <class K, class V, class C, class A>
struct CopiesTruly<std::multimap<K, V, C, A>> : CopiesAll<K, V> {};
template <class K, class V, class H, class E, class A>
struct CopiesTruly<std::unordered_map<K, V, H, E, A>> : CopiesAll<K, V> {};
template <class K, class C, class A>
struct CopiesTruly<std::set<K, C, A>> : CopiesTruly<K> {};
template <class K, class H, class E, class A>
struct CopiesTruly<std::unordered_set<K, H, E, A>> : CopiesTruly<K> {};
}  // namespace detail

// Bytes cross to scripts as text, held or shared.
template <class T>
constexpr bool isBytes = std::is_same_v<T, std::vector<std::uint8_t>>;
template <class T>
constexpr bool isSharedBytes = std::is_same_v<T, std::shared_ptr<std::vector<std::uint8_t>>>;

// A parameter that a call hands back changed: a non-const reference to a plain value (a number, a text,
// a list, a point), not to an object of the engine or of a class hierarchy. Scripts get its value after
// the call as a further result, and a replacement hands it back the same way.
template <class P>
constexpr bool isOutParam =
    std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>> &&
    !std::is_polymorphic_v<std::remove_cvref_t<P>> && !std::is_pointer_v<std::remove_cvref_t<P>> &&
    !detail::IsFunction<std::remove_cvref_t<P>>::value &&
    std::is_copy_constructible_v<std::remove_cvref_t<P>> &&
    std::is_default_constructible_v<std::remove_cvref_t<P>>;

// Whether get<T> can build a T from a script value.
template <class T>
constexpr bool gettable =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> ||
    std::is_same_v<T, std::string_view> || std::is_same_v<T, LuaRef> || std::is_same_v<T, std::any> ||
    detail::IsOptional<T>::value || detail::IsVector<T>::value || detail::IsFunction<T>::value ||
    detail::IsUniquePtr<T>::value || std::is_pointer_v<T> || std::is_copy_constructible_v<T>;

}  // namespace engine::script
