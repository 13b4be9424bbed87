/*
 * Collects one stage's story rows by scanning the whole table on each call; the pointers refer to
 * the table's own rows, so callers must not free them.
 */
#include "game/tasks/PlotDataMgr.h"

#include <algorithm>

#include "content/ProtoDatabase.h"
#include "engine/script/MethodHooks.h"

std::vector<const vellGameData::TC_DUNGEON_PLOT*> PlotDataMgr::getPlotDataT(std::int32_t dungeonId) {
    SCRIPT_HOOK_STATIC(PlotDataMgr, getPlotDataT, dungeonId);
    std::vector<const vellGameData::TC_DUNGEON_PLOT*> list;
    if (const auto* rows =
            vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_DUNGEON_PLOT>())
        for (const auto& row : *rows)
            if (row.dungeon_id() == dungeonId) list.push_back(&row);
    // Rows with the same plot_id keep their table order.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto* a, const auto* b) { return a->plot_id() < b->plot_id(); });
    return list;
}
