/*
 * Collects one scene's story rows by a pass over the whole content table and returns them in step
 * order, or nothing when the table is absent.
 */
#include "game/tasks/story/PlotDataMgr.h"

#include <algorithm>

#include "content/ProtoDatabase.h"
#include "engine/script/MethodHooks.h"

std::vector<const vellGameData::TC_DUNGEON_PLOT*> PlotDataMgr::getPlotDataT(std::int32_t dungeonId) {
    SCRIPT_HOOK_STATIC(PlotDataMgr, getPlotDataT, dungeonId);
    std::vector<const vellGameData::TC_DUNGEON_PLOT*> rows;
    const auto* table = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_DUNGEON_PLOT>();
    if (!table) return rows;
    // Pointers into the table, valid only while its rows stay in place.
    for (const auto& row : *table)
        if (row.dungeon_id() == dungeonId) rows.push_back(&row);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto* a, const auto* b) { return a->plot_id() < b->plot_id(); });
    return rows;
}
