/*
 * Declares the leaderboards' data singleton, which adds no members to its base.
 */
#pragma once
// The leaderboards.

#include "net/BaseNet.h"

class RankDataMgr : public BaseNetSingleton<RankDataMgr> {};
