#pragma once

#include <functional>
#include <string_view>

#include "engine/runtime/Subscription.h"

namespace engine::runtime {

enum class LogLevel { Info, Warning, Error };

// One entry of the engine's log. `context` names the object the entry is about (may be empty);
// `console` is the level the console prints it at, which a record that is no fault sets lower.
struct LogMessage {
    LogLevel level;
    std::string_view text;
    std::string_view context;
    LogLevel console = level;
};

// The engine's process-wide log. Callable from any thread: entries go to the output (standard error by
// default) and then to every listener, on the thread that wrote them, one entry at a time.
class Log {
  public:
    using Listener = std::function<void(const LogMessage&)>;
    using Output = std::function<void(const LogMessage&)>;

    static void info(std::string_view text, std::string_view context = {});
    static void warning(std::string_view text, std::string_view context = {});
    static void error(std::string_view text, std::string_view context = {});
    static void write(LogLevel level, std::string_view text, std::string_view context = {});
    // An entry of `level` that the console prints at the level `console`.
    static void write(LogLevel level, std::string_view text, std::string_view context, LogLevel console);

    // Hooks the log-message callback; the listener is called for every entry until the handle ends.
    // A listener may write to the log itself; such entries reach the output but not the listeners.
    [[nodiscard]] static Subscription addListener(Listener listener);

    // Replaces where entries are printed (an empty output prints nothing); returns the previous one.
    static Output setOutput(Output output);

    // The default output: "[info] text (context)" lines on standard error, by the console level.
    static void printToStderr(const LogMessage& message);
};

std::string_view toString(LogLevel level);

}  // namespace engine::runtime
