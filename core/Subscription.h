#pragma once
// Subscriptions of the game's own buses and stores use the engine's handle: ending or destroying it
// ends the subscription.

#include "engine/runtime/Subscription.h"

namespace vell::core {

using Subscription = engine::runtime::Subscription;

}  // namespace vell::core
