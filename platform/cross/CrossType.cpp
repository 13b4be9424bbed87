/*
 * Turns a mangled type name into readable text, and returns it unchanged when demangling fails.
 */
#include "platform/cross/CrossType.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Parral::Cross {

std::string demangledName(const char* mangled) {
    int status = 0;
    char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : mangled;
    // The buffer comes from malloc; free accepts null after a failure.
    std::free(name);
    return out;
}

}  // namespace Parral::Cross
