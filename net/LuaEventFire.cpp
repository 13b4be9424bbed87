/*
 * Ties a script callback to a named event on the in-queue or the out-queue. The constructor
 * registers the object with a method name built from paramNum. The entries of eventMethods lead an
 * argument list to the ExcuteEvent method for its size, which pads it to six for forward, and
 * forward calls the callback. Registration ends in removeEvent or, while enable is still set, in
 * the destructor.
 */
#include "net/LuaEventFire.h"

#include "engine/script/MethodHooks.h"
#include "net/Event.h"

namespace vell::core {

namespace {

// Lives at namespace scope because at() and the padding calls hand out references to it, which
// must outlast each call.
const std::any kNone;

// "ExcuteEvent" + n takes the first n arguments of the event.
MethodTable::Method forwarding(int n) {
    // The lambda does not capture n: the size of args picks the method. Three arguments reach
    // ExcuteEvent3, seven reach ExcuteEvent6 with the first six, and an empty list also falls to
    // the default, with six empty values.
    return {"ExcuteEvent" + std::to_string(n), n, [](EventHandler& self, const EventArgs& args) {
                auto at = [&](std::size_t i) -> const std::any& { return i < args.size() ? args[i] : kNone; };
                auto& fire = static_cast<LuaEventFire&>(self);
                switch (args.size()) {
                    case 1:
                        return fire.ExcuteEvent1(at(0));
                    case 2:
                        return fire.ExcuteEvent2(at(0), at(1));
                    case 3:
                        return fire.ExcuteEvent3(at(0), at(1), at(2));
                    case 4:
                        return fire.ExcuteEvent4(at(0), at(1), at(2), at(3));
                    case 5:
                        return fire.ExcuteEvent5(at(0), at(1), at(2), at(3), at(4));
                    default:
                        return fire.ExcuteEvent6(at(0), at(1), at(2), at(3), at(4), at(5));
                }
            }};
}

}  // namespace

LuaEventFire::LuaEventFire(Queue queue, std::string_view _eventName, LuaEventCallBack action, int _prameNum)
    : callback(std::move(action)), eventName(_eventName), paramNum(_prameNum), queue_(queue) {
    // Registers in the body, once the members are set, because methodName() reads paramNum: a
    // count of 2 gives "ExcuteEvent2".
    if (queue_ == Queue::In)
        Event::registerIn(eventName, *this, methodName());
    else
        Event::registerOut(eventName, *this, methodName());
}

LuaEventFire::~LuaEventFire() {
    callback = nullptr;
    // removeEvent clears enable, so an object already removed is not deregistered a second time
    // here.
    if (enable) deregister();
}

const MethodTable& LuaEventFire::eventMethods() const {
    static const MethodTable table{forwarding(1), forwarding(2), forwarding(3),
                                   forwarding(4), forwarding(5), forwarding(6)};
    return table;
}

// Replaces the callback despite the name: one callback is held at a time, and an empty one mutes
// the handler without deregistering it.
void LuaEventFire::AddAction(LuaEventCallBack action) {
    SCRIPT_HOOK(LuaEventFire, AddAction, action);
    callback = std::move(action);
}

void LuaEventFire::forward(const std::any& a1, const std::any& a2, const std::any& a3, const std::any& a4,
                           const std::any& a5, const std::any& a6) {
    SCRIPT_HOOK(LuaEventFire, forward, a1, a2, a3, a4, a5, a6);
    // A handler built without a callback is registered all the same; its events are dropped here
    // until AddAction or the field supplies one.
    if (callback) callback(a1, a2, a3, a4, a5, a6);
}

void LuaEventFire::ExcuteEvent1(const std::any& args1) {
    SCRIPT_HOOK(LuaEventFire, ExcuteEvent1, args1);
    forward(args1, kNone, kNone, kNone, kNone, kNone);
}

void LuaEventFire::ExcuteEvent2(const std::any& args1, const std::any& args2) {
    SCRIPT_HOOK(LuaEventFire, ExcuteEvent2, args1, args2);
    forward(args1, args2, kNone, kNone, kNone, kNone);
}

void LuaEventFire::ExcuteEvent3(const std::any& args1, const std::any& args2, const std::any& args3) {
    SCRIPT_HOOK(LuaEventFire, ExcuteEvent3, args1, args2, args3);
    forward(args1, args2, args3, kNone, kNone, kNone);
}

void LuaEventFire::ExcuteEvent4(const std::any& args1, const std::any& args2, const std::any& args3,
                                const std::any& args4) {
    SCRIPT_HOOK(LuaEventFire, ExcuteEvent4, args1, args2, args3, args4);
    forward(args1, args2, args3, args4, kNone, kNone);
}

void LuaEventFire::ExcuteEvent5(const std::any& args1, const std::any& args2, const std::any& args3,
                                const std::any& args4, const std::any& args5) {
    SCRIPT_HOOK(LuaEventFire, ExcuteEvent5, args1, args2, args3, args4, args5);
    forward(args1, args2, args3, args4, args5, kNone);
}

void LuaEventFire::ExcuteEvent6(const std::any& args1, const std::any& args2, const std::any& args3,
                                const std::any& args4, const std::any& args5, const std::any& args6) {
    SCRIPT_HOOK(LuaEventFire, ExcuteEvent6, args1, args2, args3, args4, args5, args6);
    forward(args1, args2, args3, args4, args5, args6);
}

void LuaEventFire::removeEvent() {
    SCRIPT_HOOK(LuaEventFire, removeEvent);
    // Cleared before scriptOwner is released, since that release may lead to the destructor, which
    // tests it.
    enable = false;
    deregister();
    scriptOwner = {};  // the last statement: it may let the script collect this object
}

// Rebuilds the name and method from the current fields, so eventName and paramNum must still hold
// their registration values for the two calls to match.
void LuaEventFire::deregister() {
    SCRIPT_HOOK(LuaEventFire, deregister);
    if (queue_ == Queue::In)
        Event::deregisterIn(eventName, *this, methodName());
    else
        Event::deregisterOut(eventName, *this, methodName());
}

}  // namespace vell::core
