/*
 * Turns log entries into console lines and installs the output that filters and prints them.
 * Parsing and printing both take level names from the engine's toString, so the spelling accepted
 * matches the spelling printed.
 */
#include "app/Console.h"

#include "core/DebugTool.h"

namespace app {

using engine::runtime::Log;
using engine::runtime::LogLevel;
using engine::runtime::LogMessage;

std::optional<LogLevel> parseLogLevel(std::string_view text) {
    for (LogLevel level : {LogLevel::Error, LogLevel::Warning, LogLevel::Info})
        if (text == engine::runtime::toString(level)) return level;
    return std::nullopt;
}

std::string consoleLine(const LogMessage& message) {
    std::string line(1, '[');
    line.append(engine::runtime::toString(message.console)).append("] ").append(message.text);
    if (!message.context.empty()) line.append(" (").append(message.context).append(")");
    return line;
}

void openConsole(LogLevel level, std::function<void(std::string_view line)> print) {
    vell::core::DebugTool::isOpen() = level == LogLevel::Info;
    Log::setOutput([level, print = std::move(print)](const LogMessage& message) {
        // Relies on graver levels comparing greater: with Warning chosen, errors pass and info
        // entries drop.
        if (message.console >= level) print(consoleLine(message));
    });
}

}  // namespace app
