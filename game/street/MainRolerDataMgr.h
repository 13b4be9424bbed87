#pragma once
// The player's main role.

#include "net/BaseNet.h"

class MainRolerDataMgr : public BaseNetSingleton<MainRolerDataMgr> {};
