/*
 * Builds the rows of the union boss list by joining the boss table with the bosses the server has
 * pushed. Construction runs initData, which loads the text and calls OnUIEnable to watch the
 * pushed boss data. Each change then goes to onUnionBossData, which rebuilds every row and asks
 * for a redraw. The table decides which bosses appear and in what order; pushed data only changes
 * the state and health of a row.
 */
#include "game/union/boss/UnionDungeonCxtData.h"

#include <cmath>

#include "content/ProtoDatabase.h"
#include "content/tables/UnionRows.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/union/UnionDataMgr.h"
#include "game/union/UnionWidgets.h"
#include "net/ServerNumbers.h"

using Status = UnionDungeonCxtData::UnionDungeonStatus;

void UnionDungeonCxtData::initData() {
    SCRIPT_HOOK(UnionDungeonCxtData, initData);
    descript = vell::core::Language::getText("union_txt_fbts");
    OnUIEnable();
}

void UnionDungeonCxtData::OnUIEnable() {
    SCRIPT_HOOK(UnionDungeonCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    addPropertyChange<std::shared_ptr<std::vector<moraline::UnionBossData>>>(
        std::string(UnionDataMgr::kDungeonInfo),
        [this](const auto&, const auto& current, bool) { onUnionBossData(current); });
}

float UnionDungeonCxtData::progressOf(std::int64_t curBlood, std::int64_t fashion) {
    SCRIPT_HOOK_STATIC(UnionDungeonCxtData, progressOf, curBlood, fashion);
    // Checked before the division, so a row without health gives 0 instead of infinity or NaN.
    if (fashion <= 0) {
        vell::core::DebugTool::LogError("union boss: no health in the table (" + std::to_string(fashion) +
                                        ")");
        return 0;
    }
    // With the default rounding mode 125 of 1000 is 12.5 and becomes 12, while 375 of 1000 is 37.5
    // and becomes 38.
    return std::nearbyint(static_cast<float>(curBlood) / static_cast<float>(fashion) * 100.0f);
}

void UnionDungeonCxtData::onUnionBossData(
    const std::shared_ptr<std::vector<moraline::UnionBossData>>& current) {
    SCRIPT_HOOK(UnionDungeonCxtData, onUnionBossData, current);
    if (!dungeonList) dungeonList = std::make_shared<std::vector<UnionDungeonItemCxtData>>();
    // The vector is emptied in place, so anyone holding the shared pointer sees the new rows.
    dungeonList->clear();
    auto* mgr = UnionDataMgr::getInstance();
    // Without a manager the level counts as 0, which keeps bosses with a higher unlock level
    // locked.
    const std::int32_t level = mgr ? mgr->unionLevel() : 0;
    if (const auto* table =
            vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_UNION_BOSS>())
        for (const auto& row : *table) {
            UnionDungeonItemCxtData item;
            item.heroImage = vellGameData::heroImage(row);
            item.name = vellGameData::realName(row);
            item.exp = std::to_string(row.union_exp());
            item.contribution = std::to_string(row.personal_contribution());
            item.bossId = row.id();
            const moraline::UnionBossData* pushed = nullptr;
            // The search runs to the end, so of several entries for one boss the last one counts.
            if (current)
                for (const auto& b : *current)
                    if (b.bossid() == row.id()) pushed = &b;
            if (pushed) {
                // Pushed 0 to 2, shown as the statuses after the first.
                if (const auto status =
                        vell::core::server::inRange("UnionBossData.status", pushed->status(), 0, 2))
                    item.status = static_cast<Status>(*status + 1);
                else
                    item.status = Status::Faile;
                item.progress = progressOf(
                    vell::core::server::count("UnionBossData.curBlood", pushed->curblood()).value_or(0),
                    row.fashion());
            } else {
                // A boss not pushed yet depends on the union level alone: unlock level 8 is EOF_
                // at level 7 and CanOpen at level 8, with full health either way.
                item.status = level >= row.unlock_union_level() ? Status::CanOpen : Status::EOF_;
                item.lockDes = unionText("union_txt_lmjstj", {std::to_string(row.unlock_union_level())});
                item.progress = 100;
            }
            dungeonList->push_back(std::move(item));
        }
    reDrawUI();
}

void UnionDungeonCxtData::openDungeon(std::int32_t bossId) {
    SCRIPT_HOOK(UnionDungeonCxtData, openDungeon, bossId);
}

void UnionDungeonCxtData::enterDungeon(std::int32_t bossId) {
    SCRIPT_HOOK(UnionDungeonCxtData, enterDungeon, bossId);
}
