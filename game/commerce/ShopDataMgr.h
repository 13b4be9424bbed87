#pragma once
// The shop.

#include "net/BaseNet.h"

class ShopDataMgr : public BaseNetSingleton<ShopDataMgr> {};
