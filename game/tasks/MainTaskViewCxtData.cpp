/*
 * Keeps the main-task window's texts, rewards and jump in step with the held main task, and claims
 * its reward. The constructor fills the fixed labels and subscribes to TaskDataMgr's main-task
 * entry, whose changes rebuild the rest and ask for a redraw. A claim remembers its screen
 * position, which the reply needs for the reward effect. The reply itself does not change the task
 * fields; they change with the next value of the entry.
 */
#include "game/tasks/MainTaskViewCxtData.h"

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/RewardText.h"
#include "content/tables/TaskRows.h"
#include "core/AudioMgr.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/tasks/TaskDataMgr.h"
#include "game/tasks/TaskText.h"
#include "login/GameLoggerSys.h"
#include "model/FormulaUtils.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/UIMgr.h"

using vell::core::DebugTool;
using vell::core::Language;

MainTaskViewCxtData::MainTaskViewCxtData() {
    initData();
}

const vell::core::MethodTable& MainTaskViewCxtData::eventMethods() const {
    using vell::core::method;
    // Built once and shared by all instances. It adds the claim's reply to the base methods under
    // the name by which the reply is dispatched.
    static const vell::core::MethodTable table(
        baseMethods(), {method("GetTaskRewardResp", &MainTaskViewCxtData::GetTaskRewardResp)});
    return table;
}

void MainTaskViewCxtData::initData() {
    SCRIPT_HOOK(MainTaskViewCxtData, initData);
    txt_title = Language::getText("task_txt_zxrw");
    btn_get = Language::getText("task_btn_lq");
    btn_goto = "[color=12]" + Language::getText("task_btn_qw");
    txt_taskReward = Language::getText("task_txt_jl");
    subscribe();
}

void MainTaskViewCxtData::OnUIEnable() {
    SCRIPT_HOOK(MainTaskViewCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    subscribe();
}

void MainTaskViewCxtData::subscribe() {
    SCRIPT_HOOK(MainTaskViewCxtData, subscribe);
    using Task = std::shared_ptr<moraline::TaskDataMsg>;
    addPropertyChange<Task>(TaskDataMgr::kMainKey, [this](const Task& last, const Task& current, bool first) {
        onMainTaskChanged(last, current, first);
    });
}

void MainTaskViewCxtData::onMainTaskChanged(const std::shared_ptr<moraline::TaskDataMsg>& last,
                                            const std::shared_ptr<moraline::TaskDataMsg>& current,
                                            bool isFirst) {
    SCRIPT_HOOK(MainTaskViewCxtData, onMainTaskChanged, last, current, isFirst);
    // After a clear the entry holds null; the last task's fields are kept and no redraw is asked
    // for.
    if (!current) return;
    // Id, progress and status come from the message alone and are taken before the row lookup, so
    // a claim names the held task even when its row is missing.
    curTaskId = current->taskid();
    curValue = tasks::valueOf(current->value());
    curStatus = current->status();
    const auto* row =
        vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_TASK_MAIN_LINE>(curTaskId);
    if (!row) {
        DebugTool::LogError("MainTaskViewCxtData: main task " + std::to_string(curTaskId) + " has no row");
        reDrawUI();
        return;
    }
    const auto* type = tasks::typeRow(row->task_type());
    curTaskType = row->task_type();
    gotoCommand = vell::ui::GotoCommand::parse(row->system());
    // A task type without a row gives guide id 0 and an empty type name, while the rest of the
    // task is still shown.
    weakGuideId = type ? type->guide_id() : 0;
    task_completion_condition = row->task_completion_condition();
    txt_taskName = std::to_string(curTaskId) + "." + (type ? vellGameData::realName(*type) : std::string());
    txt_taskDesc = Language::getText("task_txt_rwms") + Language::getText(row->key_task_des());
    const std::string tag = tasks::progressTag(curStatus);
    // A dungeon task shows its progress as a parsed rank-dungeon value with no condition beside
    // it. Other tasks show both numbers: value 3 against condition 10 gives the status tag and
    // then (3/10).
    if (curTaskType == static_cast<std::int32_t>(vellGameData::TaskCondition::DUNGEON_PASS))
        txt_taskNum = tag + "/" + FormulaUtils::parseRankDungeonValue(curValue);
    else
        txt_taskNum = tag + "(" + std::to_string(curValue) + "/" + vellGameData::getCondition(*row) + ")";
    // This runs on every change of the task, so the old rewards must go first or they would pile
    // up in the list.
    taskItems.clear();
    for (const auto& reward : vell::content::rewardEntries(row->reward()))
        taskItems.push_back({reward.itemId,
                             vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ItemIcon,
                                                                  std::to_string(reward.itemId)),
                             reward.itemNums});
    reDrawUI();
}

void MainTaskViewCxtData::GetTaskRewardReq(engine::ui::Vec2 pos) {
    SCRIPT_HOOK(MainTaskViewCxtData, GetTaskRewardReq, pos);
    // Kept until the reply, which carries no position of its own. A second claim before the reply
    // overwrites it.
    curPos = pos;
    moraline::GetTaskRewardReq req;
    req.set_type(static_cast<std::int32_t>(GetRewardType::MAIN));
    req.set_taskid(curTaskId);
    sendMsg(ProtoColID::S_GET_TASK_REWARD, &req, true);
}

void MainTaskViewCxtData::GetTaskRewardResp(const moraline::GetTaskRewardResp& info) {
    SCRIPT_HOOK(MainTaskViewCxtData, GetTaskRewardResp, info);
    // A refused claim ends here, with no effect, sound, redraw or log entry.
    if (info.ret() != 0) return;
    if (info.has_reward() && info.reward().reward_size() > 0) {
        // Only the first reward of the reply is animated, even when several are granted.
        const auto& first = info.reward().reward(0);
        if (auto* effects = vell::ui::EffectMgr::getInstance())
            effects->playGetRewardEffect(first.itemid(), first.value(), curPos);
        vell::core::AudioMgr::playSound(vell::content::ResMgr::gameSpecAwardMinSoundURL);
    }
    reDrawUI();
    const auto* tasks = TaskDataMgr::getInstance();
    // The log takes the id from TaskDataMgr, which may already hold the next task. It is 0 when no
    // task is held, and curTaskId serves only when there is no manager.
    const std::int32_t held = tasks ? tasks->getMainTaskID() : curTaskId;
    GameLoggerSys::LogEvent(GameLoggerSys::EvnetType::event_112, "0",
                            nlohmann::json{{"mainTaskId", std::to_string(held)}});
}

void MainTaskViewCxtData::dispose() {
    SCRIPT_HOOK(MainTaskViewCxtData, dispose);
    taskItems.clear();
    BaseWindowContextData::dispose();
}
