#pragma once
// The travel map.

#include "net/BaseNet.h"

class JourneyDataMgr : public BaseNetSingleton<JourneyDataMgr> {};
