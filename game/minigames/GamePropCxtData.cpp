#include "game/minigames/GamePropCxtData.h"

#include "content/tables/ItemRows.h"
#include "content/tables/TC_ITEM.pb.h"
#include "game/base/BagDataMgr.h"

GamePropCxtData makeGameProp(std::int32_t itemId, std::int32_t limitBuyed, std::int32_t buyed) {
    GamePropCxtData prop;
    prop.itemId = itemId;
    if (const auto* row = BagDataMgr::getConfig(itemId)) prop.icon = vellGameData::itemIcon(*row);
    prop.leftUseNum = std::to_string(static_cast<std::int64_t>(limitBuyed) - buyed);
    prop.itemNums = std::to_string(BagDataMgr::getItemNums(itemId));
    prop.limitNums = limitBuyed;
    prop.buyedNums = buyed;
    return prop;
}

void syncCountdown(vell::core::TimeCounter::Ptr& timer, bool running, std::int64_t endTime) {
    if (!running) {
        if (timer) timer->dispose();
        timer.reset();
        return;
    }
    const std::int64_t left = endTime - vell::core::TimeCounter::now();
    if (!timer)
        timer = vell::core::TimeCounter::CreateTimer(left);
    else
        timer->resetTime(left);
}
