#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine::runtime {

// Work handed to the main thread from any thread; the engine drains it once per frame, in the order
// posted. After close() new work is dropped.
class MainThreadQueue {
  public:
    // Any thread.
    void post(std::function<void()> task);
    // Main thread: runs the work posted before the call; work posted meanwhile waits for the next
    // drain. An error escaping a task is logged and the next task runs. Returns the number run.
    std::size_t drain();
    void close();
    std::size_t pending() const;

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
    std::vector<std::function<void()>> running_;
    bool closed_ = false;
    bool draining_ = false;  // main thread only
};

}  // namespace engine::runtime
