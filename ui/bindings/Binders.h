#pragma once
// The binders of the UI packages in the order the start-up registration calls them.

#include <span>
#include <string_view>

#include "ui/bindings/Binding.h"

namespace Bnd {

struct Binder {
    std::string_view package;
    void (*bindAll)();
    std::span<const BindingInfo> (*classes)();
};

// The 16 registered packages' binders, in start-up order (game first, welfare last).
std::span<const Binder> startupBinders();
// Runs every binder of startupBinders() in its order.
void bindAllPackages();

}  // namespace Bnd
