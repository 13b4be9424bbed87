#pragma once
// The player's paid state as the server pushes it: VIP level and experience with the claimed VIP
// gifts, the cards, privileges, funds and recharge packs, kept in store entries; the red dots of the
// welfare and recharge screens; and the client half of every purchase (store check, pre-order,
// payment, delivery).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/tables/RechargeRows.h"
#include "core/Property.h"
#include "engine/runtime/Routine.h"
#include "net/BaseNet.h"
#include "net/messages/shop.pb.h"

class VipDataMgr : public BaseNetSingleton<VipDataMgr> {
  public:
    enum class CardType { MonthCard = 1, PrivilegeMonthCard = 2, YearCard = 3 };
    using PrivilegeType = vellGameData::PrivilegeType;
    template <class M>
    using MsgEntry = Property<std::shared_ptr<M>>;
    using IdsEntry = Property<std::shared_ptr<std::vector<std::int32_t>>>;
    using PacksEntry = Property<std::shared_ptr<std::vector<moraline::RechargeStatusDataMsg>>>;

    // The red dots are computed on this frame after the first pending push.
    static constexpr int kRedPointFrames = 51;

    std::shared_ptr<IdsEntry> firstRechargeList;
    std::shared_ptr<PacksEntry> rechargeTimeRewardList;
    std::shared_ptr<MsgEntry<moraline::SyncCardMsg>> cardInfo;
    std::shared_ptr<MsgEntry<moraline::SyncPrivilegeMsg>> privilegeCardInfo;
    // Null until the first VIP push.
    std::shared_ptr<MsgEntry<moraline::SyncVipDataMsg>> vipData;
    // Null when the last fund push held no such fund.
    std::shared_ptr<MsgEntry<moraline::FundMsg>> growthData;
    std::shared_ptr<MsgEntry<moraline::FundMsg>> fashionData;
    std::shared_ptr<Property<int>> vipLevel;
    std::shared_ptr<Property<int>> vipExp;
    bool needCheckRedPoint = false;
    std::int32_t RedTimeCount = 0;

    // Queries.
    const moraline::CardMsg* getCardInfo(int type) const;
    bool isFirstCharged() const;
    bool isSecondCharged() const;
    bool hasGrowthFundReward() const;
    bool hasFashionFundReward() const;
    bool hasMonthCard() const;
    bool hasToVipLevel(int level) const;
    bool hasVipLevelRedPoint(int level) const;
    bool hasPrivilege(int type) const;

    // The purchase road.
    void PreChargeReq(int mallId, std::int64_t activeID);
    void ConsumeOrder(int rechargeId, std::function<void()> callback, bool needAask);
    void PreChargeResp(const moraline::PreChargeResp& info);
    void SyncRechargeSuccessMsg(const moraline::SyncRechargeSuccessMsg& info);
    void GetFirstRechargeRewardReq();
    void GetFirstRechargeRewardResp(const moraline::GetFirstRechargeRewardResp& info);

    // Pushes.
    void SyncFirstRechargeMsg(const moraline::SyncFirstRechargeMsg& msg);
    void SyncPrivilegeMsg(const moraline::SyncPrivilegeMsg& msg);
    void SyncCardMsg(const moraline::SyncCardMsg& msg);
    void SyncVipDataMsg(const moraline::SyncVipDataMsg& push);
    void SyncFirstRechargeStatusMsg(const moraline::SyncFirstRechargeStatusMsg& msg);
    void SyncFundMsg(const moraline::SyncFundMsg& msg);

    // Whether a VIP push of newLevel tells a rise: only against a level this session's server pushed.
    bool reportsVipRise(int newLevel) const;
    // Sends the pre-order and watches its answer for a refusal.
    void sendPreCharge(int mallId, std::int64_t activeID);

    // The deferred red dots of the VIP levels, cards and welfare entry.
    void checkRedPoint();

    void initEvent() override;
    void clear() override;
    const vell::core::MethodTable& eventMethods() const override;

  protected:
    void onUpdate() override;

  private:
    // The answer of the pre-order, ahead of the reply routing's drop of a refusal.
    void onPreChargeAnswer(const std::string& eventName, const moraline::PreChargeResp& info);
    // The question whether to consume again, once no other box is up.
    engine::runtime::Routine askRetry(int rechargeId, std::function<void()> callback);
    void hideFixedDots();
    // Whether a VIP push arrived since the start or the last logout.
    bool vipPushed_ = false;
};
