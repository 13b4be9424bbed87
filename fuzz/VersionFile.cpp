// The hot update's version file: parsing, small versions and the local path of every entry, which
// must stay inside the persistent folder.

#include "content/resources/VersionFile.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vell::content;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)smallVersionOf(text, "1.0");
    auto file = parseVersionFile(text);
    if (!file) return 0;
    (void)smallVersionOf(file->version, "1.0");
    const std::filesystem::path persistent = "/persistent";
    for (const auto& entry : file->files) {
        if (auto local = localFileOf(entry, persistent)) {
            const auto rel = local->lexically_relative("/persistent/Assets");
            if (rel.empty() || rel.native().starts_with("..")) __builtin_trap();
        }
        (void)matchesEntry(entry, text);
    }
    return 0;
}
