#pragma once
// Log lines of download worker threads: the engine's log, which any thread may write, while the
// game's log is switched on. `thread` is the name of the worker thread that writes it.

#include <string>

#include "core/DebugTool.h"
#include "engine/runtime/Log.h"

namespace vell::content {

inline void workerLog(const std::string& text, const std::string& thread = {}) {
    if (core::DebugTool::isOpen()) engine::runtime::Log::info(text, thread);
}

}  // namespace vell::content
