#pragma once
// The story: the rows of a scene.

#include <cstdint>
#include <vector>

#include "content/tables/TC_DUNGEON_PLOT.pb.h"
#include "net/BaseNet.h"

class PlotDataMgr : public BaseNetSingleton<PlotDataMgr> {
  public:
    // The rows of the scene `dungeonId`, by plot_id.
    static std::vector<const vellGameData::TC_DUNGEON_PLOT*> getPlotDataT(std::int32_t dungeonId);
};
