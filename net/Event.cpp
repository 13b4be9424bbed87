#include "net/Event.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "core/DebugTool.h"
#include "core/Run.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "net/SocketMgr.h"

namespace vell::core {

namespace {

struct Pair {
    EventHandler* obj;
    std::weak_ptr<const int> alive;
    std::string funcname;
    const MethodTable::Method* method;
};

// A queued call: the registration at the time of raising (its method carries its name).
struct EventObj {
    EventHandler* obj;
    std::weak_ptr<const int> alive;
    const MethodTable::Method* method;
    std::shared_ptr<const EventArgs> args;
};

// Looks names up without making a std::string of them.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

struct Channel {
    std::unordered_map<std::string, std::vector<Pair>, NameHash, std::equal_to<>> events;
    std::deque<EventObj> fired;
    std::deque<EventObj> doing;
};

struct State {
    Channel out;
    Channel in;
    bool isPauseOut = false;
};

// The queues and handlers of the run.
State& state() {
    return Run::state<State>();
}

bool deregisterOne(Channel& ch, std::string_view name, const EventHandler& obj, std::string_view funcname) {
    auto it = ch.events.find(name);
    if (it == ch.events.end()) return false;
    auto& list = it->second;
    for (auto p = list.begin(); p != list.end(); ++p) {
        if (p->obj == &obj && p->funcname == funcname) {
            list.erase(p);
            return true;
        }
    }
    return false;
}

bool registerOn(Channel& ch, std::string_view name, EventHandler& obj, std::string_view funcname) {
    deregisterOne(ch, name, obj, funcname);
    const MethodTable& table = obj.eventMethods();
    if (table.count(funcname) > 1) {
        throw std::logic_error("Event::register: ambiguous method[" + std::string(funcname) + "]");
    }
    const MethodTable::Method* method = table.find(funcname);
    if (method == nullptr) {
        DebugTool::Log("Event::register: " + obj.eventHandlerName() + "not found method[" +
                       std::string(funcname) + "]");
        return false;
    }
    auto it = ch.events.find(name);
    if (it == ch.events.end()) it = ch.events.emplace(std::string(name), std::vector<Pair>{}).first;
    it->second.push_back(Pair{&obj, obj.lifetime(), std::string(funcname), method});
    return true;
}

bool deregisterAll(Channel& ch, const EventHandler& obj) {
    for (auto& [name, list] : ch.events) {
        std::erase_if(list, [&](const Pair& p) { return p.obj == &obj; });
    }
    return true;
}

// One entry per registration. A handler whose parameter count differs from the list's length would be
// skipped when drained, so its entry is left out at once.
void queue(Channel& ch, const std::vector<Pair>& registrations,
           const std::shared_ptr<const EventArgs>& args) {
    const int count = static_cast<int>(args->size());
    for (const Pair& p : registrations)
        if (p.method->paramCount == count) ch.fired.push_back(EventObj{p.obj, p.alive, p.method, args});
}

// False when the name was never registered.
bool fireOn(Channel& ch, std::string_view name, const std::shared_ptr<const EventArgs>& args) {
    auto it = ch.events.find(name);
    if (it == ch.events.end()) return false;
    queue(ch, it->second, args);
    return true;
}

void fireInShared(std::string_view name, const std::shared_ptr<const EventArgs>& args) {
    if (!fireOn(state().in, name, args)) {
        DebugTool::LogError("Event::fireIn: event(" + std::string(name) + ") not found!");
    }
}

void moveFired(Channel& ch) {
    if (ch.doing.empty()) {
        ch.doing.swap(ch.fired);
        return;
    }
    for (auto& e : ch.fired) ch.doing.push_back(std::move(e));
    ch.fired.clear();
}

// Calls the entry's handler when its object is alive and the parameter count matches the arguments.
void call(const EventObj& e) {
    // The token only tells whether the object has ended; holding it would keep nothing else alive.
    if (e.alive.expired() || e.method->paramCount != static_cast<int>(e.args->size())) return;
    e.method->call(*e.obj, *e.args);
}

// The object locks, shared by every thread.
struct Monitors {
    struct Held {
        std::thread::id owner;
        int depth = 0;
    };
    std::mutex mutex;
    std::condition_variable released;
    std::map<const void*, Held> held;
};

Monitors& monitors() {
    static Monitors m;
    return m;
}

bool monitorsApply(const void* obj) {
    if (obj == nullptr) throw std::invalid_argument("Event::monitor: no object");
    auto* mgr = SocketMgr::getInstance();
    return mgr != nullptr && mgr->networker != nullptr;
}

}  // namespace

bool Event::registerIn(std::string_view name, EventHandler& obj, std::string_view funcname) {
    SCRIPT_HOOK_STATIC(Event, registerIn, name, obj, funcname);
    return registerOn(state().in, name, obj, funcname);
}

bool Event::registerOut(std::string_view name, EventHandler& obj, std::string_view funcname) {
    SCRIPT_HOOK_STATIC(Event, registerOut, name, obj, funcname);
    return registerOn(state().out, name, obj, funcname);
}

bool Event::deregisterIn(std::string_view name, const EventHandler& obj, std::string_view funcname) {
    SCRIPT_HOOK_FORM_STATIC(Event, deregisterIn, name, obj, funcname);
    return deregisterOne(state().in, name, obj, funcname);
}

bool Event::deregisterOut(std::string_view name, const EventHandler& obj, std::string_view funcname) {
    SCRIPT_HOOK_FORM_STATIC(Event, deregisterOut, name, obj, funcname);
    return deregisterOne(state().out, name, obj, funcname);
}

bool Event::deregisterIn(const EventHandler& obj) {
    SCRIPT_HOOK_FORM_STATIC(Event, deregisterIn, obj);
    return deregisterAll(state().in, obj);
}

bool Event::deregisterOut(const EventHandler& obj) {
    SCRIPT_HOOK_FORM_STATIC(Event, deregisterOut, obj);
    return deregisterAll(state().out, obj);
}

bool Event::hasRegisterIn(std::string_view name) {
    SCRIPT_HOOK_STATIC(Event, hasRegisterIn, name);
    return state().in.events.contains(name);
}

bool Event::hasRegisterOut(std::string_view name) {
    SCRIPT_HOOK_STATIC(Event, hasRegisterOut, name);
    return state().out.events.contains(name);
}

void Event::fireIn(std::string_view name, EventArgs args) {
    SCRIPT_HOOK_STATIC(Event, fireIn, name, args);
    fireInShared(name, std::make_shared<const EventArgs>(std::move(args)));
}

void Event::fireOut(std::string_view name, EventArgs args) {
    SCRIPT_HOOK_STATIC(Event, fireOut, name, args);
    fireOn(state().out, name, std::make_shared<const EventArgs>(std::move(args)));
}

void Event::fireAll(std::string_view name, EventArgs args) {
    SCRIPT_HOOK_STATIC(Event, fireAll, name, args);
    auto shared = std::make_shared<const EventArgs>(std::move(args));
    fireInShared(name, shared);
    fireOn(state().out, name, shared);
}

void Event::fireInThenAll(std::string_view name, const std::shared_ptr<const EventArgs>& inArgs,
                          const std::shared_ptr<const EventArgs>& allArgs) {
    SCRIPT_HOOK_STATIC(Event, fireInThenAll, name, inArgs, allArgs);
    Channel& in = state().in;
    if (auto it = in.events.find(name); it != in.events.end()) {
        queue(in, it->second, inArgs);
        queue(in, it->second, allArgs);
    } else {
        // As the two raises would: one line each.
        fireInShared(name, inArgs);
        fireInShared(name, allArgs);
    }
    fireOn(state().out, name, allArgs);
}

void Event::processInEvents() {
    SCRIPT_HOOK_STATIC(Event, processInEvents);
    Channel& ch = state().in;
    moveFired(ch);
    while (!ch.doing.empty()) {
        EventObj e = std::move(ch.doing.front());
        ch.doing.pop_front();
        try {
            call(e);
        } catch (...) {
            // Inbound handler errors are discarded; the drain goes on.
        }
    }
}

void Event::processOutEvents() {
    SCRIPT_HOOK_STATIC(Event, processOutEvents);
    State& s = state();
    Channel& ch = s.out;
    moveFired(ch);
    while (!ch.doing.empty()) {
        if (s.isPauseOut) return;
        EventObj e = std::move(ch.doing.front());
        ch.doing.pop_front();
        try {
            call(e);
        } catch (const std::exception& ex) {
            DebugTool::Log("Event::processOutEvents: event=" + e.method->name + "\n" + ex.what());
        } catch (...) {
            DebugTool::Log("Event::processOutEvents: event=" + e.method->name + "\nunknown error");
        }
    }
}

void Event::clear() {
    SCRIPT_HOOK_STATIC(Event, clear);
    state().in.events.clear();
    state().out.events.clear();
    clearFiredEvents();
}

void Event::clearFiredEvents() {
    SCRIPT_HOOK_STATIC(Event, clearFiredEvents);
    State& s = state();
    s.in.fired.clear();
    s.in.doing.clear();
    s.out.fired.clear();
    s.out.doing.clear();
    s.isPauseOut = false;
}

void Event::pause() {
    SCRIPT_HOOK_STATIC(Event, pause);
    state().isPauseOut = true;
}

void Event::resume() {
    SCRIPT_HOOK_STATIC(Event, resume);
    state().isPauseOut = false;
}

bool Event::isPause() {
    SCRIPT_HOOK_STATIC(Event, isPause);
    return state().isPauseOut;
}

void Event::monitor_Enter(const void* obj) {
    SCRIPT_HOOK_STATIC(Event, monitor_Enter, obj);
    if (!monitorsApply(obj)) return;
    Monitors& m = monitors();
    const auto me = std::this_thread::get_id();
    std::unique_lock lock(m.mutex);
    m.released.wait(lock, [&] {
        auto it = m.held.find(obj);
        return it == m.held.end() || it->second.owner == me;
    });
    auto& held = m.held[obj];
    held.owner = me;
    ++held.depth;
}

void Event::monitor_Exit(const void* obj) {
    SCRIPT_HOOK_STATIC(Event, monitor_Exit, obj);
    if (!monitorsApply(obj)) return;
    Monitors& m = monitors();
    std::lock_guard lock(m.mutex);
    auto it = m.held.find(obj);
    if (it == m.held.end() || it->second.owner != std::this_thread::get_id())
        throw std::logic_error("Event::monitor_Exit: the object's lock is not held by this thread");
    if (--it->second.depth == 0) {
        m.held.erase(it);
        m.released.notify_all();
    }
}

}  // namespace vell::core
