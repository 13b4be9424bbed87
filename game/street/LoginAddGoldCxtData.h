#pragma once
// The offline-earnings dialog's view-model: the gold earned while away, the time away, and the
// maximum offline time that counts (role title plus active privilege cards).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/TimeCounter.h"
#include "net/messages/shop.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class LoginAddGoldCxtData : public vell::ui::BaseWindowContextData {
  public:
    LoginAddGoldCxtData(const std::string& addGold, std::int32_t addTime, std::function<void()> callback);
    ~LoginAddGoldCxtData() override;

    std::string title;
    std::string moneyLabel;
    std::string timeLabel;
    std::string desLabel;
    std::int32_t curMaxTime = 0;
    std::int32_t privilegTime = 0;
    std::string buttonLabel;
    std::string GoldImg;
    vell::core::TimeCounter::Ptr pLeftTimer;

    using BaseWindowContextData::initData;
    void initData(const std::string& addGold, std::int32_t addTime);
    void onSyncProvilegeTime(const std::shared_ptr<moraline::SyncPrivilegeMsg>& lastValue,
                             const std::shared_ptr<moraline::SyncPrivilegeMsg>& currentValue, bool isFirst);
    // The extra offline minutes of the cards active at `now`.
    static std::int32_t extraMinutes(const moraline::SyncPrivilegeMsg* cards, std::int64_t now);
    void dispose() override;
};
