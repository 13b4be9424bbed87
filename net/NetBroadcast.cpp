#include "net/NetBroadcast.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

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

// Blocks whose raises have run, with their shared-pointer counts, kept for the next messages so that a
// message's raises allocate nothing (main thread only, as the events are).
constexpr std::size_t kSpares = 64;

std::vector<void*>& spareCounts() {
    static auto* spares = new std::vector<void*>;
    return *spares;
}

std::vector<Raised*>& spareBlocks() {
    static auto* spares = new std::vector<Raised*>;
    return *spares;
}

// Allocates the shared-pointer count of a block from the spares.
template <class T>
struct SpareAllocator {
    using value_type = T;
    SpareAllocator() = default;
    template <class U>
    SpareAllocator(const SpareAllocator<U>&) {}
    T* allocate(std::size_t n) {
        auto& spares = spareCounts();
        if (n != 1 || spares.empty()) return std::allocator<T>().allocate(n);
        void* p = spares.back();
        spares.pop_back();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t n) {
        auto& spares = spareCounts();
        if (n == 1 && spares.size() < kSpares)
            spares.push_back(p);
        else
            std::allocator<T>().deallocate(p, n);
    }
    friend bool operator==(const SpareAllocator&, const SpareAllocator&) { return true; }
};

// Empties a block whose raises have run and keeps it, its lists' room included.
struct Recycle {
    void operator()(Raised* raised) const {
        raised->message.reset();
        raised->named.clear();
        raised->plain.clear();
        auto& spares = spareBlocks();
        if (spares.size() < kSpares)
            spares.push_back(raised);
        else
            delete raised;
    }
};

std::shared_ptr<Raised> newRaised() {
    auto& spares = spareBlocks();
    Raised* raised = nullptr;
    if (spares.empty()) {
        raised = new Raised;
    } else {
        raised = spares.back();
        spares.pop_back();
    }
    return std::shared_ptr<Raised>(raised, Recycle{}, SpareAllocator<Raised>());
}

}  // namespace

void broadcastNetListenner(const ProcolData& row, MessagePtr message) {
    const std::string& name = row.className();
    auto raised = newRaised();
    raised->message = std::move(message);
    const MessagePtr* lent = &raised->message;
    raised->named.emplace_back(&name);
    raised->named.emplace_back(lent);
    raised->plain.emplace_back(lent);
    Raised& lists = *raised;
    std::shared_ptr<const EventArgs> named(raised, &lists.named);
    std::shared_ptr<const EventArgs> plain(std::move(raised), &lists.plain);
    Event::fireInThenAll(name, named, plain);
    if (row.msgId == ProtoColID::U_LOGIN_OTHER_WHERE) {
        Event::processInEvents();
        Event::processOutEvents();
    }
}

}  // namespace vell::core
