/*
 * Decides whether a feature is open by asking the server's list first and the unlock table second.
 * Both the table check and the free rule check measure against the same snapshot from
 * unlockValues(), taken anew on each call.
 */
#include "game/tasks/CheckFunctionSys.h"

#include "content/ProtoDatabase.h"
#include "content/tables/SystemRows.h"
#include "engine/script/MethodHooks.h"
#include "game/tasks/SystemDataMgr.h"
#include "model/Data.h"

bool CheckFunctionSys::hasOpen(vell::ui::GameSystem sys) {
    SCRIPT_HOOK_STATIC(CheckFunctionSys, hasOpen, sys);
    const auto id = static_cast<std::int32_t>(sys);
    const SystemDataMgr* server = SystemDataMgr::getInstance();
    // The server's word is enough on its own: the unlock row is not even looked up, so its rules
    // cannot close such a feature.
    if (server && server->isOpenedByServer(id)) return true;
    const auto* row =
        vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_SYSTEM_UNLOCK>(id);
    return row && vellGameData::isFeatureOpen(*row, false, unlockValues());
}

bool CheckFunctionSys::checkCondition(std::string_view conditionStr) {
    SCRIPT_HOOK_STATIC(CheckFunctionSys, checkCondition, conditionStr);
    return vellGameData::unlockRuleHolds(conditionStr, unlockValues());
}

vellGameData::UnlockValues CheckFunctionSys::unlockValues() {
    SCRIPT_HOOK_STATIC(CheckFunctionSys, unlockValues);
    const Data* data = Data::getInstance();
    // Before Data exists, the rules are checked against a default UnlockValues instead of failing.
    if (!data) return {};
    return {.heroNum = data->getValue("hero_num"),
            .vipLevel = data->getValue("vip_leve"),
            .studentNum = data->getValue("student_num"),
            .buildingNum = data->getValue("building_num"),
            .dungeonId = data->getValue("dungeon_id")};
}
