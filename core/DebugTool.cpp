#include "core/DebugTool.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>

namespace vell::core {

namespace {

std::int64_t deviceNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

DebugTool::Sink& sink() {
    static DebugTool::Sink s;
    return s;
}

DebugTool::TimeSource& timeSource() {
    static DebugTool::TimeSource t;
    return t;
}

std::filesystem::path& dataFolder() {
    static std::filesystem::path folder = ".";
    return folder;
}

}  // namespace

void DebugTool::setSink(Sink s) {
    sink() = std::move(s);
}

void DebugTool::setTimeSource(TimeSource source) {
    timeSource() = std::move(source);
}

void DebugTool::setDataFolder(std::filesystem::path folder) {
    dataFolder() = std::move(folder);
}

std::string DebugTool::timePrefix(bool withContext) {
    const std::time_t stamp = static_cast<std::time_t>(timeSource() ? timeSource()() : deviceNow());
    std::tm local{};
    localtime_r(&stamp, &local);
    char text[32];
    std::strftime(text, sizeof text, withContext ? "%Y.%m.%d %H: %M:%S" : "%Y.%m.%d %H:%M:%S", &local);
    return std::string("时间:") + text + ":";
}

void DebugTool::write(LogKind kind, std::string_view line, const void* context) {
    if (sink()) {
        sink()(kind, line, context);
        return;
    }
    (kind == LogKind::Error ? std::cerr : std::cout) << line << '\n';
}

void DebugTool::OnLog(std::string_view message, std::string_view stacktrace, LogKind) {
    if (!isOpen) return;
    const auto path = dataFolder() / "Log.txt";
    bool ok;
    {
        std::ofstream file(path, std::ios::app | std::ios::binary);
        file << message << '\n' << stacktrace << '\n';
        file.flush();
        ok = static_cast<bool>(file);
    }
    if (!ok) throw std::ios_base::failure("cannot append to " + path.string());
}

void DebugTool::LogStr(std::string_view str) {
    if (!bShow_) return;
    kLines = std::string(str) + "\n" + kLines;
}

}  // namespace vell::core
