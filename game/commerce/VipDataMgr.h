#pragma once
// VIP levels, cards and funds.

#include <memory>

#include "core/Property.h"
#include "net/BaseNet.h"

class VipDataMgr : public BaseNetSingleton<VipDataMgr> {
  public:
    void initEvent() override { vipLevel = Property<int>::getProperty("vipLevel"); }

    std::shared_ptr<Property<int>> vipLevel;
};
