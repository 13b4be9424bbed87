#include "engine/runtime/Log.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/runtime/LogRepeats.h"
#include "engine/runtime/Utf8.h"

namespace engine::runtime {
namespace {

struct Entry {
    std::uint64_t id;
    Log::Listener listener;
    bool alive = true;
};

// An entry written within the last second, and how many times it came again since.
struct Recent {
    LogLevel level;
    LogLevel console;
    std::string text;
    std::string context;
    std::chrono::steady_clock::time_point since;
    int repeats = 0;
};

// The entries whose repeats are counted; beyond this many the least recently seen is given up.
constexpr std::size_t kRecentEntries = 64;

struct LogState {
    std::recursive_mutex mutex;
    Log::Output output = &Log::printToStderr;
    std::vector<std::shared_ptr<Entry>> listeners;
    std::uint64_t nextId = 1;
    int depth = 0;  // entries being dispatched on the thread holding the mutex
    logRepeats::Now now;
    std::vector<Recent> recent;  // least recently seen first
};

LogState& state() {
    static LogState* s = new LogState();  // outlives every static that logs while it is destroyed
    return *s;
}

std::chrono::steady_clock::time_point now(LogState& s) {
    return s.now ? s.now() : std::chrono::steady_clock::now();
}

// To the output and the listeners; the caller holds the mutex.
void dispatch(LogState& s, const LogMessage& message) {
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

void writeCount(LogState& s, const Recent& r) {
    if (r.repeats == 0) return;
    const std::string text = "(" + std::to_string(r.repeats) + " more in the last second) " + r.text;
    dispatch(s, LogMessage{r.level, text, r.context, r.console});
}

// Tells and forgets the entries whose second is over, and the least recently seen beyond the bound.
void endRepeats(LogState& s, std::chrono::steady_clock::time_point at) {
    const auto over = [&at](const Recent& r) { return at - r.since >= std::chrono::seconds(1); };
    if (s.recent.size() <= kRecentEntries && std::none_of(s.recent.begin(), s.recent.end(), over)) return;
    const std::size_t beyond = s.recent.size() > kRecentEntries ? s.recent.size() - kRecentEntries : 0;
    std::vector<Recent> ended;
    std::size_t i = 0;
    std::erase_if(s.recent, [&](Recent& r) {
        const bool end = i++ < beyond || over(r);
        if (end) ended.push_back(std::move(r));
        return end;
    });
    for (const Recent& r : ended) writeCount(s, r);
}

}  // namespace

namespace logRepeats {

Now setClock(Now clock) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    return std::exchange(s.now, std::move(clock));
}

void writeCounts() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.recent.empty()) endRepeats(s, now(s));
}

}  // namespace logRepeats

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
    // Whatever the arguments, an entry is one line of valid UTF-8 without control characters.
    std::string line = utf8::printable(text);
    std::string object = utf8::printable(context);
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    const auto at = now(s);
    endRepeats(s, at);
    for (auto r = s.recent.begin(); r != s.recent.end(); ++r) {
        if (r->level == level && r->console == console && r->text == line && r->context == object) {
            ++r->repeats;
            std::rotate(r, r + 1, s.recent.end());  // the last seen is given up last
            return;
        }
    }
    dispatch(s, LogMessage{level, line, object, console});
    s.recent.push_back({level, console, std::move(line), std::move(object), at});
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
