#pragma once
// Log lines of download worker threads: the engine's log, which any thread may write, while the
// game's log is switched on.

#include <string>

#include "core/DebugTool.h"
#include "engine/runtime/Log.h"

namespace vell::content {

inline void workerLog(const std::string& text) {
    if (core::DebugTool::isOpen()) engine::runtime::Log::info(text);
}

}  // namespace vell::content
