#pragma once
// The console of the headless client: the engine's log entries, the client's lines among them, printed
// at the level the console shows them (an analytics record is an error entry that the console shows as
// info), from a chosen level up.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/Log.h"

namespace app {

// "error", "warning" or "info"; none for anything else.
std::optional<engine::runtime::LogLevel> parseLogLevel(std::string_view text);

// "[level] text" or "[level] text (context)", by the level the console shows the entry at.
std::string consoleLine(const engine::runtime::LogMessage& message);

// Prints, through `print`, every entry the console shows at `level` or above: the one level filter of
// the program's log. At info the client's ordinary lines are switched on too (DebugTool::isOpen()); below
// it they are off.
void openConsole(engine::runtime::LogLevel level, std::function<void(std::string_view line)> print);

}  // namespace app
