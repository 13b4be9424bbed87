#include "net/NetBroadcast.h"

#include <string>

#include "net/Event.h"
#include "net/messages/ProtoColID.h"

namespace vell::core {

void broadcastNetListenner(const ProcolData& row, MessagePtr message) {
    const std::string& name = row.className();
    Event::fireIn(name, EventArgs{name, message});
    Event::fireAll(name, EventArgs{std::move(message)});
    if (row.msgId == ProtoColID::U_LOGIN_OTHER_WHERE) {
        Event::processInEvents();
        Event::processOutEvents();
    }
}

}  // namespace vell::core
