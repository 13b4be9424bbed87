/*
 * Keeps one on/off flag per user and window type in the settings store, with writer and reader
 * sharing one key builder.
 */
#include "game/tasks/WindowRecord.h"

#include <string>

#include "core/EngineAccess.h"
#include "engine/script/MethodHooks.h"
#include "engine/storage/SettingsStore.h"
#include "model/Data.h"

namespace {

std::string recordKey(WindowRecord::WindowType type) {
    const Data* data = Data::getInstance();
    // User 1234 and ArenaBuyBuff give "1234WindowTypeRecode0". The spelling and the enum numbers
    // are part of stored keys, so changing either loses saved flags.
    return std::to_string(data ? data->userData().userId : 0) + "WindowTypeRecode" +
           std::to_string(static_cast<int>(type));
}

}  // namespace

void WindowRecord::saveRecode(WindowType type, bool show) {
    SCRIPT_HOOK_STATIC(WindowRecord, saveRecode, type, show);
    auto& store = vell::core::settingsStore();
    store.setInt(recordKey(type), show ? 1 : 0);
    store.save();
}

bool WindowRecord::getValue(WindowType type) {
    SCRIPT_HOOK_STATIC(WindowRecord, getValue, type);
    const auto& store = vell::core::settingsStore();
    const std::string k = recordKey(type);
    return store.hasKey(k) && store.getInt(k, 0) == 1;
}
