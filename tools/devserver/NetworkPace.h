#pragma once
// Paces a client's frames by its network instead of the clock: before a frame, waits until nothing the
// client asked of the local server is still on its way (HTTP requests, sockets opening, messages either
// way) or the main thread has something to do. A client whose game time runs only when its network has
// answered sees a time-out only where the server keeps an answer on purpose, however slow the machine.

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

#include "engine/runtime/MainThreadQueue.h"
#include "tools/devserver/DevServer.h"

namespace devserver {

class NetworkPace {
  public:
    // Counts the client's traffic at its transports: installs counting HTTP clients (the network's and
    // the resource update's) and WebSocket factory into the current run.
    NetworkPace();

    // Main thread, before a frame. A message lost on a closing connection would keep the network from
    // quiet: after `giveUp` without any change while the server handles nothing, what is still
    // missing counts as gone.
    void awaitQuiet(const DevServer& server, const engine::runtime::MainThreadQueue& queue,
                    std::chrono::milliseconds giveUp = std::chrono::seconds(2));

    struct Counts {
        std::atomic<std::int64_t> httpOpen{0};
        std::atomic<std::int64_t> socketsOpening{0};
        std::atomic<std::int64_t> sent{0};
        std::atomic<std::int64_t> received{0};
    };

  private:
    using Missing = std::array<std::int64_t, 3>;
    Missing missing(const DevServer& server) const;
    bool quiet(const Missing& m) const;

    std::shared_ptr<Counts> counts_ = std::make_shared<Counts>();
    Missing gone_{};
};

}  // namespace devserver
