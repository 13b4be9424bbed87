/*
 * Keeps the ids of the features the server has opened in one shared list. initEvent binds the
 * entry and registers for the push, so it must run before UnlockSystemData, which uses the entry
 * unchecked.
 */
#include "game/tasks/SystemDataMgr.h"

#include <algorithm>

#include "engine/script/MethodHooks.h"
#include "net/Event.h"

void SystemDataMgr::initEvent() {
    SCRIPT_HOOK(SystemDataMgr, initEvent);
    unlockList = Entry::getProperty(kKey);
    vell::core::Event::registerIn("UnlockSystemData", *this, "UnlockSystemData");
}

const vell::core::MethodTable& SystemDataMgr::eventMethods() const {
    static const vell::core::MethodTable table(
        BaseNet::baseMethods(), {vell::core::method("UnlockSystemData", &SystemDataMgr::UnlockSystemData)});
    return table;
}

bool SystemDataMgr::isOpenedByServer(std::int32_t id) const {
    SCRIPT_HOOK(SystemDataMgr, isOpenedByServer, id);
    // Before initEvent or the first push there is no list, and every id counts as closed.
    const auto& list = unlockList ? unlockList->Value() : nullptr;
    return list && std::find(list->begin(), list->end(), id) != list->end();
}

void SystemDataMgr::UnlockSystemData(const moraline::UnlockSystemData& info) {
    SCRIPT_HOOK(SystemDataMgr, UnlockSystemData, info);
    if (!unlockList->Value()) unlockList->Value(std::make_shared<std::vector<std::int32_t>>());
    auto& list = *unlockList->Value();
    // Merges without duplicates: [3, 5] held and [5, 8] pushed give [3, 5, 8].
    for (std::int32_t id : info.systemid())
        if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
    // The list was changed in place behind the same pointer, so the entry has to be refreshed
    // explicitly.
    unlockList->freshData();
}

void SystemDataMgr::clear() {
    SCRIPT_HOOK(SystemDataMgr, clear);
    if (unlockList && unlockList->Value()) unlockList->Value()->clear();
    BaseNet::clear();
}
