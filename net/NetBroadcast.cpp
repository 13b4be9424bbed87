#include "net/NetBroadcast.h"

#include <memory>
#include <string>

#include "net/Event.h"
#include "net/messages/ProtoColID.h"

namespace vell::core {

namespace {

// One block for both raises: the message and the two argument lists, which lend the message and the
// class name (it lives as long as its class) to the handlers instead of a copy in each list.
struct Raised {
    MessagePtr message;
    EventArgs named;
    EventArgs plain;
};

}  // namespace

void broadcastNetListenner(const ProcolData& row, MessagePtr message) {
    const std::string& name = row.className();
    auto raised = std::make_shared<Raised>();
    raised->message = std::move(message);
    const MessagePtr* lent = &raised->message;
    raised->named = EventArgs{&name, lent};
    raised->plain = EventArgs{lent};
    Event::fireInList(name, std::shared_ptr<const EventArgs>(raised, &raised->named));
    Event::fireAllList(name, std::shared_ptr<const EventArgs>(raised, &raised->plain));
    if (row.msgId == ProtoColID::U_LOGIN_OTHER_WHERE) {
        Event::processInEvents();
        Event::processOutEvents();
    }
}

}  // namespace vell::core
