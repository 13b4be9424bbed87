// A config-table file decoded as one of the registered table classes (chosen by the first byte), then
// looked up by key and re-encoded.

#include <cstdint>
#include <string_view>

#include "content/ProtoDatabase.h"

namespace {

vell::content::TableRegistry& registry() {
    static vell::content::TableRegistry* r = [] {
        auto* made = new vell::content::TableRegistry();
        vell::content::registerConfigTables(*made);
        return made;
    }();
    return *r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vell::content;
    static const std::vector<std::string> names = registry().classNames();
    if (size == 0 || names.empty()) return 0;
    const TableClass* type = registry().find(names[data[0] % names.size()]);
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    auto table = type->decode(bytes);
    if (!table) return 0;
    const int rows = type->rowCount(*table);
    for (int i = 0; i < rows && i < 64; ++i) {
        const auto& row = type->row(*table, i);
        try {
            const std::string key = type->GetId(row);
            const auto* found = type->GetItemByKey(*table, key);
            // The first row with that key comes at or before this one.
            if (!found) __builtin_trap();
        } catch (const NotImplementedError&) {
            if (type->rule().kind != KeyKind::None) __builtin_trap();
        }
    }
    std::string again;
    if (!table->SerializePartialToString(&again)) __builtin_trap();
    if (!type->decode(again)) __builtin_trap();
    return 0;
}
