#pragma once
// The main-task window's view-model: the held main task's name, description, progress, rewards and
// jump, and its claim.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Types.h"
#include "net/messages/activities.pb.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/GotoCommand.h"

struct TaskRewardItem {
    std::int32_t itemID = 0;
    std::string itemImg;
    // The count as the config writes it.
    std::string itemNum;
};

class MainTaskViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    MainTaskViewCxtData();

    std::string txt_title;
    std::string btn_get;
    std::string btn_goto;
    std::string txt_taskReward;
    std::string txt_taskName;
    std::string txt_taskDesc;
    std::string txt_taskNum;
    std::int32_t curTaskId = 0;
    std::int32_t curTaskType = 0;
    std::int32_t curValue = 0;
    std::int32_t curStatus = 1;
    std::vector<TaskRewardItem> taskItems;
    std::optional<vell::ui::GotoCommand> gotoCommand;
    std::int32_t weakGuideId = -1;
    std::string task_completion_condition;
    engine::ui::Vec2 curPos;

    void initData() override;
    void OnUIEnable() override;
    void onMainTaskChanged(const std::shared_ptr<moraline::TaskDataMsg>& last,
                           const std::shared_ptr<moraline::TaskDataMsg>& current, bool isFirst);
    // The claim of the held main task; the reward effect starts at pos.
    void GetTaskRewardReq(engine::ui::Vec2 pos);
    void GetTaskRewardResp(const moraline::GetTaskRewardResp& info);
    void dispose() override;

    const vell::core::MethodTable& eventMethods() const override;

  private:
    void subscribe();
};
