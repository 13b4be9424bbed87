/*
 * Stamps log lines with local time and routes them to one place: the sink if one is set, otherwise
 * the engine's log. write() and writeRecord() do not look at isOpen(); the templates that call
 * them decide whether a line is wanted. OnLog makes that check itself and appends to a file,
 * bypassing the sink. The sink, time source and data folder are shared through runState().
 */
#include "core/DebugTool.h"

#include <chrono>
#include <ctime>
#include <fstream>

#include "core/Run.h"
#include "core/TimeCounter.h"
#include "core/Utf8.h"
#include "engine/runtime/Engine.h"
#include "engine/script/MethodHooks.h"

namespace vell::core {

DebugTool::RunState& DebugTool::runState() {
    return Run::state<RunState>();
}

void DebugTool::setSink(Sink s) {
    SCRIPT_HOOK_STATIC(DebugTool, setSink, s);
    runState().sink = std::move(s);
}

void DebugTool::setTimeSource(TimeSource source) {
    SCRIPT_HOOK_STATIC(DebugTool, setTimeSource, source);
    runState().timeSource = std::move(source);
}

void DebugTool::setDataFolder(std::filesystem::path folder) {
    SCRIPT_HOOK_STATIC(DebugTool, setDataFolder, folder);
    runState().dataFolder = std::move(folder);
}

std::string DebugTool::timePrefix(bool withContext) {
    SCRIPT_HOOK_STATIC(DebugTool, timePrefix, withContext);
    std::int64_t stamp = runState().timeSource ? runState().timeSource() : TimeCounter::now();
    std::tm local{};
    if (auto* engine = engine::runtime::Engine::current()) {
        // The device's time zone as the engine's clock reports it.
        const auto at = engine::runtime::Clock::WallTime{std::chrono::seconds{stamp}};
        // The offset is added first and gmtime_r then splits the sum without any zone of its own:
        // stamp 0 with an offset of 28800 seconds reads 08:00:00.
        const std::time_t shifted = static_cast<std::time_t>(stamp + engine->clock().utcOffset(at).count());
        gmtime_r(&shifted, &local);
    } else {
        const std::time_t t = static_cast<std::time_t>(stamp);
        // With no engine to ask, the time zone of the process decides.
        localtime_r(&t, &local);
    }
    char text[32];
    std::strftime(text, sizeof text, withContext ? "%Y.%m.%d %H: %M:%S" : "%Y.%m.%d %H:%M:%S", &local);
    return std::string("时间:") + text + ":";
}

void DebugTool::write(engine::runtime::LogLevel level, std::string_view line, std::string_view context) {
    SCRIPT_HOOK_STATIC(DebugTool, write, level, line, context);
    if (runState().sink) {
        // A sink in place of the log gets the lines the log would write.
        runState().sink(level, utf8::printable(line), utf8::printable(context));
        return;
    }
    engine::runtime::Log::write(level, line, context);
}

void DebugTool::writeRecord(std::string_view line) {
    SCRIPT_HOOK_STATIC(DebugTool, writeRecord, line);
    if (runState().sink) {
        runState().sink(engine::runtime::LogLevel::Error, utf8::printable(line), {});
        return;
    }
    // Listeners get the Error level; the trailing Info is the level for the console.
    engine::runtime::Log::write(engine::runtime::LogLevel::Error, line, {}, engine::runtime::LogLevel::Info);
}

void DebugTool::OnLog(std::string_view message, std::string_view stacktrace, engine::runtime::LogLevel type) {
    SCRIPT_HOOK_STATIC(DebugTool, OnLog, message, stacktrace, type);
    if (!isOpen()) return;
    const auto path = runState().dataFolder / "Log.txt";
    bool ok;
    {
        // Append mode keeps earlier entries, since the file is opened anew for each message.
        std::ofstream file(path, std::ios::app | std::ios::binary);
        file << message << '\n' << stacktrace << '\n';
        // Flushed before the state is read, because a failed write of buffered text would
        // otherwise show up only on closing, after ok was set.
        file.flush();
        ok = static_cast<bool>(file);
    }
    if (!ok) throw std::ios_base::failure("cannot append to " + path.string());
}

void DebugTool::LogStr(std::string_view str) {
    SCRIPT_HOOK(DebugTool, LogStr, str);
    if (!bShow_) return;
    // Logging "a" and then "b" leaves "b\na\n". Text that arrives while the panel is hidden is
    // dropped, not queued, and nothing here trims the string.
    kLines = std::string(str) + "\n" + kLines;
}

}  // namespace vell::core
