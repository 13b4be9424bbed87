/*
 * Finds a bag entry's item row through BagDataMgr and remembers it for later calls.
 */
#include "model/ItemData.h"

#include "engine/script/MethodHooks.h"
#include "model/BagDataMgr.h"

const vellGameData::TC_ITEM* ItemData::config() const {
    SCRIPT_HOOK(ItemData, config);
    if (!tableData) tableData = BagDataMgr::getConfig(itemId());
    return tableData;
}
