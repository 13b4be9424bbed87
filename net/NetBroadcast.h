#pragma once
// Raises the events of a decoded message: inbound with (class name, message), then on both channels
// with (message). The push that the account logged in elsewhere drains both queues at once.

#include "net/EventHandler.h"
#include "net/messages/ProcolData.h"

namespace vell::core {

void broadcastNetListenner(const ProcolData& row, MessagePtr message);

}  // namespace vell::core
