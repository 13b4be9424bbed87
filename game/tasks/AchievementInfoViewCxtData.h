#pragma once
// The achievement chain dialog's view-model: the held step of one chain with its progress, reward
// item and jump, the chain's other steps, and the step's claim.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/tables/TC_TASK_ACHIEVEMENT.pb.h"
#include "engine/ui/Types.h"
#include "net/messages/activities.pb.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/GotoCommand.h"

// The page of a step's controller.
enum class AchieveStatus : std::int32_t { NotFinish = 0, Finish = 1 };

struct AchievementInfoItemData {
    std::string achieveName;
    std::string achieveValue;
    std::string achieveReward;
    std::string rewardValue;
    std::string notFinish;
    AchieveStatus status = AchieveStatus::NotFinish;
    std::int32_t idx = 0;
};

class AchievementInfoViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    explicit AchievementInfoViewCxtData(std::int32_t achieveType);

    std::int32_t curType = 0;
    // Whether the task model holds the chain; the dialog closes when it does not.
    bool held = false;
    std::int32_t curId = 0;
    std::int32_t curStatus = 0;
    std::int32_t curItemId = 0;
    std::int32_t curItemType = 0;
    std::string itemImg;
    std::int32_t itemNum = 0;
    std::int32_t itemQuality = 0;
    std::string clothName;
    std::string clothLv = "0";
    std::optional<vell::ui::GotoCommand> gotoCommand;
    std::int32_t weakGuideId = 0;
    std::string task_completion_condition;
    std::string btn_goto;
    std::string txt_alreadyGet;
    std::string txt_title;
    std::string txt_curName;
    std::string txt_curValue;
    std::vector<AchievementInfoItemData> achievInfos;
    engine::ui::Vec2 curPos;

    // Rebuilds from the held achievements.
    void init();
    void OnUIEnable() override;
    void GetTaskRewardReq(engine::ui::Vec2 pos);
    void GetTaskRewardResp(const moraline::GetTaskRewardResp& info);
    void dispose() override;

    // A step's progress for a value, without a colour tag; with the target on both sides.
    static std::string getCurCheckpoint(const vellGameData::TC_TASK_ACHIEVEMENT& config,
                                        std::string_view value);
    static std::string getCurCheckpoint(const vellGameData::TC_TASK_ACHIEVEMENT& config);

    const vell::core::MethodTable& eventMethods() const override;
};
