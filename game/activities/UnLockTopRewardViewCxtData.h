#pragma once
// The premium track's unlock pop-up view-model: the price of the item sold for the activity, the
// premium rewards of the levels reached (granted at once) and of those ahead, each item once per
// list with its counts added up, and the track's state.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/activities.pb.h"
#include "net/messages/shop.pb.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/GameTool.h"

class UnLockTopRewardViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    explicit UnLockTopRewardViewCxtData(std::int64_t id);

    std::string title1, title2, title3;
    std::string buttonLabel;
    std::vector<vell::ui::RewardItemCxtData> rewardList1, rewardList2;
    std::int64_t activityID = 0;
    std::int32_t moneyStoreID = 0;
    std::int32_t status = 0;

    using BaseWindowContextData::initData;
    void initData(std::int64_t id);
    // A window shown again follows the record again (a hide drops the subscriptions).
    void OnUIEnable() override;
    void onActivityChanged(const std::shared_ptr<moraline::UserActivityData>& lastValue,
                           const std::shared_ptr<moraline::UserActivityData>& currentValue, bool isFirst);
    // The track's level reached at this progress: the id before the first type-1 goal (by id) whose
    // target is above it, or the last goal's id when every target is reached.
    static std::int32_t reachedLevel(const moraline::ActivityInfo& info, double progress);
    // Adds a goal's reward text to a list, an item already there taking the sum of both counts.
    static void addRewards(std::vector<vell::ui::RewardItemCxtData>& list, const std::string& reward);
    // Buys the track through the purchase road.
    void buy();
    void PreChargeReq();
    void PreChargeResp(const moraline::PreChargeResp& msg);
    const vell::core::MethodTable& eventMethods() const override;

  private:
    void subscribe();
};
