#pragma once
// Feature unlocks.

#include "net/BaseNet.h"

class SystemDataMgr : public BaseNetSingleton<SystemDataMgr> {};
