#pragma once
// The argument array of a window opened by id: read by position, as a value of a type, as a
// reference (null passes), or parsed from its text. A missing array, a missing item or an item of
// the wrong kind raises WindowArgError.

#include <google/protobuf/message.h>

#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "ui/framework/BaseWindowContextData.h"

namespace vell::ui {

// None is a missing array, which differs from an empty one.
using WindowArgs = std::optional<std::vector<std::any>>;

class WindowArgError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

namespace detail {

const std::any& argAt(const WindowArgs& args, std::size_t k);
[[noreturn]] void wrongKind(std::size_t k, const char* wanted);

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using Element = T;
};

}  // namespace detail

// Whether the array exists and holds at least one item.
inline bool hasItems(const WindowArgs& args) {
    return args && !args->empty();
}

// Item k as a value of type T. 32-bit integers and enums based on them stand for each other; a
// 64-bit integer is not a 32-bit one nor the reverse; a record must be exactly T.
template <class T>
T argValue(const WindowArgs& args, std::size_t k) {
    const std::any& item = detail::argAt(args, k);
    if (const T* value = std::any_cast<T>(&item)) return *value;
    if constexpr (std::is_enum_v<T>) {
        if constexpr (std::is_same_v<std::underlying_type_t<T>, int32_t>)
            if (const auto* plain = std::any_cast<int32_t>(&item)) return static_cast<T>(*plain);
    }
    detail::wrongKind(k, typeid(T).name());
}

// Item k as a reference of type T (a text, a callback, a shared object, view-model or message); an
// empty item is null and passes as T's empty value. A view-model or message boxed as its base class
// is accepted when it is a T.
template <class T>
T argRef(const WindowArgs& args, std::size_t k) {
    const std::any& item = detail::argAt(args, k);
    if (!item.has_value()) return T{};
    if (const T* value = std::any_cast<T>(&item)) return *value;
    if constexpr (std::is_same_v<T, std::string>) {
        if (const auto* text = std::any_cast<const char*>(&item)) return *text ? std::string(*text) : T{};
    }
    if constexpr (detail::IsSharedPtr<T>::value) {
        using E = std::remove_const_t<typename detail::IsSharedPtr<T>::Element>;
        if constexpr (std::is_base_of_v<google::protobuf::Message, E> &&
                      std::is_const_v<typename detail::IsSharedPtr<T>::Element>) {
            if (const auto* message = std::any_cast<std::shared_ptr<const google::protobuf::Message>>(&item))
                if (auto typed = std::dynamic_pointer_cast<const E>(*message)) return typed;
        }
        if constexpr (std::is_base_of_v<BaseWindowContextData, E>) {
            if (const auto* model = std::any_cast<std::shared_ptr<BaseWindowContextData>>(&item))
                if (auto typed = std::dynamic_pointer_cast<E>(*model)) return typed;
        }
    }
    detail::wrongKind(k, typeid(T).name());
}

// Item k's text form as a decimal 32-bit integer: "1001" and a boxed 1001 both read as 1001.
int32_t argParsed(const WindowArgs& args, std::size_t k);

}  // namespace vell::ui
