#pragma once
// The bag of items.

#include "net/BaseNet.h"

class BagDataMgr : public BaseNetSingleton<BagDataMgr> {};
