#include "net/Event.h"

#include <array>
#include <condition_variable>
#include <cstdint>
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
    std::string funcname;
    const MethodTable::Method* method;
};

// A queued call: the registration at the time of raising (its method carries its name). An ending
// handler empties `obj` of its calls.
struct EventObj {
    EventHandler* obj;
    const MethodTable::Method* method;
    SharedArgs args;
};

struct HashedName;

// Looks names up without making a std::string of them.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    size_t operator()(const HashedName& key) const;
};

// A name with its hash, for looking it up on both channels with one hashing.
struct HashedName {
    explicit HashedName(std::string_view n) : name(n), hash(NameHash{}(n)) {}
    std::string_view name;
    size_t hash;
    friend bool operator==(const HashedName& key, std::string_view other) { return key.name == other; }
};

size_t NameHash::operator()(const HashedName& key) const {
    return key.hash;
}

// The queues keep their room from drain to drain: `doing` is run from `next` on.
struct Channel {
    std::unordered_map<std::string, std::vector<Pair>, NameHash, std::equal_to<>> events;
    std::vector<EventObj> fired;
    std::vector<EventObj> doing;
    std::size_t next = 0;
};

// The registration lists of a name raised lately (null where the name was never registered on that
// channel), so that raising it again needs no hashing: arriving messages raise a few class names over
// and over. The map entries stay where they are until clear(), which, like a newly registered name,
// forgets them all.
struct Recent {
    std::string name;
    const std::vector<Pair>* in = nullptr;
    const std::vector<Pair>* out = nullptr;
    bool known = false;
};

struct State {
    Channel out;
    Channel in;
    bool isPauseOut = false;
    // Slots chosen by the address of the raised text; a slot is used only when its name is the same.
    std::array<Recent, 64> recent;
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

void forgetRecent(State& s) {
    for (Recent& r : s.recent) r.known = false;
}

const Recent& recentLists(State& s, std::string_view name) {
    Recent& r = s.recent[(reinterpret_cast<std::uintptr_t>(name.data()) >> 4) % s.recent.size()];
    if (r.known && r.name == name) return r;
    const HashedName key(name);
    const auto in = s.in.events.find(key);
    const auto out = s.out.events.find(key);
    r.name.assign(name);
    r.in = in == s.in.events.end() ? nullptr : &in->second;
    r.out = out == s.out.events.end() ? nullptr : &out->second;
    r.known = true;
    return r;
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
    if (it == ch.events.end()) {
        it = ch.events.emplace(std::string(name), std::vector<Pair>{}).first;
        forgetRecent(state());
    }
    it->second.push_back(Pair{&obj, std::string(funcname), method});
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
void queue(Channel& ch, const std::vector<Pair>& registrations, const SharedArgs& args) {
    const int count = static_cast<int>(args->size());
    for (const Pair& p : registrations)
        if (p.method->paramCount == count) ch.fired.push_back(EventObj{p.obj, p.method, args});
}

// False when the name was never registered.
bool fireOn(Channel& ch, std::string_view name, const SharedArgs& args) {
    auto it = ch.events.find(name);
    if (it == ch.events.end()) return false;
    queue(ch, it->second, args);
    return true;
}

void fireInShared(State& s, std::string_view name, const SharedArgs& args) {
    if (!fireOn(s.in, name, args)) {
        DebugTool::LogError("Event::fireIn: event(" + std::string(name) + ") not found!");
    }
}

// Whether the drain has calls left; once it has run them all, the queue is emptied, its room kept.
bool hasNext(Channel& ch) {
    if (ch.next < ch.doing.size()) return true;
    ch.doing.clear();
    ch.next = 0;
    return false;
}

void moveFired(Channel& ch) {
    if (!hasNext(ch)) {
        ch.doing.swap(ch.fired);
        return;
    }
    for (auto& e : ch.fired) ch.doing.push_back(std::move(e));
    ch.fired.clear();
}

// Calls the entry's handler when its object has not ended and the parameter count matches the
// arguments.
void call(const EventObj& e) {
    if (!e.obj || e.method->paramCount != static_cast<int>(e.args->size())) return;
    e.method->call(*e.obj, *e.args);
}

void dropCalls(Channel& ch, const EventHandler& obj) {
    for (auto& e : ch.fired)
        if (e.obj == &obj) e.obj = nullptr;
    for (std::size_t i = ch.next; i < ch.doing.size(); ++i)
        if (ch.doing[i].obj == &obj) ch.doing[i].obj = nullptr;
}

// A list in a block of its own.
struct OwnedArgs : SharedArgs::Block {
    explicit OwnedArgs(EventArgs a) : args(std::move(a)) {}
    EventArgs args;
};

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

SharedArgs SharedArgs::of(EventArgs args) {
    auto* block = new OwnedArgs(std::move(args));
    return SharedArgs(*block, block->args);
}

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
    fireInShared(state(), name, SharedArgs::of(std::move(args)));
}

void Event::fireOut(std::string_view name, EventArgs args) {
    SCRIPT_HOOK_STATIC(Event, fireOut, name, args);
    fireOn(state().out, name, SharedArgs::of(std::move(args)));
}

void Event::fireAll(std::string_view name, EventArgs args) {
    SCRIPT_HOOK_STATIC(Event, fireAll, name, args);
    const SharedArgs shared = SharedArgs::of(std::move(args));
    State& s = state();
    fireInShared(s, name, shared);
    fireOn(s.out, name, shared);
}

void Event::fireInThenAll(std::string_view name, const SharedArgs& inArgs, const SharedArgs& allArgs) {
    SCRIPT_HOOK_STATIC(Event, fireInThenAll, name, inArgs, allArgs);
    State& s = state();
    const Recent& lists = recentLists(s, name);
    if (lists.in) {
        queue(s.in, *lists.in, inArgs);
        queue(s.in, *lists.in, allArgs);
    } else {
        // As the two raises would: one line each.
        fireInShared(s, name, inArgs);
        fireInShared(s, name, allArgs);
    }
    if (lists.out) queue(s.out, *lists.out, allArgs);
}

void Event::processInEvents() {
    SCRIPT_HOOK_STATIC(Event, processInEvents);
    Channel& ch = state().in;
    moveFired(ch);
    while (hasNext(ch)) {
        // Taken out of the queue: a handler may raise or drain meanwhile.
        EventObj e = std::move(ch.doing[ch.next++]);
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
    while (!s.isPauseOut && hasNext(ch)) {
        EventObj e = std::move(ch.doing[ch.next++]);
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
    State& s = state();
    s.in.events.clear();
    s.out.events.clear();
    forgetRecent(s);
    clearFiredEvents();
}

void Event::dropQueuedCalls(const EventHandler& obj) {
    SCRIPT_HOOK_STATIC(Event, dropQueuedCalls, obj);
    State& s = state();
    dropCalls(s.in, obj);
    dropCalls(s.out, obj);
}

void Event::clearFiredEvents() {
    SCRIPT_HOOK_STATIC(Event, clearFiredEvents);
    State& s = state();
    for (Channel* ch : {&s.in, &s.out}) {
        ch->fired.clear();
        ch->doing.clear();
        ch->next = 0;
    }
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
