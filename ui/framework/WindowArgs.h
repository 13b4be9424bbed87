#pragma once
// The argument array of a window opened by id: read by position, as a value of a type, as a
// reference (null passes), or parsed from its text. A missing array, a missing item or an item of
// the wrong kind raises WindowArgError.

#include <google/protobuf/message.h>

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/Callback.h"
#include "ui/framework/BaseWindowContextData.h"

namespace vell::ui {

// None is a missing array, which differs from an empty one.
using WindowArgs = std::optional<std::vector<std::any>>;

class WindowArgError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A script's function in an argument array: a callback item of any signature calls it with the
// callback's arguments.
struct ArgFunction {
    std::function<void(std::vector<std::any>)> call;
};

// A script's list in an argument array: its items read as the array's own are.
struct ArgList {
    std::vector<std::any> items;
};

template <class T>
std::vector<T> argList(const WindowArgs& args, std::size_t k);

namespace detail {

const std::any& argAt(const WindowArgs& args, std::size_t k);
// wanted: the kind in words, with its article ("a 64-bit integer").
[[noreturn]] void wrongKind(std::size_t k, const std::string& wanted);
// The name of a class in words, for one wrongKind names by its type.
std::string className(const std::type_info& type);

template <class T>
struct IsVectorOf : std::false_type {};
template <class T>
struct IsVectorOf<std::vector<T>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using Element = T;
};

template <class T>
std::string kindName() {
    if constexpr (IsSharedPtr<T>::value)
        return kindName<std::remove_const_t<typename IsSharedPtr<T>::Element>>();
    else if constexpr (IsVectorOf<T>::value)
        return "a list whose items are each " + kindName<typename T::value_type>();
    else if constexpr (std::is_same_v<T, bool>)
        return "a flag";
    else if constexpr (std::is_integral_v<T>)
        return "a " + std::to_string(8 * sizeof(T)) + "-bit integer";
    else if constexpr (std::is_floating_point_v<T>)
        return "a number";
    else if constexpr (std::is_enum_v<T>)
        return "a value of " + className(typeid(T));
    else if constexpr (std::is_same_v<T, std::string>)
        return "a text";
    else
        return "a " + className(typeid(T));
}

template <class T>
struct IsFunction : std::false_type {};
template <class... A>
struct IsFunction<std::function<void(A...)>> : std::true_type {
    static std::function<void(A...)> of(ArgFunction f) {
        return [f = std::move(f)](A... args) { f.call(std::vector<std::any>{std::any(args)...}); };
    }
};
template <class... A>
struct IsFunction<core::Callback<A...>> : std::true_type {
    static core::Callback<A...> of(ArgFunction f) {
        return core::Callback<A...>(IsFunction<std::function<void(A...)>>::of(std::move(f)));
    }
};

}  // namespace detail

// Whether the array exists and holds at least one item.
inline bool hasItems(const WindowArgs& args) {
    return args && !args->empty();
}

// Item k as a value of type T. 32-bit integers and enums based on them stand for each other; a 32-bit
// integer is also a 64-bit one (a script's integer that fits 32 bits arrives as one), not the
// reverse; a record must be exactly T.
template <class T>
T argValue(const WindowArgs& args, std::size_t k) {
    const std::any& item = detail::argAt(args, k);
    if (const T* value = std::any_cast<T>(&item)) return *value;
    if constexpr (std::is_same_v<T, int64_t>) {
        if (const auto* small = std::any_cast<int32_t>(&item)) return *small;
    }
    if constexpr (std::is_enum_v<T>) {
        if constexpr (std::is_same_v<std::underlying_type_t<T>, int32_t>)
            if (const auto* plain = std::any_cast<int32_t>(&item)) return static_cast<T>(*plain);
    }
    detail::wrongKind(k, detail::kindName<T>());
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
    if constexpr (detail::IsFunction<T>::value) {
        if (const auto* script = std::any_cast<ArgFunction>(&item)) return detail::IsFunction<T>::of(*script);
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
        if constexpr (detail::IsVectorOf<E>::value) {
            if (std::any_cast<ArgList>(&item))
                return std::make_shared<E>(argList<typename E::value_type>(args, k));
        }
    }
    detail::wrongKind(k, detail::kindName<T>());
}

// Item k as a message of type M (a reference): a copy of it, or an empty message for a null item.
template <class M>
M argMessage(const WindowArgs& args, std::size_t k) {
    const auto message = argRef<std::shared_ptr<const M>>(args, k);
    return message ? *message : M();
}

// Item k as a list of T (the list itself, shared, or a script's list whose items each read as T);
// an empty list for a null item.
template <class T>
std::vector<T> argList(const WindowArgs& args, std::size_t k) {
    const std::any& item = detail::argAt(args, k);
    if (const auto* list = std::any_cast<std::vector<T>>(&item)) return *list;
    if (const auto* script = std::any_cast<ArgList>(&item)) {
        const WindowArgs items = script->items;
        std::vector<T> out;
        for (std::size_t i = 0; i < items->size(); ++i) {
            try {
                if constexpr (std::is_base_of_v<google::protobuf::Message, T>)
                    out.push_back(argMessage<T>(items, i));
                else if constexpr (std::is_same_v<T, std::string>)
                    out.push_back(argRef<std::string>(items, i));
                else
                    out.push_back(argValue<T>(items, i));
            } catch (const WindowArgError&) {
                detail::wrongKind(k, detail::kindName<std::vector<T>>());
            }
        }
        return out;
    }
    const auto shared = argRef<std::shared_ptr<const std::vector<T>>>(args, k);
    return shared ? *shared : std::vector<T>{};
}

// Item k as a value record that a script may leave nil: the record, or an empty one for a null
// item (scripts build no records of the client's own).
template <class T>
T argRecord(const WindowArgs& args, std::size_t k) {
    if (!detail::argAt(args, k).has_value()) return T{};
    return argValue<T>(args, k);
}

// Item k as a 64-bit id as a script holds one: a 64-bit or 32-bit integer, a decimal text, or a
// number that is an integer within 2^53 (a script's number is exact that far).
int64_t argWide(const WindowArgs& args, std::size_t k);

// Item k's text form as a decimal 32-bit integer: "1001" and a boxed 1001 both read as 1001.
int32_t argParsed(const WindowArgs& args, std::size_t k);

}  // namespace vell::ui
