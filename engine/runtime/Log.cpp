#include "engine/runtime/Log.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine::runtime {
namespace {

struct Entry {
    std::uint64_t id;
    Log::Listener listener;
    bool alive = true;
};

struct LogState {
    std::recursive_mutex mutex;
    Log::Output output = &Log::printToStderr;
    std::vector<std::shared_ptr<Entry>> listeners;
    std::uint64_t nextId = 1;
    int depth = 0;  // entries being dispatched on the thread holding the mutex
};

LogState& state() {
    static LogState* s = new LogState();  // outlives every static that logs while it is destroyed
    return *s;
}

}  // namespace

std::string_view toString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::info(std::string_view text, std::string_view context) {
    write(LogLevel::Info, text, context);
}
void Log::warning(std::string_view text, std::string_view context) {
    write(LogLevel::Warning, text, context);
}
void Log::error(std::string_view text, std::string_view context) {
    write(LogLevel::Error, text, context);
}

void Log::write(LogLevel level, std::string_view text, std::string_view context) {
    write(level, text, context, level);
}

void Log::write(LogLevel level, std::string_view text, std::string_view context, LogLevel console) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    const LogMessage message{level, text, context, console};
    if (s.output) s.output(message);
    if (s.depth > 0) return;
    ++s.depth;
    const auto listeners = s.listeners;
    for (const auto& entry : listeners) {
        try {
            if (entry->alive) entry->listener(message);
        } catch (...) {
            // A failing listener must not take the log down with it.
        }
    }
    --s.depth;
}

Subscription Log::addListener(Listener listener) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    auto entry = std::make_shared<Entry>(Entry{s.nextId++, std::move(listener), true});
    const std::uint64_t id = entry->id;
    s.listeners.push_back(std::move(entry));
    return Subscription([id] {
        LogState& st = state();
        std::lock_guard lock(st.mutex);
        std::erase_if(st.listeners, [id](const auto& e) {
            if (e->id != id) return false;
            e->alive = false;
            return true;
        });
    });
}

Log::Output Log::setOutput(Output output) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    return std::exchange(s.output, std::move(output));
}

void Log::printToStderr(const LogMessage& message) {
    // Written by length, so a NUL in an entry does not end it.
    std::string line = "[" + std::string(toString(message.console)) + "] ";
    line += message.text;
    if (!message.context.empty()) {
        line += " (";
        line += message.context;
        line += ")";
    }
    line += "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace engine::runtime
