#include "net/NetBroadcast.h"

#include <any>
#include <cstddef>
#include <string>
#include <vector>

#include "net/Event.h"
#include "net/messages/ProtoColID.h"

namespace vell::core {

namespace {

// One block for both raises: the message and the two argument lists, which lend the message and the
// class name (it lives as long as its class) to the handlers instead of a copy in each list. Once its
// calls have run, it lets go of the message and is kept with its lists, so that the next messages'
// raises allocate nothing (main thread only, as the events are).
struct Raised final : SharedArgs::Block {
    Raised() : named{static_cast<const std::string*>(nullptr), lent()}, plain{lent()} {}
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;
    void release() override;

    const MessagePtr* lent() const { return &message; }

    MessagePtr message;
    // (class name, message) and (message); only the name changes from message to message.
    EventArgs named;
    EventArgs plain;
};

// The blocks kept for the next messages: as many as the calls of a busy frame hold at once.
constexpr std::size_t kSpares = 1024;

std::vector<Raised*>& spareBlocks() {
    static auto* spares = new std::vector<Raised*>;
    return *spares;
}

void Raised::release() {
    message.reset();
    auto& spares = spareBlocks();
    if (spares.size() < kSpares)
        spares.push_back(this);
    else
        delete this;
}

Raised& newRaised() {
    auto& spares = spareBlocks();
    if (spares.empty()) return *new Raised;
    Raised* raised = spares.back();
    spares.pop_back();
    return *raised;
}

}  // namespace

void broadcastNetListenner(const ProcolData& row, MessagePtr message) {
    const std::string& name = row.className();
    Raised& raised = newRaised();
    raised.message = std::move(message);
    *std::any_cast<const std::string*>(&raised.named[0]) = &name;
    {
        const SharedArgs named(raised, raised.named);
        const SharedArgs plain(raised, raised.plain);
        Event::fireInThenAll(name, named, plain);
    }
    if (row.msgId == ProtoColID::U_LOGIN_OTHER_WHERE) {
        Event::processInEvents();
        Event::processOutEvents();
    }
}

}  // namespace vell::core
