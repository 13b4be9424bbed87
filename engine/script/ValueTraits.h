#pragma once
// The kinds of C++ values that cross to scripts, told apart without Lua: shared by the conversion
// layer (Stack.h) and the replaceable methods (MethodHooks.h), so both sort a type the same way.

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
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
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsFunction : std::false_type {};
template <class... A>
struct IsFunction<std::function<void(A...)>> : std::true_type {};
}  // namespace detail

// Whether get<T> can build a T from a script value.
template <class T>
constexpr bool gettable =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> ||
    std::is_same_v<T, std::string_view> || std::is_same_v<T, LuaRef> || std::is_same_v<T, std::any> ||
    detail::IsOptional<T>::value || detail::IsVector<T>::value || detail::IsFunction<T>::value ||
    std::is_pointer_v<T> || std::is_copy_constructible_v<T>;

}  // namespace engine::script
