/*
 * Prepares everything the achievement dialog shows for one chain, where a chain is the set of
 * achievement rows sharing a task_type. init() looks up the held task, its config row and its
 * first reward item, then turns the chain's other rows into list entries. It runs on construction,
 * when the UI is enabled and after a successful claim, so it must be repeatable. The claim goes
 * out through GetTaskRewardReq and its answer arrives in GetTaskRewardResp, which rebuilds the
 * fields and redraws.
 */
#include "game/tasks/AchievementInfoViewCxtData.h"

#include <algorithm>

#include "content/ProtoDatabase.h"
#include "content/tables/ItemRows.h"
#include "content/tables/TaskRows.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "game/items/ItemsLaunchers.h"
#include "game/tasks/TaskDataMgr.h"
#include "game/tasks/TaskText.h"
#include "model/FormulaUtils.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UIMgr.h"

using vell::core::DebugTool;
using vell::core::Language;

namespace {

bool isDungeon(const vellGameData::TC_TASK_ACHIEVEMENT& row) {
    return row.task_type() == static_cast<std::int32_t>(vellGameData::TaskCondition::DUNGEON_PASS);
}

// The row's condition gets an "8" appended before parsing, so a condition of "120" is parsed as
// "1208".
std::string targetDungeon(const vellGameData::TC_TASK_ACHIEVEMENT& row) {
    return FormulaUtils::parseRankDungeonValue(vellGameData::Condition(row) + "8");
}

}  // namespace

// curType has to be set before init() runs, since the chain lookup depends on it.
AchievementInfoViewCxtData::AchievementInfoViewCxtData(std::int32_t achieveType) : curType(achieveType) {
    init();
}

const vell::core::MethodTable& AchievementInfoViewCxtData::eventMethods() const {
    using vell::core::method;
    // Built once, on the first call, and shared by all instances. The string is the name under
    // which the response handler is found, so it must match the message name.
    static const vell::core::MethodTable table(
        baseMethods(), {method("GetTaskRewardResp", &AchievementInfoViewCxtData::GetTaskRewardResp)});
    return table;
}

std::string AchievementInfoViewCxtData::getCurCheckpoint(const vellGameData::TC_TASK_ACHIEVEMENT& config,
                                                         std::string_view value) {
    SCRIPT_HOOK_FORM_STATIC(AchievementInfoViewCxtData, getCurCheckpoint, config, value);
    // Dungeon achievements show parsed dungeon values without brackets, others a plain count:
    // value "3" with condition "10" gives "(3/10)".
    if (isDungeon(config))
        return FormulaUtils::parseRankDungeonValue(tasks::valueOf(value)) + "/" + targetDungeon(config);
    return "(" + std::string(value) + "/" + vellGameData::Condition(config) + ")";
}

// Used for steps already passed, which have no live value: condition "10" gives "(10/10)".
std::string AchievementInfoViewCxtData::getCurCheckpoint(const vellGameData::TC_TASK_ACHIEVEMENT& config) {
    SCRIPT_HOOK_FORM_STATIC(AchievementInfoViewCxtData, getCurCheckpoint, config);
    if (isDungeon(config)) return targetDungeon(config) + "/" + targetDungeon(config);
    const std::string target = vellGameData::Condition(config);
    return "(" + target + "/" + target + ")";
}

void AchievementInfoViewCxtData::init() {
    SCRIPT_HOOK(AchievementInfoViewCxtData, init);
    btn_goto = "[color=12]" + Language::getText("task_btn_qw");
    txt_alreadyGet = Language::getText("task_txt_ylq");
    // Emptied before the first early return, so a rebuild that stops there leaves no steps of the
    // previous one.
    achievInfos.clear();
    const auto* mgr = TaskDataMgr::getInstance();
    const moraline::TaskDataMsg* task = mgr ? mgr->achievementOfChain(curType) : nullptr;
    const auto* row = task ? mgr->getTaskConfig(task->taskid()) : nullptr;
    // Both the task and its config row are needed. When either is missing, only the fixed texts
    // above are refreshed, so readers must test held before using the other fields.
    held = row != nullptr;
    if (!held) {
        DebugTool::LogError("AchievementInfoView: the task model holds no achievement of chain " +
                            std::to_string(curType));
        return;
    }
    curId = task->taskid();
    curStatus = task->status();
    const auto* type = tasks::typeRow(curType);
    gotoCommand = vell::ui::GotoCommand::parse(row->system());
    weakGuideId = type ? type->guide_id() : 0;
    task_completion_condition = row->task_completion_condition();
    txt_title = type ? vellGameData::realName(*type) : std::string();
    // A step with sequence 3 is titled "3." followed by its description.
    txt_curName = std::to_string(row->task_sequence()) + "." + Language::getText(row->key_task_des());
    txt_curValue = tasks::progressTag(curStatus) + getCurCheckpoint(*row, task->value());

    const auto ids = vellGameData::itemIdArray(*row);
    const auto nums = vellGameData::itemNumArray(*row);
    // Only the first reward is shown: ids 501, 502 with counts 10, 20 give item 501 and count 10.
    // Empty arrays give 0 for both.
    curItemId = ids.empty() ? 0 : ids.front();
    itemNum = nums.empty() ? 0 : nums.front();
    if (const auto* item = tasks::itemRow(curItemId)) {
        itemImg = vellGameData::itemIcon(*item);
        // The result doubles as the page index of the view's cItemType controller: 1 for clothing,
        // which carries a name and level, 0 for other items, which carry a quality.
        curItemType = item->item_type() == static_cast<std::int32_t>(vellGameData::ItemType::APPERAL) ? 1 : 0;
        if (curItemType == 1) {
            clothName = vellGameData::realName(*item);
            clothLv = vellGameData::apparelQuality(*item);
        } else {
            itemQuality = item->quality();
        }
    }

    const auto* rows =
        vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_TASK_ACHIEVEMENT>();
    std::vector<AchievementInfoItemData> later;
    std::vector<AchievementInfoItemData> earlier;
    if (!rows) return;
    for (const auto& step : *rows) {
        // The held step is left out, as the dialog shows it separately above through the txt_cur
        // fields.
        if (step.task_type() != curType || step.id() == curId) continue;
        AchievementInfoItemData item;
        item.achieveName = Language::getText(step.key_task_des());
        const auto stepIds = vellGameData::itemIdArray(step);
        const auto stepNums = vellGameData::itemNumArray(step);
        // Name and count fill two separate labels: an item called Gold with count 50 becomes
        // "Gold+" and "50", a step without reward "+" and "0".
        item.achieveReward = (stepIds.empty() ? std::string() : tasks::itemName(stepIds.front())) + "+";
        item.rewardValue = std::to_string(stepNums.empty() ? 0 : stepNums.front());
        item.notFinish = Language::getText("task_txt_wwc");
        item.idx = step.task_sequence();
        // Completion is inferred from the order alone: steps numbered below the held one count as
        // finished, all others as not finished. Only finished steps get a progress text.
        if (step.task_sequence() < row->task_sequence()) {
            item.status = AchieveStatus::Finish;
            item.achieveValue = "[color=24]" + getCurCheckpoint(step);
            earlier.push_back(std::move(item));
        } else {
            item.status = AchieveStatus::NotFinish;
            later.push_back(std::move(item));
        }
    }
    const auto bySequence = [](const auto& a, const auto& b) { return a.idx < b.idx; };
    std::sort(later.begin(), later.end(), bySequence);
    std::sort(earlier.begin(), earlier.end(), bySequence);
    // Upcoming steps come first, then the finished ones, each part by ascending sequence. With
    // step 3 held in a chain of 1 to 5, the list reads 4, 5, 1, 2.
    achievInfos = std::move(later);
    achievInfos.insert(achievInfos.end(), earlier.begin(), earlier.end());
}

void AchievementInfoViewCxtData::OnUIEnable() {
    SCRIPT_HOOK(AchievementInfoViewCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    // Reads the task model again, since the held step may have changed after the view-model was
    // built.
    init();
}

void AchievementInfoViewCxtData::GetTaskRewardReq(engine::ui::Vec2 pos) {
    SCRIPT_HOOK(AchievementInfoViewCxtData, GetTaskRewardReq, pos);
    curPos = pos;
    moraline::GetTaskRewardReq req;
    req.set_type(static_cast<std::int32_t>(GetRewardType::ACHIEVEMENT));
    // Claims the step found by the last init(); the local status stays unchanged until the
    // response arrives.
    req.set_taskid(curId);
    sendMsg(ProtoColID::S_GET_TASK_REWARD, &req, true);
}

void AchievementInfoViewCxtData::GetTaskRewardResp(const moraline::GetTaskRewardResp& info) {
    SCRIPT_HOOK(AchievementInfoViewCxtData, GetTaskRewardResp, info);
    // A nonzero result leaves the dialog as it is. On success init() must precede reDrawUI, or the
    // old step would be drawn again.
    if (info.ret() != 0) return;
    if (auto* ui = vell::ui::UIMgr::getInstance()) showRewardsItemView(*ui, info.reward());
    init();
    reDrawUI();
}

void AchievementInfoViewCxtData::dispose() {
    SCRIPT_HOOK(AchievementInfoViewCxtData, dispose);
    achievInfos.clear();
    BaseWindowContextData::dispose();
}
