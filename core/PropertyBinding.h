#pragma once
// What Property<T>'s text and image bindings write into UI elements, kept apart from the store so the
// store's header needs no UI headers.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/DebugTool.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Subscription.h"

namespace engine::ui {
class TextField;
class Loader;
}  // namespace engine::ui

namespace vell::core::binding {

// Whether the bound key shows its value in the money format.
bool isMoneyKey(std::string_view key);

// A bound element, observed: `write` does nothing once the element is gone.
struct Target {
    engine::runtime::Weak<engine::runtime::Object> element;
    std::function<void(const std::string&)> write;
};
// Writes a value's text into the field through GameTool.setTextValue, money-formatted for money keys.
Target textTarget(engine::ui::TextField& txt, std::string_view key);
// Sets the loader's resource address to a value's text.
Target urlTarget(engine::ui::Loader& img);

template <typename>
inline constexpr bool isSharedPtr = false;
template <typename U>
inline constexpr bool isSharedPtr<std::shared_ptr<U>> = true;

// The text form of a stored value; nothing for a reference value without an object.
template <typename T>
std::optional<std::string> valueText(const T& value) {
    if constexpr (isSharedPtr<T>) {
        if (!value) return std::nullopt;
        return value->ToString();
    } else {
        return vell::core::detail::logText(value);
    }
}

}  // namespace vell::core::binding
