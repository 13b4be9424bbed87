#pragma once
// The story player.

#include "net/BaseNet.h"

class PlotDataMgr : public BaseNetSingleton<PlotDataMgr> {};
