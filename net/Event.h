#pragma once
// The process-wide queue of named events. Raising queues one call per handler registered at that
// moment; the drains, once per fixed step, run them in raising order. Two channels, inbound and
// outbound, with the same rules; only the outbound drain can be paused and logs handler errors.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "net/EventHandler.h"

namespace vell::core {

// An argument list that the queued calls of its raises share, in a block that may hold more than one
// list. Events are raised and drained on the main thread only, so the block's count of its users is a
// plain number.
class SharedArgs {
  public:
    struct Block {
        virtual ~Block() = default;
        // Called when no call uses the block any more; frees it.
        virtual void release() { delete this; }
        std::size_t uses = 0;
    };

    SharedArgs() = default;
    // The list `args` that `block` holds.
    SharedArgs(Block& block, const EventArgs& args) : block_(&block), args_(&args) { ++block.uses; }
    // A block of its own for the list.
    static SharedArgs of(EventArgs args);
    SharedArgs(const SharedArgs& other) : block_(other.block_), args_(other.args_) {
        if (block_) ++block_->uses;
    }
    SharedArgs(SharedArgs&& other) noexcept : block_(other.block_), args_(other.args_) {
        other.block_ = nullptr;
        other.args_ = nullptr;
    }
    SharedArgs& operator=(SharedArgs other) noexcept {
        std::swap(block_, other.block_);
        std::swap(args_, other.args_);
        return *this;
    }
    ~SharedArgs() {
        if (block_ && --block_->uses == 0) block_->release();
    }

    const EventArgs& operator*() const { return *args_; }
    const EventArgs* operator->() const { return args_; }

  private:
    Block* block_ = nullptr;
    const EventArgs* args_ = nullptr;
};

class Event {
  public:
    // Registers obj's method funcname under the event name; a repeated registration moves to the end.
    // False (and logged) when the class has no such method; std::logic_error when it has several.
    static bool registerIn(std::string_view name, EventHandler& obj, std::string_view funcname);
    static bool registerOut(std::string_view name, EventHandler& obj, std::string_view funcname);
    // Removes the first registration of obj and funcname under the name.
    static bool deregisterIn(std::string_view name, const EventHandler& obj, std::string_view funcname);
    static bool deregisterOut(std::string_view name, const EventHandler& obj, std::string_view funcname);
    // Removes every registration of obj on the channel.
    static bool deregisterIn(const EventHandler& obj);
    static bool deregisterOut(const EventHandler& obj);
    // Whether the name was ever registered (its list may be empty now).
    static bool hasRegisterIn(std::string_view name);
    static bool hasRegisterOut(std::string_view name);

    static void fireIn(std::string_view name, EventArgs args);
    static void fireOut(std::string_view name, EventArgs args);
    // fireIn, then fireOut, with one shared argument list.
    static void fireAll(std::string_view name, EventArgs args);
    // fireIn(name, inArgs), then fireAll(name, allArgs), with lists the caller has made shared already;
    // the name is looked up once per channel.
    static void fireInThenAll(std::string_view name, const SharedArgs& inArgs, const SharedArgs& allArgs);

    // The argument list unchanged; callers wrap their lists with it.
    static EventArgs toParams(EventArgs args) { return args; }

    static void processInEvents();
    static void processOutEvents();

    // Drops obj's queued calls on both channels; an ending handler calls it.
    static void dropQueuedCalls(const EventHandler& obj);

    // Empties the registrations and the queues.
    static void clear();
    static void clearFiredEvents();
    static void pause();
    static void resume();
    static bool isPause();

    // Take and release obj's lock for code shared with another thread, but only while the connection
    // manager has its network interface (otherwise nothing). The lock is reentrant for the thread that
    // holds it; releasing one that thread does not hold throws std::logic_error, a null obj
    // std::invalid_argument.
    static void monitor_Enter(const void* obj);
    static void monitor_Exit(const void* obj);
};

}  // namespace vell::core
