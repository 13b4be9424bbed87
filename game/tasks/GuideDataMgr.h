#pragma once
// The new-player, system and weak guides.

#include "net/BaseNet.h"

class GuideDataMgr : public BaseNetSingleton<GuideDataMgr> {};
