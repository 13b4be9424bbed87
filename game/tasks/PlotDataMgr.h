#pragma once
// The story rows of the dungeon stages.

#include <cstdint>
#include <vector>

#include "content/tables/TC_DUNGEON_PLOT.pb.h"
#include "net/BaseNet.h"

class PlotDataMgr : public BaseNetSingleton<PlotDataMgr> {
  public:
    // The TC_DUNGEON_PLOT rows of the stage by plot_id; empty when the stage has no story.
    static std::vector<const vellGameData::TC_DUNGEON_PLOT*> getPlotDataT(std::int32_t dungeonId);
};
