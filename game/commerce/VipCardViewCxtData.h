#pragma once
// The gift of one VIP level: its items, the highlighted hero, pet or suit, and the button's state
// (go to recharge, claim, claimed) over the stored VIP push; and the claim request.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/messages/shop.pb.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/GameTool.h"

// One highlighted reward: a hero (2), a pet (3) or a suit (9); item type 0 in an empty record.
struct HightestRewardCxtData {
    std::int32_t itemType = 0;
    std::string name;
    std::string image;
    std::vector<std::string> skins;
    std::string value;
    std::int32_t id = 0;
};

class VipCardViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    enum MonthCardStatus { CanBuy = 0, Reward = 1, Rewarded = 2 };

    explicit VipCardViewCxtData(std::int32_t level);

    std::int32_t vipLevel = 0;
    std::int32_t status = CanBuy;
    std::string buttonLabel;
    std::string title;
    std::string subTitle;
    std::string talent;
    std::string heroImageBg;
    std::vector<vell::ui::RewardItemCxtData> listReward;
    std::shared_ptr<std::vector<HightestRewardCxtData>> hightestRewardList;
    std::string label;

    using BaseWindowContextData::initData;
    void initData(std::int32_t level);
    void onVipMsgChanged(const std::shared_ptr<moraline::SyncVipDataMsg>& lastValue,
                         const std::shared_ptr<moraline::SyncVipDataMsg>& currentValue, bool isFirst);
    void GetVipRewardReq();
    void GetVipRewardResp(const moraline::GetVipRewardResp& info);

    // The highlight of an item: a hero or a pet (with the pet's picture, or with its animation when
    // `petSpine`), a suit when `withSuit`; none for other items and unknown ids.
    static std::optional<HightestRewardCxtData> highlightOf(std::int32_t itemId, bool petSpine,
                                                            bool withSuit);

    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;
};
