#pragma once
// The seven-day login pop-up's view-model: one card per table day with its reward and state
// (claimable, claimed, locked) from the pushed seven-day state, the preview of a featured reward,
// and the claim of one day.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/tables/TC_LOGIN_REWARD.pb.h"
#include "net/messages/activities.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class SevenDayLoginViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    enum class RewardStatus : std::int32_t { CanGet = 0, AlreadyGet = 1, CanNotGet = 2 };
    enum class RewardSelect : std::int32_t { NotSel = 0, Sel = 1 };
    enum class RewardType : std::int32_t { Item = 1, Hero = 2, Pet = 3, Apparel = 4, Other = -1 };

    struct SevenDayItemData {
        std::string title;
        std::int32_t day = 0;
        std::string rewardName;
        RewardStatus status = RewardStatus::CanNotGet;
        RewardType type = RewardType::Item;
        std::string icon;
        std::string num;
        std::int32_t id = 0;
        std::string show_img;
        std::string des;
        RewardSelect select = RewardSelect::NotSel;
        std::int32_t showReward = 0;
    };

    // callback runs when the window closes (the queue's next step, or nothing).
    explicit SevenDayLoginViewCxtData(std::function<void()> callback);

    std::string txt_title;
    std::int32_t curDay = 0;
    std::int32_t getDays = 0;
    std::string curShowImg;
    std::int32_t curShowId = 0;
    std::string curLabel;
    std::string curInfo;
    std::vector<std::shared_ptr<SevenDayItemData>> sevenDayItems;

    void initData() override;
    // A window shown again follows the seven-day state again (a hide drops the subscriptions).
    void OnUIEnable() override;
    void onSyncSevenDayData(const std::shared_ptr<moraline::SyncSevenLoginMsg>& lastValue,
                            const std::shared_ptr<moraline::SyncSevenLoginMsg>& curValue, bool isFirst);
    void GetSevenLoginRewardReq(std::int32_t curDay);
    void GetSevenLoginRewardResp(const moraline::GetSevenLoginRewardResp& msg);
    // The featured reward's own window: a hero's preview, a pet's detail or a suit's detail.
    void ShowCurrentShowRewardWindow();
    // A card's click: a claimable day is claimed, any other shows its reward's detail.
    void onClickDay(const SevenDayItemData& item);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;

  private:
    void subscribe();
    // The preview from a table row; the hero's talent goes in as {1} always, or only for a hero.
    void showPreview(const vellGameData::TC_LOGIN_REWARD& row, bool talentAlways);
    std::vector<const vellGameData::TC_LOGIN_REWARD*> rows_;
};
