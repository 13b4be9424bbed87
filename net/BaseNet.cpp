#include "net/BaseNet.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/script/MethodHooks.h"

std::string BaseNet::toString() const {
    SCRIPT_HOOK(BaseNet, toString);
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return gameObject().name() + " (" + (status == 0 ? demangled.get() : mangled) + ")";
}
