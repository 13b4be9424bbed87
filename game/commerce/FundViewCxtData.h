#pragma once
// The growth fund (milestones at role titles) and the fashion fund (milestones at fashion values):
// their texts, milestone lists over the stored fund push, the milestone claim and the purchase.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/shop.pb.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/GameTool.h"

// What both funds share: the buy state and texts, the claim request and its reply.
class FundViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    // The recharge item both funds buy and the price row of their button.
    static constexpr std::int32_t kFundItem = 50001;
    static constexpr std::int32_t kFundPrice = 501;
    enum Status { Locked = 0, Finish = 1, CanGet = 2, AlreadyGet = 3 };

    std::string title, desc1, desc2, tips2, btnBuyLabel;
    std::int32_t buyStatus = 0;
    std::string alreayBuyLabel;

    void GetFundRewardReq(std::int32_t currentId);
    void GetFundRewardResp(const moraline::GetFundRewardResp& info);
    // The purchase road for the fund item.
    void buyFund();
    const vell::core::MethodTable& eventMethods() const override;

  protected:
    // fundType: FundMsg.type and GetFundRewardReq.type; key: the store entry of the fund.
    FundViewCxtData(std::int32_t fundType, std::string key);
    // The texts both funds show, then the subscription to the fund's entry.
    void initFund(std::string_view titleKey);
    void onUpdate(const std::shared_ptr<moraline::FundMsg>& current);
    // Sets the state of one milestone; false when the fund has no milestone of that id.
    virtual bool applyStatus(std::int32_t id, std::int32_t status) = 0;

  private:
    std::int32_t fundType_;
    std::string key_;
};

class GrowthFundViewCxtData : public FundViewCxtData {
  public:
    struct GrowthFundData {
        std::int32_t id = 0;
        std::string icon;
        std::string value;
        std::string title;
        std::int32_t status = Locked;
        std::string getLabel;
    };

    GrowthFundViewCxtData();

    std::vector<GrowthFundData> growthFunds;

    void initData() override;
    static std::string ChangeLabel(std::int32_t status);

  protected:
    bool applyStatus(std::int32_t id, std::int32_t status) override;
};

class FashionFundViewCxtData : public FundViewCxtData {
  public:
    struct FashionhFundData {
        std::int32_t id = 0;
        std::string fashionLabel;
        std::string value;
        std::vector<vell::ui::RewardItemCxtData> rewardList;
        std::int32_t status = Locked;
        std::string getLabel;
        std::string AlreadyGet;
    };

    FashionFundViewCxtData();

    std::string desc3;
    std::vector<FashionhFundData> fashionFunds;

    void initData() override;
    // The progress text of a threshold for a fashion value.
    static std::string progressText(std::int64_t fashion, std::int64_t threshold);
    void dispose() override;

  protected:
    bool applyStatus(std::int32_t id, std::int32_t status) override;
};
