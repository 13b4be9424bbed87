#include "net/Event.h"

#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <vector>

#include "core/DebugTool.h"
#include "core/Run.h"
#include "engine/script/MethodHooks.h"

namespace vell::core {

namespace {

struct Pair {
    EventHandler* obj;
    std::weak_ptr<const int> alive;
    std::string funcname;
    const MethodTable::Method* method;
};

struct EventObj {
    Pair info;
    std::shared_ptr<const EventArgs> args;
};

struct Channel {
    std::map<std::string, std::vector<Pair>, std::less<>> events;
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

// False when the name was never registered.
bool fireOn(Channel& ch, std::string_view name, const std::shared_ptr<const EventArgs>& args) {
    auto it = ch.events.find(name);
    if (it == ch.events.end()) return false;
    for (const Pair& p : it->second) ch.fired.push_back(EventObj{p, args});
    return true;
}

void fireInShared(std::string_view name, const std::shared_ptr<const EventArgs>& args) {
    if (!fireOn(state().in, name, args)) {
        DebugTool::LogError("Event::fireIn: event(" + std::string(name) + ") not found!");
    }
}

void moveFired(Channel& ch) {
    for (auto& e : ch.fired) ch.doing.push_back(std::move(e));
    ch.fired.clear();
}

// Calls the entry's handler when its object is alive and the parameter count matches the arguments.
void call(const EventObj& e) {
    auto alive = e.info.alive.lock();
    if (!alive || e.info.method->paramCount != static_cast<int>(e.args->size())) return;
    e.info.method->call(*e.info.obj, *e.args);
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
    return deregisterOne(state().in, name, obj, funcname);
}

bool Event::deregisterOut(std::string_view name, const EventHandler& obj, std::string_view funcname) {
    return deregisterOne(state().out, name, obj, funcname);
}

bool Event::deregisterIn(const EventHandler& obj) {
    return deregisterAll(state().in, obj);
}

bool Event::deregisterOut(const EventHandler& obj) {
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
            DebugTool::Log("Event::processOutEvents: event=" + e.info.funcname + "\n" + ex.what());
        } catch (...) {
            DebugTool::Log("Event::processOutEvents: event=" + e.info.funcname + "\nunknown error");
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

}  // namespace vell::core
