/*
 * Turns raw numbers from the server, the item table and the bag into values the mini-games can
 * display. Purchase counts and the beaten percentage pass a range check first, so a refused one
 * becomes zero before it reaches the subtraction or the text. makeGameProp relies on
 * checkedPurchases for this, while the countdown, text and record helpers work independently and
 * keep no state of their own.
 */
#include "game/minigames/GamePropCxtData.h"

#include <limits>
#include <tuple>

#include "content/tables/ItemRows.h"
#include "content/tables/TC_ITEM.pb.h"
#include "core/Language.h"
#include "core/StringUtils.h"
#include "model/ActivityDataMgr.h"
#include "model/BagDataMgr.h"
#include "net/ServerNumbers.h"

// For example 5 and 3 give {5, 3}, 5 and 7 give {5, 0}, and a limit of -1 gives {0, 0} whatever
// was bought.
std::pair<std::int32_t, std::int32_t> checkedPurchases(std::int32_t limitBuyed, std::int32_t buyed) {
    namespace server = vell::core::server;
    const auto limit =
        server::inRange("PropInfo.limitBuyed", limitBuyed, 0, std::numeric_limits<std::int32_t>::max());
    if (!limit) return {0, 0};
    return {*limit, server::inRange("PropInfo.buyed", buyed, 0, *limit).value_or(0)};
}

GamePropCxtData makeGameProp(std::int32_t itemId, std::int32_t limitBuyed, std::int32_t buyed) {
    GamePropCxtData prop;
    prop.itemId = itemId;
    // An id without a config row leaves the icon empty; the other fields are still filled.
    if (const auto* row = BagDataMgr::getConfig(itemId)) prop.icon = vellGameData::itemIcon(*row);
    std::tie(prop.limitNums, prop.buyedNums) = checkedPurchases(limitBuyed, buyed);
    // Never negative, since the bought count was kept between 0 and the limit.
    prop.leftUseNum = std::to_string(prop.limitNums - prop.buyedNums);
    prop.itemNums = std::to_string(BagDataMgr::getItemNums(itemId));
    return prop;
}

void syncCountdown(vell::core::TimeCounter::Ptr& timer, bool running, std::int64_t endTime) {
    if (!running) {
        // Dispose comes before the reset because another holder of the pointer could keep the
        // timer alive after this one lets go.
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

std::string gameOverText(std::int32_t score, std::int32_t overNum) {
    using vell::core::StringUtils;
    // A value of 101 becomes 0 here, not 100.
    const auto beaten = vell::core::server::inRange("SyncBreakMsg.overNum", overNum, 0, 100).value_or(0);
    const std::string text =
        StringUtils::replaceAll(vell::core::Language::getText("brick_txt_jftpts"), "{0}",
                                vell::core::server::countText("SyncBreakMsg.score", score));
    return StringUtils::replaceAll(text, "{1}", std::to_string(beaten));
}

void keepStrengthInRecord(std::int32_t activityType, std::int32_t power) {
    auto* activities = ActivityDataMgr::getInstance();
    const auto activity = activities ? activities->getActivityInfoByType(activityType) : nullptr;
    if (const auto record = activity ? activities->getActivityUserInfo(activity->id()) : nullptr) {
        while (record->value_size() < 4) record->add_value();
        // A record with two values has gained two empty ones by now, so index 3 exists; the values
        // before it are left as they were.
        record->set_value(3, std::to_string(power));
    }
}
