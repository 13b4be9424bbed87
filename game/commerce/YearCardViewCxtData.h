#pragma once
// The year card of the welfare window: its price or claim state over the stored cards, the countdown
// to its end, its reward lines and weekly items, and the hero of the VIP-3 gift as its showpiece.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/TimeCounter.h"
#include "game/commerce/VipViewCxtData.h"
#include "net/messages/shop.pb.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/GameTool.h"

class YearCardViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    using PrivilegeData = VipViewCxtData::MonthCardViewCxtData::PrivilegeData;
    static constexpr std::int32_t kYearCardItem = 20003;
    static constexpr std::int32_t kYearCard = 3;
    static constexpr std::int32_t kShowpieceVipLevel = 3;

    YearCardViewCxtData();
    ~YearCardViewCxtData() override;

    std::string bgImage;
    std::string heroName;
    std::string buttonName;
    std::string label1, label2, label3;
    std::vector<PrivilegeData> rewardDescriptList;
    std::vector<vell::ui::RewardItemCxtData> rewardList;
    std::string cardName;
    std::string descriptLabel;
    vell::core::TimeCounter::Ptr leftTimer;
    std::int32_t status = VipViewCxtData::CanBuy;
    std::int32_t mallId = kYearCardItem;
    std::int32_t cardId = kYearCard;
    std::int32_t heroId = 0;
    std::int32_t vipLevel = kShowpieceVipLevel;

    void initData() override;
    void setVipLevel();
    void onUpdate(const std::shared_ptr<moraline::SyncCardMsg>& current);
    void GetCardRewardReq(std::int32_t cardId);
    void GetCardRewardResp(const moraline::GetCardRewardResp& info);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;

  private:
    void stopTimer();
};
