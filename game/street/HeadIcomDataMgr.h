#pragma once
// Head icons and frames.

#include "net/BaseNet.h"

class HeadIcomDataMgr : public BaseNetSingleton<HeadIcomDataMgr> {};
