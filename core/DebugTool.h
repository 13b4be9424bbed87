#pragma once
// The client's log, written to the engine's log at the engine's levels. Ordinary lines (LogWarning's
// too) are written only while isOpen() is on and start with the server-adjusted local time; errors are
// always written.

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/script/FormHooks.h"

namespace vell::core {

namespace detail {

template <typename T>
std::string logText(const T& value) {
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return {};
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        if constexpr (std::is_pointer_v<T>) {
            if (value == nullptr) return {};
        }
        return std::string(std::string_view(value));
    } else if constexpr (std::is_pointer_v<T>) {
        return value == nullptr ? std::string() : fmt::format("{}", static_cast<const void*>(value));
    } else {
        return fmt::format("{}", value);
    }
}

// The engine object an entry points at, named as the engine's log names it; empty for anything else.
template <typename T>
std::string logContext(const T& value) {
    using Pointee = std::remove_cv_t<std::remove_pointer_t<T>>;
    if constexpr (std::is_pointer_v<T> && (std::is_base_of_v<engine::runtime::GameObject, Pointee> ||
                                           std::is_base_of_v<engine::runtime::Component, Pointee>)) {
        return value == nullptr ? std::string() : value->name();
    } else if constexpr (std::is_base_of_v<engine::runtime::GameObject, T> ||
                         std::is_base_of_v<engine::runtime::Component, T>) {
        return value.name();
    } else {
        return {};
    }
}

}  // namespace detail

class DebugTool {
  public:
    // Where written lines go: the level, the line, and the name of the object it points at (or empty).
    using Sink =
        std::function<void(engine::runtime::LogLevel level, std::string_view line, std::string_view context)>;
    // The server-adjusted clock in Unix seconds.
    using TimeSource = std::function<std::int64_t()>;

    static bool& isOpen() { return runState().isOpen; }

    // An empty function restores the default, the engine's log.
    static void setSink(Sink sink);
    // An empty function restores TimeCounter::now.
    static void setTimeSource(TimeSource source);
    // The application's data folder, where OnLog appends to "Log.txt".
    static void setDataFolder(std::filesystem::path folder);

    // One argument: the message. Two: the message and a context (an engine object, or anything else,
    // which counts as none), with the time written as "yyyy.MM.dd HH: mm:ss". Other counts write nothing.
    template <typename... A>
    static void Log(const A&... args) {
        SCRIPT_HOOK_FORM_STATIC(DebugTool, Log, args...);
        writeLine(engine::runtime::LogLevel::Info, args...);
    }

    // An ordinary line, the same as Log.
    template <typename... A>
    static void LogWarning(const A&... args) {
        SCRIPT_HOOK_FORM_STATIC(DebugTool, LogWarning, args...);
        writeLine(engine::runtime::LogLevel::Info, args...);
    }

    template <typename M>
    static void LogError(const M& message) {
        SCRIPT_HOOK_FORM_STATIC(DebugTool, LogError, message);
        write(engine::runtime::LogLevel::Error, detail::logText(message), {});
    }
    template <typename M, typename C>
    static void LogError(const M& message, const C& context) {
        SCRIPT_HOOK_FORM_STATIC(DebugTool, LogError, message, context);
        write(engine::runtime::LogLevel::Error, detail::logText(message), detail::logContext(context));
    }

    // An error entry of the engine's log that records no fault (an analytics record): whoever listens to
    // the log sees an error, the console shows it as an ordinary line.
    template <typename M>
    static void LogErrorRecord(const M& message) {
        writeRecord(detail::logText(message));
    }

    // Written to the error log while isOpen() is on; format uses "{}" or "{0}" placeholders.
    template <typename... A>
    static void LogErrorFormat(std::string_view format, const A&... args) {
        SCRIPT_HOOK_FORM_STATIC(DebugTool, LogErrorFormat, format, args...);
        if (!isOpen()) return;
        std::string text;
        try {
            text = fmt::vformat(format, fmt::make_format_args(args...));
        } catch (const fmt::format_error&) {
            text = std::string(format);
        }
        write(engine::runtime::LogLevel::Error, text, {});
    }

    static void init() { SCRIPT_HOOK_STATIC(DebugTool, init); }

    // A handler of log messages: while isOpen() is on, appends message and stacktrace as two lines to
    // "Log.txt" in the data folder. Throws std::ios_base::failure when the file cannot be written.
    static void OnLog(std::string_view message, std::string_view stacktrace, engine::runtime::LogLevel type);

    // The on-screen panel.
    struct Rect {
        float x, y, width, height;
    };
    Rect rcText{50, 220, 600, 500};
    Rect rcMiniText{1300, 50, 200, 120};
    std::string kMiniLines;
    std::string strTopInfo;
    std::string kLines;

    bool bShow() const { return bShow_; }
    void bShow(bool on) { bShow_ = on; }
    bool m_bShowMini() const { return bShowMini_; }
    void m_bShowMini(bool on) { bShowMini_ = on; }

    virtual ~DebugTool() = default;
    // Newest line first; only while the panel is shown.
    void LogStr(std::string_view str);
    void MiniLog(std::string_view str) {
        SCRIPT_HOOK(DebugTool, MiniLog, str);
        kMiniLines = str;
    }
    // The headless build has no immediate-mode GUI to draw the panel into.
    virtual void updateLog() { SCRIPT_HOOK(DebugTool, updateLog); }
    virtual void updateMiniLog() { SCRIPT_HOOK(DebugTool, updateMiniLog); }

  protected:
    bool OnCmd() { return true; }

  private:
    template <typename... A>
    static void writeLine(engine::runtime::LogLevel level, const A&... args) {
        if (!isOpen()) return;
        if constexpr (sizeof...(A) == 1) {
            write(level, timePrefix(false) + (detail::logText(args), ...), {});
        } else if constexpr (sizeof...(A) == 2) {
            writeWithContext(level, args...);
        }
    }
    template <typename M, typename C>
    static void writeWithContext(engine::runtime::LogLevel level, const M& message, const C& context) {
        write(level, timePrefix(true) + detail::logText(message), detail::logContext(context));
    }
    static std::string timePrefix(bool withContext);
    static void write(engine::runtime::LogLevel level, std::string_view line, std::string_view context);
    static void writeRecord(std::string_view line);

    bool bShow_ = false;
    bool bShowMini_ = false;

  private:
    // What the run keeps of this class.
    struct RunState {
        bool isOpen = false;
        Sink sink;
        TimeSource timeSource;
        std::filesystem::path dataFolder = ".";
    };
    static RunState& runState();
};

}  // namespace vell::core
