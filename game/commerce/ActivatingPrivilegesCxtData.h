#pragma once
// The privilege cards: every privilege card of the item table with the count owned and, for a
// privilege in force, the time left; the activate request. And the tip of one privilege's grants.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/TimeCounter.h"
#include "net/messages/shop.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class ActivatingPrivilegesCxtData : public vell::ui::BaseWindowContextData {
  public:
    struct CardCxtData {
        std::string icon;
        std::string name;
        std::int32_t privilege_id = 0;
        std::int32_t itemId = 0;
        std::int64_t num = 0;
        std::int32_t status = 0;
        std::string title;
        vell::core::TimeCounter::Ptr cdTime;
    };

    ActivatingPrivilegesCxtData();
    ~ActivatingPrivilegesCxtData() override;

    std::string title, hasLabel, desc;
    std::vector<CardCxtData> cardList;

    void initData() override;
    void OnUIEnable() override;
    void onSyncProvilegeTime(const std::shared_ptr<moraline::SyncPrivilegeMsg>& current);
    void UseItemReq(std::int32_t id);
    void clearTimer();
    void dispose() override;
};

class PrivilegeDesViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    struct PrivilegeMsg {
        std::string desc;
    };

    explicit PrivilegeDesViewCxtData(std::int32_t privilegeId);

    std::string txt_name;
    std::vector<PrivilegeMsg> privilegeMsgs;

    using BaseWindowContextData::initData;
    void initData(std::int32_t privilegeId);
};
