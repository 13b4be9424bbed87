/*
 * Passes tasks between threads through two vectors: post() fills one under the mutex, and drain()
 * swaps it out and runs it unlocked, so a task may itself post.
 */
#include "engine/runtime/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/runtime/Log.h"

namespace engine::runtime {

void MainThreadQueue::post(std::function<void()> task) {
    if (!task) return;
    std::lock_guard lock(mutex_);
    if (closed_) return;
    tasks_.push_back(std::move(task));
}

std::size_t MainThreadQueue::drain() {
    // A task that calls drain() gets 0, as a nested run would disturb the vector being iterated.
    if (draining_) return 0;
    draining_ = true;
    {
        std::lock_guard lock(mutex_);
        running_.swap(tasks_);
    }
    const std::size_t count = running_.size();
    for (auto& task : running_) {
        try {
            task();
        } catch (const std::exception& e) {
            Log::error(std::string("main-thread task failed: ") + e.what());
        } catch (...) {
            Log::error("main-thread task failed");
        }
    }
    running_.clear();  // keeps its capacity for the next swap
    draining_ = false;
    return count;
}

void MainThreadQueue::close() {
    // Declared before the lock, so the dropped tasks are destroyed after the mutex is released and
    // their destructors may call post().
    std::vector<std::function<void()>> dropped;
    std::lock_guard lock(mutex_);
    closed_ = true;
    dropped.swap(tasks_);
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

}  // namespace engine::runtime
