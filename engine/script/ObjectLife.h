#pragma once
// How a script's box of an object it does not own tells that the object is gone; without Lua, so
// that replaceable methods hand their objects over the same way.

#include <memory>
#include <type_traits>

#include "engine/runtime/Lifetime.h"
#include "engine/runtime/Object.h"

namespace engine::script {

// The token of an object's life: an engine object's own, the owners' count of one made with
// std::make_shared (std::enable_shared_from_this), else unbound (never expires).
template <class T>
runtime::LifeToken lifeOf(const T* object) {
    if (object == nullptr) return {};
    if constexpr (std::is_base_of_v<runtime::Object, T>) {
        return object->lifeToken();
    } else if constexpr (requires { object->weak_from_this(); }) {
        std::weak_ptr<const void> weak = object->weak_from_this();
        // A weak pointer that never had an owner: the object is not shared and has no such life.
        if (!weak.owner_before(std::weak_ptr<const void>{}) &&
            !std::weak_ptr<const void>{}.owner_before(weak))
            return {};
        return runtime::LifeToken(std::const_pointer_cast<void>(weak.lock()));
    } else {
        return {};
    }
}

}  // namespace engine::script
