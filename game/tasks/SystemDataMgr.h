#pragma once
// The features the server has declared open ("system_unlockids"), which only grows between logins.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Property.h"
#include "net/BaseNet.h"
#include "net/messages/login.pb.h"

class SystemDataMgr : public BaseNetSingleton<SystemDataMgr> {
  public:
    using Entry = Property<std::shared_ptr<std::vector<std::int32_t>>>;
    static constexpr std::string_view kKey = "system_unlockids";

    // Null until the first push.
    std::shared_ptr<Entry> unlockList;

    bool isOpenedByServer(std::int32_t id) const;
    void UnlockSystemData(const moraline::UnlockSystemData& info);

    void initEvent() override;
    void clear() override;
    const vell::core::MethodTable& eventMethods() const override;
};
