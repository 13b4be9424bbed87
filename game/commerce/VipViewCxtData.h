#pragma once
// The recharge and VIP window's state: the recharge items with their first-purchase bonus, the next
// VIP level's gift with its highlight, the VIP levels with their privileges, the bottom bar's
// progress; and the card page's two card boxes over the stored cards.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/TimeCounter.h"
#include "net/messages/shop.pb.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/GameTool.h"

namespace vellGameData {
class TC_VIP;
}

class VipViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    enum MonthCardStatus { CanBuy = 0, Reward = 1, Rewarded = 2 };

    struct VIPCxtData {
        std::string name;
        std::vector<vell::ui::RewardItemCxtData> itemList;
        std::string heroName;
        std::string heroImage;
        std::string talentValue;
        std::int32_t itemType = 0;
    };
    struct MoneyItemData {
        std::string icon;
        std::string vipExp;
        std::string price;
        std::int32_t id = 0;
        bool isFirst = false;
        std::string addtionNum;
        std::string starDiamond;
    };
    struct VipItemData {
        std::int32_t vipLevel = 0;
        std::string title;
        std::string descript;
        std::int32_t status = 0;
    };
    class MonthCardViewCxtData;

    explicit VipViewCxtData(std::int32_t page);

    std::string title, tabName1, tabName2, checkOrderLabel, txt_extra;
    float progress = 0;
    std::string label1, label2;
    std::string vipLevelIcon;
    VIPCxtData vipData;
    std::vector<MoneyItemData> moneyList;
    std::vector<VipItemData> vipItemDataList;
    std::int32_t level = 0;
    std::int32_t uiSelected = 0;
    bool isMaxVip = false;
    std::shared_ptr<MonthCardViewCxtData> monthCardData;

    void setTabIdex(std::int32_t idx);
    void OnUIEnable() override;
    void onVipChange(int last, int current);
    void onFirstChargeChange(const std::shared_ptr<std::vector<std::int32_t>>& current);
    void dispose() override;

    // The privilege lines of a VIP level's row for a player at `reached`.
    static std::string privilegeLines(const vellGameData::TC_VIP& row, std::int32_t reached);

  private:
    void buildRecharge(std::int32_t vipLevel);
    void buildVipList(std::int32_t vipLevel);
};

class VipViewCxtData::MonthCardViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    enum class CardType { MonthCard = 1, PrivilegeMonthCard = 2 };
    struct PrivilegeData {
        std::string context;
    };
    struct MonthCardCxtData {
        CardType type = CardType::MonthCard;
        std::string name;
        std::string icon;
        std::vector<PrivilegeData> valueNameList;
        vell::core::TimeCounter::Ptr leftTimer;
        std::int32_t status = CanBuy;
        std::string buttonLabel, reward1, reward2, getVipExp, privilegeDescript, tip;
        std::int32_t mallId = 0;
        std::int32_t cardId = 0;
    };
    static constexpr std::int32_t kMonthCardItem = 20001;
    static constexpr std::int32_t kPrivilegeCardItem = 20002;
    static constexpr std::int32_t kPrivilegeCardItemAlone = 20004;

    MonthCardViewCxtData();
    ~MonthCardViewCxtData() override;

    std::string title, label3, label4, label6, tips;
    bool tipSwitch = true;
    MonthCardCxtData normalMonthCardData, privilegeMonthCardData, privilegeMonthCardData2;

    void initData() override;
    void onUpdate(const std::shared_ptr<moraline::SyncCardMsg>& current);
    // The record of a card box: recharge item `mallItem` for card type `type`, card state `card`.
    MonthCardCxtData cardRecord(std::int32_t mallItem, CardType type, const moraline::CardMsg* card);
    // The second box: 20002 while the month card runs, else 20004.
    const MonthCardCxtData& secondBox() const;
    void GetCardRewardReq(std::int32_t cardId);
    void GetCardRewardResp(const moraline::GetCardRewardResp& info);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;

  private:
    void stopTimers();
};
