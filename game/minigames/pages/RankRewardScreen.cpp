/*
 * Shows the reward tiers of an activity's single and total rankings, the player's rank and score,
 * and whether the reward can be claimed. Building the context looks up the activity, loads the
 * first tab and subscribes to changes of the player's activity data. Replies and such changes both
 * pass through initMainData, which works out the status of both tabs again before a redraw is
 * asked for. The view sends tab changes back to updata and draws nested lists of tiers, lines and
 * items. Three members share the code and branch on two flags, brick and copy.
 */
#include "game/minigames/pages/RankRewardScreen.h"

#include "content/tables/ListText.h"
#include "core/Language.h"
#include "core/TimeCounter.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "game/items/ItemLoader.h"
#include "game/items/ItemsLaunchers.h"
#include "game/minigames/MinigamesLaunchers.h"
#include "model/ActivityDataMgr.h"
#include "model/Data.h"
#include "model/RedPointSys.h"
#include "model/RedPointUI.h"
#include "net/messages/ProtoColID.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/activitygame/activitygameBindings.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/GameTool.h"

using Bnd::activitygame::UIPetParadiseRankView;
using vell::core::Language;
using vell::ui::GameTool;
using vell::ui::UIMgr;
using vell::ui::ViewType;

// The fourth value is the brick flag, the fifth the copy flag. Brick gives the page its own red
// points, a rule text for each tab and a subscription made in OnUIEnable. Copy leaves out the red
// points, starts the numbers at "0" and uses one reward limit for both tabs.
const RankRewardMember kBrickRankReward{ViewType::PetParadiseRank,
                                        ActivitySubType::PetParadise,
                                        "brick_txt_hdzt",
                                        true,
                                        false,
                                        &vell::ui::showPetParadiseRankListView};
const RankRewardMember kMergeRankReward{ViewType::MergeRank,
                                        ActivitySubType::MergeGame,
                                        "piece_txt_hdzt",
                                        false,
                                        false,
                                        &vell::ui::showMergeRankListView};
const RankRewardMember kProjectRankReward{
    ViewType::ProjectRank,           ActivitySubType::MergeGame, "piece_txt_hdzt", false, true,
    &vell::ui::showMergeRankListView};

namespace {

// Returns 0 when there is no user data yet.
std::int64_t ownUserId() {
    const Data* data = Data::getInstance();
    return data ? data->userData().userId : 0;
}

// Looked up afresh on each use instead of being kept, so callers see the current record and must
// check for null.
std::shared_ptr<moraline::ActivityInfo> activityById(std::int64_t id) {
    auto* activities = ActivityDataMgr::getInstance();
    return activities ? activities->getActivityInfo(id) : nullptr;
}

}  // namespace

const vell::core::MethodTable& RankRewardCxtData::eventMethods() const {
    using vell::core::method;
    static const vell::core::MethodTable table(
        baseMethods(), {method("RespActivityRankData", &RankRewardCxtData::RespActivityRankData),
                        method("GetActivityRewardResp", &RankRewardCxtData::GetActivityRewardResp)});
    return table;
}

RankRewardCxtData::RankRewardCxtData(const RankRewardMember& member) : member_(member) {
    initData();
}

// The order matters: the activity id has to be set before updata, which looks up the tiers and
// sends a request with it, and before subscribe, which builds the channel name from it.
void RankRewardCxtData::initData() {
    SCRIPT_HOOK(RankRewardCxtData, initData);
    txt_title = Language::getText("brick_btn_pmjl");
    txt_single = Language::getText("brick_txt_djjl");
    txt_add = Language::getText("brick_txt_ljjl");
    txt_rank = Language::getText("brick_txt_wdpm");
    txt_score = Language::getText("brick_txt_wdjf");
    txt_theme = Language::getText(member_.themeKey);
    txt_alreadyGet = Language::getText("brick_txt_ylj");
    // The colour tag is left open on purpose of the whole caption: nothing follows it in the
    // string.
    txt_lqjl = "[color=23]" + Language::getText("brick_btn_lqjl");
    txt_cbbd = "[color=12]" + Language::getText("brick_btn_cbbd");
    // Shown until the first reply: the copy member starts with zeros, the others with texts from
    // the language table.
    if (member_.copy) {
        txt_rankNum = txt_scoreNum = "0";
    } else {
        txt_rankNum = Language::getText("activity_txt_zwpm");
        txt_scoreNum = Language::getText("activity_txt_zwjf");
    }
    // The brick member's rule text depends on the tab, so updata sets it instead.
    if (!member_.brick) txt_role = Language::getText("brick_txt_hdgzjlsm");
    auto* activities = ActivityDataMgr::getInstance();
    const auto info = activities ? activities->getActivityInfoByType(member_.activityType) : nullptr;
    if (!info)
        vell::core::DebugTool::LogError("rank rewards: no open activity of type " +
                                        std::to_string(member_.activityType));
    activityID = info ? info->id() : 0;
    // Clears both tabs, so that a repeated call does not show the status of an earlier activity.
    singleStatus = {};
    rankStatus = {};
    if (member_.copy && info)
        reward_amount =
            minipages::lastRewardedRank(*info, minipages::ConditionType::Total_Rank).value_or(reward_amount);
    // The copy member gets neither key, and the empty strings tell the view to leave its dots
    // alone.
    if (member_.brick) {
        rankPoint = RedPointSys::getKey(RedPointType::PetParadiseRank);
        singlePoint = RedPointSys::getKey(RedPointType::PetParadiseSingle);
    } else if (!member_.copy) {
        rankPoint = RedPointSys::getKey(RedPointType::MergeRank);
        singlePoint = RedPointSys::getKey(RedPointType::MergeSingle);
    }
    updata(uiSelected);
    // The brick member subscribes through OnUIEnable; calling subscribe here as well would
    // register its handler twice.
    if (member_.brick)
        OnUIEnable();
    else
        subscribe();
}

void RankRewardCxtData::OnUIEnable() {
    SCRIPT_HOOK(RankRewardCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    // The other members have already subscribed in initData, so only the brick member does it
    // here.
    if (member_.brick) subscribe();
}

void RankRewardCxtData::subscribe() {
    SCRIPT_HOOK(RankRewardCxtData, subscribe);
    addPropertyChange<std::shared_ptr<moraline::UserActivityData>>(
        "ActivityMSG" + std::to_string(activityID),
        [this](const auto&, const auto& current, bool) { onActivityChange(current); });
}

// Switches to a tab, refreshes its limit and tiers, and requests the player's rank. -1 reloads the
// current tab.
void RankRewardCxtData::updata(std::int32_t index) {
    SCRIPT_HOOK(RankRewardCxtData, updata, index);
    if (index == -1) index = uiSelected;
    const auto info = activityById(activityID);
    const std::int32_t type =
        index == 1 ? minipages::ConditionType::Total_Rank : minipages::ConditionType::Single_Rank;
    if (info && !member_.copy && (index == 0 || index == 1))
        reward_amount = minipages::lastRewardedRank(*info, type).value_or(reward_amount);
    uiSelected = index;
    // Another index is remembered but loads nothing.
    if (index != 0 && index != 1) return;
    // Only the opened tab is filled; the other one waits until it is opened or the activity data
    // changes.
    if (info) (index == 1 ? totalTiers : singleTiers) = minipages::rankTiers(*info, type);
    if (member_.brick)
        txt_role = Language::getText(index == 1 ? "brick_txt_hdgzjlsm" : "brick_txt_hdgzjlsm2");
    ReqActivityRankData(type);
    reDrawUI();
}

void RankRewardCxtData::onActivityChange(const std::shared_ptr<moraline::UserActivityData>& current) {
    SCRIPT_HOOK(RankRewardCxtData, onActivityChange, current);
    // A null value carries no new state, so what is on screen is kept.
    if (!current) return;
    // Status first, then the tiers of both tabs, then one redraw that shows them together.
    initMainData(current.get());
    if (const auto info = activityById(activityID)) {
        singleTiers = minipages::rankTiers(*info, minipages::ConditionType::Single_Rank);
        totalTiers = minipages::rankTiers(*info, minipages::ConditionType::Total_Rank);
    }
    reDrawUI();
}

// Rebuilds the time and date lines and the claim status of both tabs. userActivity may be null, as
// the reply handler passes on whatever the lookup returns. Without the activity nothing changes;
// without a daily window the two lines are updated but the status is not.
void RankRewardCxtData::initMainData(const moraline::UserActivityData* userActivity) {
    SCRIPT_HOOK(RankRewardCxtData, initMainData, userActivity);
    const auto info = activityById(activityID);
    if (!info) return;
    txt_time =
        Language::getText("brick_txt_hdsd") + ":[color=24]" + (info->param_size() > 3 ? info->param(3) : "");
    txt_date = Language::getText("brick_txt_hdrq") + ":[color=24]" + minipages::dateRange(*info, "~");
    const auto window = minipages::dailyWindow(*info);
    if (!window) return;
    const std::int64_t now = vell::core::TimeCounter::now();
    // The window's opening is an offset from the start of the day, so adding it to today's zero
    // gives a moment that can be compared with now.
    const std::int64_t opening = vell::core::TimeCounter::currentDayZero() + window->open;
    const minipages::RankTexts texts{
        Language::getText("brick_txt_hdzwks"), Language::getText("brick_txt_hdzwjs"),
        Language::getText("brick_txt_wddljtj"), Language::getText("brick_txt_wddcjtj")};
    // Uses the stored rankNum and reward_amount, so both must be up to date before this point. The
    // two status members come last in the call, and the check below relies on the first of them.
    minipages::rankStatus(now, opening, *info, userActivity, rankNum, reward_amount, texts, member_.copy,
                          singleStatus, rankStatus);
    // Before the opening, the copy member's numbers are replaced by the texts for no rank and no
    // score, even if a reply has just set them.
    if (member_.copy && singleStatus.status == ActivityStatus::NotBegin) {
        txt_rankNum = Language::getText("activity_txt_zwpm");
        txt_scoreNum = Language::getText("activity_txt_zwjf");
    }
}

void RankRewardCxtData::ReqActivityRankData(std::int32_t type) {
    SCRIPT_HOOK(RankRewardCxtData, ReqActivityRankData, type);
    moraline::ReqActivityRankData req;
    req.set_activityid(activityID);
    req.set_type(type);
    sendMsg(ProtoColID::S_GET_ACTIVITY_RANK, playerID(), &req, true);
}

// Takes the player's score and rank from the reply, formats them, then works out the status again.
// The rows of other players are not kept here.
void RankRewardCxtData::RespActivityRankData(const moraline::RespActivityRankData& reply) {
    SCRIPT_HOOK(RankRewardCxtData, RespActivityRankData, reply);
    const auto score = minipages::ownScore(reply, ownUserId());
    // A rank that is none is refused and the last one kept.
    rankNum = minipages::ownRank(reply).value_or(rankNum);
    if (member_.copy) {
        txt_scoreNum = score;
        // 9999 is shown in full, 10000 as "9999+"; a rank of 0 is shown as "0".
        txt_rankNum = rankNum < 10000 ? std::to_string(rankNum) : "9999+";
    } else {
        // A score of "0" is shown as the text for no score; only the copy member shows the zero
        // itself.
        txt_scoreNum = score == "0" ? Language::getText("activity_txt_zwjf") : score;
        txt_rankNum = minipages::rankText(rankNum, Language::getText("activity_txt_zwpm"));
    }
    auto* activities = ActivityDataMgr::getInstance();
    const auto user = activities ? activities->getActivityUserInfo(activityID) : nullptr;
    // Comes after rankNum is set, because the claim status depends on it, and after the texts,
    // because it may replace them for the copy member.
    initMainData(user.get());
    reDrawUI();
}

void RankRewardCxtData::GetActivityRankRewardReq(std::int32_t type) {
    SCRIPT_HOOK(RankRewardCxtData, GetActivityRankRewardReq, type);
    moraline::GetActivityRewardReq req;
    req.set_activityid(activityID);
    // The ranking type travels as a text parameter, and tells the server which of the two rewards
    // is being claimed.
    req.add_param(std::to_string(type));
    sendMsg(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD, playerID(), &req, true);
}

void RankRewardCxtData::GetActivityRewardResp(const moraline::GetActivityRewardResp& reply) {
    SCRIPT_HOOK(RankRewardCxtData, GetActivityRewardResp, reply);
    // A result other than 0 shows no reward window and leaves the page as it is.
    if (reply.ret() != 0) return;
    // Shows what the server says it granted, not what the tier list on screen promises.
    if (auto* windows = UIMgr::getInstance()) showRewardsItemView_Max(*windows, reply.reward());
    reDrawUI();
}

void RankRewardCxtData::dispose() {
    SCRIPT_HOOK(RankRewardCxtData, dispose);
    BaseWindowContextData::dispose();
    singleTiers.clear();
    totalTiers.clear();
}

void RankRewardView::SetWindowId() {
    SCRIPT_HOOK(RankRewardView, SetWindowId);
    setID(member_.id);
}

void RankRewardView::InitWindowData() {
    SCRIPT_HOOK(RankRewardView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/activitygame";
    packageName = "activitygame";
    componentName = "PetParadiseRankView";
}

void RankRewardView::InitWindow() {
    SCRIPT_HOOK(RankRewardView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = getUI<UIPetParadiseRankView>();
    if (!ui) return;
    engine::runtime::Weak<RankRewardView> self(this);
    if (ui->btn_close)
        bindButton(*ui->btn_close, [self] {
            // The window is hidden rather than closed, unlike the dialogs that call close.
            if (self) self->hide();
        });
    if (!member_.copy)
        for (auto* tab : {ui->btn_singleReward, ui->btn_addReward})
            if (tab) bindButton(*tab, [] {});
    auto* status = ui->statusMc;
    // Without the status block there is nothing more to wire; the close button and the tabs are
    // already done.
    if (!status) return;
    if (status->btn_List) {
        bindButton(*status->btn_List, [self] {
            if (!self || !self->contextData) return;
            if (auto* windows = UIMgr::getInstance())
                self->member_.list(*windows, self->contextData->selectedType());
        });
        if (!member_.copy && contextData)
            GameTool::setOptionalLabel(status->btn_List->titleField(), contextData->txt_cbbd);
    }
    if (status->btn_get) {
        bindButton(*status->btn_get, [self] {
            // The type is read at the moment of the tap, so the claim is for the tab that is open
            // then.
            if (self && self->contextData)
                self->contextData->GetActivityRankRewardReq(self->contextData->selectedType());
        });
        if (!member_.copy && contextData)
            GameTool::setOptionalLabel(status->btn_get->titleField(), contextData->txt_lqjl);
    }
}

// Null data keeps the current context; one of another type leaves none, and the window is not
// shown. A replaced context is disposed here.
void RankRewardView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(RankRewardView, ShowWindow, data);
    if (data) {
        auto model = std::dynamic_pointer_cast<RankRewardCxtData>(data);
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    if (!contextData) return;
    auto* ui = getUI<UIPetParadiseRankView>();
    if (ui && ui->cPage) {
        // Clearing before setting leaves one handler however often the window is shown, so a tab
        // change sends one request.
        ui->cPage->onChanged().clear();
        engine::runtime::Weak<RankRewardView> self(this);
        ui->cPage->onChanged().set([self](engine::ui::EventContext&) {
            if (self) self->onTypeChanged();
        });
    }
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void RankRewardView::onTypeChanged() {
    SCRIPT_HOOK(RankRewardView, onTypeChanged);
    auto* ui = getUI<UIPetParadiseRankView>();
    if (ui && ui->cPage && contextData) contextData->updata(ui->cPage->selectedIndex());
}

namespace {

// Draws one tier: its name and a list of lines, each of which holds its own list of items. Each
// level checks its row and its inner list, and the callbacks hold the window weakly, since a list
// may ask for rows later.
void renderTier(vell::ui::UIWindowBase& window, Bnd::activitygame::UIPetParadiseRankRewardItem* row,
                const minipages::RankTier& tier) {
    if (!row) return;
    GameTool::setOptionalLabel(row->txt_rankNum, tier.name);
    if (!row->list_rewards) return;
    engine::runtime::Weak<vell::ui::UIWindowBase> self(&window);
    using Line = minipages::RankingLineRewardCxtData;
    GameTool::setList<Line, Bnd::common::UIRushRewardItem>(
        *row->list_rewards, std::make_shared<const std::vector<Line>>(tier.rewardList),
        [self](int32_t, Bnd::common::UIRushRewardItem* lineRow, const Line& line) {
            if (!self || !lineRow || !lineRow->list_rewards) return;
            GameTool::setList<vell::ui::RewardItemCxtData, Bnd::common::UINeedItemMc>(
                *lineRow->list_rewards,
                std::make_shared<const std::vector<vell::ui::RewardItemCxtData>>(line.rewardList),
                [self](int32_t, Bnd::common::UINeedItemMc* cell, const vell::ui::RewardItemCxtData& reward) {
                    if (!self || !cell) return;
                    if (auto* frame = cell->mc_item) {
                        if (frame->loader_img) self->loadImge(*frame->loader_img, reward.icon);
                        // A quality of -1 means none is set and selects page 0; other values are
                        // used as the page index directly.
                        if (frame->quality)
                            frame->quality->setSelectedIndex(reward.quality == -1 ? 0 : reward.quality);
                        if (auto* loader = Bnd::as<ItemLoader>(frame))
                            loader->setToolTipData(vell::content::parseInt32(reward.itemId).value_or(0),
                                                   ToolTipDir::UP);
                    }
                    GameTool::setOptionalValue(cell->txt_label, reward.numLabel);
                });
        });
    // The list must take its full height first, because the row's height below is computed from
    // it. With the list at y 40 and 200 high, the row becomes 240 high.
    row->list_rewards->resizeToFit(static_cast<int>(tier.rewardList.size()));
    // The tier ends with its last line: the rows below move up to it.
    row->setSize(row->width(), row->list_rewards->y() + row->list_rewards->height());
}

}  // namespace

void RankRewardView::onDisplayUI() {
    SCRIPT_HOOK(RankRewardView, onDisplayUI);
    auto* ui = getUI<UIPetParadiseRankView>();
    if (!ui || !contextData) return;
    auto& m = *contextData;
    if (ui->cStatus) ui->cStatus->setSelectedIndex(static_cast<int>(m.curStatus));
    // Everything other than tab 1 is drawn as the single ranking.
    const bool total = m.uiSelected == 1;
    const auto& tab = total ? m.rankStatus : m.singleStatus;
    auto* list = total ? ui->list_addReward : ui->list_singleReward;
    // Only the list of the open tab is filled, which matches updata loading only that tab's tiers.
    if (list) {
        engine::runtime::Weak<RankRewardView> self(this);
        GameTool::setList<minipages::RankTier, Bnd::activitygame::UIPetParadiseRankRewardItem>(
            *list,
            std::make_shared<const std::vector<minipages::RankTier>>(total ? m.totalTiers : m.singleTiers),
            [self](int32_t, Bnd::activitygame::UIPetParadiseRankRewardItem* row,
                   const minipages::RankTier& tier) {
                if (self) renderTier(*self, row, tier);
            });
    }
    if (auto* status = ui->statusMc) {
        // This controller follows the open tab's own status, while the one above follows the state
        // of the whole page.
        if (status->cStatus) status->cStatus->setSelectedIndex(static_cast<int>(tab.status));
        GameTool::setOptionalLabel(status->txt_tips, tab.tips);
        GameTool::setOptionalLabel(status->txt_alreadyGet, m.txt_alreadyGet);
        // An empty key means the member has no red points, and the dots keep the name they had.
        if (!m.rankPoint.empty())
            if (auto* dot = RedPointUI::of(status->redPointMc2)) dot->setName(m.rankPoint);
    }
    if (!m.singlePoint.empty())
        if (auto* dot = RedPointUI::of(ui->SingleRed)) dot->setName(m.singlePoint);
    if (!m.rankPoint.empty())
        if (auto* dot = RedPointUI::of(ui->addRed)) dot->setName(m.rankPoint);
    GameTool::setOptionalLabel(ui->txt_title, m.txt_title);
    // Each tab caption exists twice in the layout, and both copies get the same text.
    for (auto* label : {ui->txt_single1, ui->txt_single2}) GameTool::setOptionalLabel(label, m.txt_single);
    for (auto* label : {ui->txt_add1, ui->txt_add2}) GameTool::setOptionalLabel(label, m.txt_add);
    GameTool::setOptionalLabel(ui->txt_rank, m.txt_rank);
    GameTool::setOptionalLabel(ui->txt_score, m.txt_score);
    GameTool::setOptionalLabel(ui->rxr_rankNum, m.txt_rankNum);
    GameTool::setOptionalLabel(ui->txt_scoreNum, m.txt_scoreNum);
    GameTool::setOptionalLabel(ui->txt_theme, m.txt_theme);
    GameTool::setOptionalLabel(ui->txt_date, m.txt_date);
    GameTool::setOptionalLabel(ui->txt_time, m.txt_time);
    GameTool::setOptionalLabel(ui->txt_role, m.txt_role);
    BasicMotionUIView::onDisplayUI();
}

void RankRewardView::DestroyWindow() {
    SCRIPT_HOOK(RankRewardView, DestroyWindow);
    BasicMotionUIView::DestroyWindow();
    // Disposing clears the tiers; dropping the reference then makes a later ShowWindow without
    // data do nothing.
    if (contextData) contextData->dispose();
    contextData.reset();
}
