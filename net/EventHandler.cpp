#include "net/EventHandler.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/script/MethodHooks.h"
#include "net/Event.h"

namespace vell::core {

MethodTable::MethodTable(const MethodTable& base, std::initializer_list<Method> methods)
    : methods_(base.methods_) {
    methods_.insert(methods_.end(), methods);
}

const MethodTable::Method* MethodTable::find(std::string_view name) const {
    SCRIPT_HOOK(MethodTable, find, name);
    for (const Method& m : methods_) {
        if (m.name == name) return &m;
    }
    return nullptr;
}

size_t MethodTable::count(std::string_view name) const {
    SCRIPT_HOOK(MethodTable, count, name);
    size_t n = 0;
    for (const Method& m : methods_) n += m.name == name ? 1 : 0;
    return n;
}

EventHandler::~EventHandler() {
    Event::deregisterIn(*this);
    Event::deregisterOut(*this);
    Event::dropQueuedCalls(*this);
}

std::string EventHandler::eventHandlerName() const {
    SCRIPT_HOOK(EventHandler, eventHandlerName);
    const char* raw = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : raw;
    std::free(demangled);
    return name;
}

}  // namespace vell::core
