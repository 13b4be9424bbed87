#pragma once
// The rewarded-advert dialog: the watches left of the allowance, the reward of the next watch and one
// button that plays an advert and then claims its reward.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/shop.pb.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/GameTool.h"
#include "ui/widgets/BasicMotionUIView.h"

class PlayADCxtData : public vell::ui::BaseWindowContextData {
  public:
    enum ActivityStatus { NoFinish = 0, Finish = 1, Rewarded = 2 };
    enum ItemStatus { Enough = 0, NoEnough = 1 };
    using AdMsg = std::shared_ptr<const moraline::SyncAdMsg>;

    PlayADCxtData();

    std::string title, subTitle, descript;
    std::string numLabel;
    std::int32_t status = Enough;
    std::int32_t rewardStatus = NoFinish;
    std::string buttonLabel;
    std::vector<vell::ui::RewardItemCxtData> itemList;
    std::int32_t buttonStatus = 0;

    void initData() override;
    void onAdDataChange(const AdMsg& last, const AdMsg& current, bool isFirst);
    void updateStatusLabel();
    void playAd();
    void onSuccess();
    void onFaile();
    void dispose() override;

  private:
    // Held while the view-model lives undisposed: the SDK's answers check it before they touch it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class PlayADView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<PlayADCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void onBatchUpdate() override;
    void DestroyWindow() override;
};
