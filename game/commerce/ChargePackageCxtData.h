#pragma once
// The first and second recharge packs: the pack's texts, rewards and featured hero or suit, its
// status over the stored pack list, and the claim with its analytics event.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/shop.pb.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/GameTool.h"

// What both packs share: the status of the pack's entry, the button texts, the rewards and the claim.
class ChargePackageCxtData : public vell::ui::BaseWindowContextData {
  public:
    using PackList = std::shared_ptr<std::vector<moraline::RechargeStatusDataMsg>>;
    // The status of a pack whose reward waits.
    static constexpr std::int32_t kWaiting = 1;
    // The status of a pack the list does not name.
    static constexpr std::int32_t kDone = 2;

    std::string packeageName, prize, desc1, desc2, desc3;
    std::string chargeLabel, getRewardLabel;
    std::int32_t curStatus = kDone;
    std::vector<vell::ui::RewardItemCxtData> rewardItemCxts;

    // The status of a pack type in a pack list: its first entry's, or kDone without one.
    static std::int32_t statusOf(const PackList& list, std::int32_t type);
    void onDataChanged(const PackList& last, const PackList& current, bool isFirst);
    void GetFirstRechargeRewardReq();
    void GetFirstRechargeRewardResp(const moraline::GetFirstRechargeRewardResp& info);
    // The pack's type (1 first, 2 second).
    std::int32_t packType() const { return type_; }
    const vell::core::MethodTable& eventMethods() const override;

  protected:
    explicit ChargePackageCxtData(std::int32_t type);
    // The texts and rewards both packs share, then the subscription to the pack list.
    void initPack(const std::string& rewards);

  private:
    std::int32_t type_;
};

class FirstChargePackageCxtData : public ChargePackageCxtData {
  public:
    FirstChargePackageCxtData();

    std::string heroName;
    std::int32_t heroId = 0;
    std::string talent;
    std::string desc4, tips;

    void initData() override;
};

class SecondChargePackageCxtData : public ChargePackageCxtData {
  public:
    // A suit adds at most this many of its pieces to the rewards.
    static constexpr std::size_t kSuitPieces = 4;

    SecondChargePackageCxtData();

    std::string suitName;
    std::vector<std::string> suitSkinList;
    std::int32_t suitId = 0;
    std::string qualityLabel;

    void initData() override;
};
