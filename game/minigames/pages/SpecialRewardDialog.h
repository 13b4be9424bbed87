#pragma once
// The mini-games' special reward dialog: every reward of the activity's track, the pet, the dates,
// the top track's price and the way into the reward track of the game it was opened for.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/activities.pb.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/GameTool.h"
#include "ui/widgets/BasicMotionUIView.h"

class PetSpecialRewardViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    static constexpr std::int32_t kPetId = 220003;

    explicit PetSpecialRewardViewCxtData(std::int32_t type);

    std::int32_t curType = 0;
    std::string petImage;
    std::string txt_title, txt_teshu, txt_jiangli, txt_time;
    std::string btn_buyLabel;
    std::string txt_tips;
    std::string txt_timeValue;
    std::int64_t activityID = 0;
    std::vector<vell::ui::SelectedItemCxtData> selectedItemCxts;

    using BaseWindowContextData::initData;
    void initData(std::int32_t type);
    void OnUIEnable() override;
    void onChangeActivtyDataResp(const std::shared_ptr<moraline::UserActivityData>& currentValue);
    void initSelectedRewardData(const moraline::UserActivityData* userActivityData);
};

class PetSpecialRewardView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<PetSpecialRewardViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;
};
