#pragma once
// The union.

#include "net/BaseNet.h"

class UnionDataMgr : public BaseNetSingleton<UnionDataMgr> {};
