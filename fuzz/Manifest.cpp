// The config-table manifest: any text parses to a list of entries or is refused.

#include <cstdint>
#include <string_view>

#include "content/ProtoDatabase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using vell::content::ProtoDatabase;
    std::string error;
    auto list =
        ProtoDatabase::parseManifest(std::string_view(reinterpret_cast<const char*>(data), size), &error);
    if (!list && error.empty()) __builtin_trap();
    return 0;
}
