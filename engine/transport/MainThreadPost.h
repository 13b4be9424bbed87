#pragma once
// How transport code hands work to the main thread: a thread-safe post into the frame's queue.
#include <functional>

namespace engine::transport {

using MainThreadPost = std::function<void(std::function<void()>)>;

}  // namespace engine::transport
