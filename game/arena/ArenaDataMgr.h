#pragma once
// The street arena.

#include "net/BaseNet.h"

class ArenaDataMgr : public BaseNetSingleton<ArenaDataMgr> {};
