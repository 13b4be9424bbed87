/*
 * Runs the detail window of a ranking activity: its rank rewards, the board and the score track,
 * as pages 0, 1 and 2. The view-model loads the page picked in the view through updata, asks the
 * server for the board, and turns replies and changes of the stored activity data into fields and
 * row lists. The view reads those in onDisplayUI and sends clicks back as requests. Own rank,
 * rewarded rank limit and the activity's times together decide whether the rank reward can be
 * claimed, so initData for the user runs again whenever the user data or the rank changes.
 */
#include "game/activities/ranking/RankingActivityDetailView.h"

#include <algorithm>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/ActivityRows.h"
#include "content/tables/ListText.h"
#include "content/tables/RoleRows.h"
#include "content/tables/UnionRows.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "core/StringFormat.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Image.h"
#include "engine/ui/List.h"
#include "engine/ui/Loader.h"
#include "engine/ui/ScrollPane.h"
#include "engine/ui/Widgets.h"
#include "game/activities/ActivitiesLaunchers.h"
#include "game/activities/lists/ActivityListRules.h"
#include "game/activities/lists/ActivityListWidgets.h"
#include "game/items/ItemLoader.h"
#include "game/items/ItemsLaunchers.h"
#include "model/ActivityDataMgr.h"
#include "model/ActivityPageRules.h"
#include "model/CommerceText.h"
#include "model/HeadIconLoader.h"
#include "model/MainRolerDataMgr.h"
#include "model/RankDataMgr.h"
#include "net/BaseNet.h"
#include "net/ServerNumbers.h"
#include "net/messages/ProtoColID.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/activity/activityBindings.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UBBParser.h"
#include "ui/framework/UIMgr.h"

using Bnd::activity::UIRankingActivityDetailView;
using vell::core::Language;
using vell::ui::GameTool;
using vell::ui::UIMgr;
using vell::ui::ViewType;
using Model = RankingActivityDetailViewCxtData;
using UserPtr = std::shared_ptr<moraline::UserActivityData>;
using InfoPtr = std::shared_ptr<moraline::ActivityInfo>;

namespace {

// The board's tiers and the player's score condition.
constexpr std::int32_t kTierType = minipages::ConditionType::Total_Rank;
constexpr std::int32_t kScoreType = minipages::ConditionType::Normal;

}  // namespace

// Replies reach their handlers by the names registered here, so a new handler needs an entry as
// well. The table is a function static: it is built on the first call and then shared by all
// instances.
const vell::core::MethodTable& Model::eventMethods() const {
    using vell::core::method;
    static const vell::core::MethodTable table(
        baseMethods(), {method("RespActivityRankData", &Model::RespActivityRankData),
                        method("GetActivityRewardResp", &Model::GetActivityRewardResp)});
    return table;
}

Model::RankingActivityDetailViewCxtData(std::int64_t activityId) {
    initData(activityId);
}

std::string Model::tierName(const moraline::ActivityConditionInfo& tier) {
    SCRIPT_HOOK_STATIC(RankingActivityDetailViewCxtData, tierName, tier);
    return minipages::tierRanks(tier, "ranking tier " + std::to_string(tier.id()));
}

std::string Model::rankText(std::int32_t rank, const std::string& none) {
    SCRIPT_HOOK_STATIC(RankingActivityDetailViewCxtData, rankText, rank, none);
    return minipages::rankText(rank, none);
}

// The record is looked up on each call and not cached, so a replaced one is picked up. It is null
// when there is no manager or no such activity, and callers have to check.
InfoPtr Model::activity() const {
    auto* activities = ActivityDataMgr::getInstance();
    return activities ? activities->getActivityInfo(activityID) : nullptr;
}

// Sets up the model for one activity: fixed texts first, then the type's flags and the reward
// limit, then the selected page, and the change listeners last. The overload taking a user record
// works out the phase and the claim state instead.
void Model::initData(std::int64_t activityId) {
    SCRIPT_HOOK_FORM(Model, initData, activityId);
    // This is the limit used when the activity's tiers give no last rewarded rank.
    reward_amount = 200;
    activityID = activityId;
    label2 = Language::getText("activity_txt_wdpm");
    label3 = Language::getText("activity_txt_wdjf");
    label5 = Language::getText("activity_txt_wljts");
    label6 = Language::getText("activity_txt_gjrwj");
    label7 = Language::getText("activity_txt_ljdjs");
    label8 = Language::getText("activity_txt_jf");
    label9 = Language::getText("activity_txt_rwjl");
    label10 = Language::getText("activity_txt_gjrwjl");
    buttonLabel1 = Language::getText("activity_txt_pmjl");
    buttonLabel2 = Language::getText("activity_txt_cbbd");
    buttonLabel3 = Language::getText("activity_txt_rwjl");
    buttonLabel4 = Language::getText("activity_btn_lq");
    buttonLabel5 = Language::getText("activity_btn_js");
    getLabel = Language::getText("activity_txt_lq");
    // Rank and score start with placeholder texts, which RespActivityRankData replaces once the
    // board reply brings real values.
    myPaiMing = Language::getText("activity_txt_zwpm");
    myScore = Language::getText("activity_txt_zwjf");
    const auto info = activity();
    // Without the activity there are only the fixed texts: no page is loaded, no rank is requested
    // and no listener is registered.
    if (!info) {
        vell::core::DebugTool::LogError("ranking detail: no activity " + std::to_string(activityId));
        return;
    }
    // These flags come before the page load and the listeners because later steps read them: the
    // board reply treats its icons differently for a union ranking, and the user data handler
    // reads a third value for a fashion ranking.
    if (const auto* type = ActivityDataMgr::getConfig(info->type())) {
        isFashionRanking = type->type() == kFashionRanking;
        isUnionRanking = type->type() == kUnionRanking;
        activityImage = vellGameData::thumb(*type);
        title = vellGameData::realName(*type);
    }
    activityTime = activitylists::periodText(*info);
    // The last rewarded rank comes from the tiers, and the 200 set above stays if there is none.
    // The description shows this number and the claim check compares the own rank with it, so both
    // follow the same limit.
    reward_amount = minipages::lastRewardedRank(*info, kTierType).value_or(reward_amount);
    descript = commerce::format("activity_txt_jltjts", {std::to_string(reward_amount)});
    updata(uiSelected);
    // The keys carry the activity id, so changes of another activity do not reach this model.
    addPropertyChange<UserPtr>(
        "ActivityMSG" + std::to_string(activityID),
        [this](const UserPtr&, const UserPtr& current, bool) { onChangeActivtyDataResp(current); });
    addPropertyChange<InfoPtr>(
        "ActivityInfo" + std::to_string(activityID),
        [this](const InfoPtr& last, const InfoPtr& current, bool) { onActivtyDataChange(last, current); });
}

// Loads the data of one page and redraws. An index of -1 reloads the page already selected; 0 is
// the rank rewards, 1 the board, and anything else the score track.
void Model::updata(std::int32_t index) {
    SCRIPT_HOOK(RankingActivityDetailViewCxtData, updata, index);
    if (index == -1) index = uiSelected;
    uiSelected = index;
    if (index == 1)
        initRankData();
    else if (index == 0)
        initRankRewardData();
    else
        initSelectedRewardData(nullptr);
    // For page 1 this draws the rows of the previous reply, as the request has only just been
    // sent. RespActivityRankData redraws when the new rows are there.
    reDrawUI();
}

void Model::initRankData() {
    SCRIPT_HOOK(RankingActivityDetailViewCxtData, initRankData);
    ReqActivityRankData();
}

void Model::initRankRewardData() {
    SCRIPT_HOOK(RankingActivityDetailViewCxtData, initRankRewardData);
    // Cleared before the lookup, so a missing activity gives an empty list and not the old tiers.
    rankRewardList.clear();
    if (const auto info = activity()) rankRewardList = minipages::rankTiers(*info, kTierType);
}

// Takes over a changed user record. Value 0 is the score, value 1 the state of the top reward
// purchase and value 2 the fashion figure; older or shorter records may lack some, so the size is
// checked before each read.
void Model::onChangeActivtyDataResp(const UserPtr& current) {
    SCRIPT_HOOK(RankingActivityDetailViewCxtData, onChangeActivtyDataResp, current);
    if (!current) return;
    if (isFashionRanking && current->value_size() > 2) {
        FashionRankingValue = vell::core::StringFormat::getFashionFormat(current->value(2));
        FashionRankingLabel = commerce::format("activity_txt_hdqzgssl", {FashionRankingValue});
    }
    const std::string bought = current->value_size() > 1 ? current->value(1) : "";
    // The same text feeds two fields: as a number it picks the window's status page, while the
    // purchase counts only for exactly "1". So "2" gives status 2 with buyTopReward false, and an
    // empty text gives 0 and false.
    status = vell::content::parseInt32(bought).value_or(0);
    buyTopReward = bought == "1";
    initData(current.get());
    // The claim state just computed rests on the last known rank. The reply to this request brings
    // the current one and runs initData again.
    ReqActivityRankData();
    initSelectedRewardData(current.get());
    reDrawUI();
}

// Works out the phase texts, the countdowns and whether the rank reward can be claimed. It starts
// from "nothing to claim", and each early return leaves it so. A null user is allowed and counts
// as one who has not claimed yet.
void Model::initData(const moraline::UserActivityData* user) {
    SCRIPT_HOOK_FORM(Model, initData, user);
    redPoint1 = false;
    canGetReward = RewardStatus::CanNotGetRward;
    const auto info = activity();
    if (!info) return;
    const moraline::UserActivityConditionData* tier = nullptr;
    if (user)
        for (const auto& c : user->conditiondata())
            if (c.type() == kTierType) {
                // The first condition of the tier type is taken as the record of the rank claim;
                // later ones are not looked at.
                tier = &c;
                break;
            }
    const std::int64_t now = vell::core::TimeCounter::now();
    // While the activity runs, both countdowns aim at its end and nothing can be claimed yet. At
    // exactly the end time this test fails and the claim phase begins.
    if (now < info->endtime()) {
        label1 = Language::getText("activity_txt_hdjxz");
        activitylists::restartCountdown(timeCounter1, info->endtime() - now);
        activitylists::restartCountdown(timeCounter2, info->endtime() - now);
        label4 = Language::getText("activity_txt_hdzwjs");
        return;
    }
    if (now >= info->endrewardtime()) {
        activitylists::stopCountdown(timeCounter1);
        return;
    }
    // Allows the end callback bound in onDisplayUI to leave the window when the first countdown
    // reaches zero. Without this flag that callback returns without doing anything.
    canEnd = true;
    label1 = Language::getText("activity_txt_ljjxz");
    activitylists::restartCountdown(timeCounter1, info->endrewardtime() - now);
    activitylists::restartCountdown(timeCounter2, info->endrewardtime() - now);
    // A rank is rewarded from 1 up to and including the limit. With a limit of 200, rank 200
    // passes, while 0 and 201 get the text in colour 6 and no claim.
    if (rankNum < 1 || rankNum > reward_amount) {
        label4 = "[color=6]" + Language::getText("activity_txt_wddljtj");
    } else if (!tier || tier->status() != static_cast<std::int32_t>(ActivityStatus::Rewarded)) {
        // Reached when the rank qualifies and no condition says the reward was taken; having no
        // tier condition at all counts as not taken.
        canGetReward = RewardStatus::CanGetReward;
        label4 = Language::getText("activity_btn_lqjl");
        redPoint1 = true;
    } else {
        canGetReward = RewardStatus::GetRewarded;
        label4 = Language::getText("activity_txt_ylj");
    }
}

// Rebuilds the score track from the given user record, or from the stored one when the pointer is
// null, as it is when updata switches to the page.
void Model::initSelectedRewardData(const moraline::UserActivityData* user) {
    SCRIPT_HOOK(RankingActivityDetailViewCxtData, initSelectedRewardData, user);
    // Declared outside the lookup so that it owns the stored record until the function ends;
    // `user` is only a raw pointer into it.
    UserPtr stored;
    if (!user)
        if (auto* activities = ActivityDataMgr::getInstance()) {
            stored = activities->getActivityUserInfo(activityID);
            user = stored.get();
        }
    // Emptied before the check below, so that without an activity or user the page shows no rows
    // of an earlier state.
    selectedRewardList.clear();
    selectedProgressList.clear();
    const auto info = activity();
    if (!info || !user) return;
    auto track = minipages::rewardTrack(*info, *user);
    const double current =
        user->value_size() > 0 ? vell::content::parseDouble(user->value(0)).value_or(0) : 0;
    // Each point is measured from the threshold before it, and the first from 0, so the points
    // have to be walked in order. A threshold that does not parse repeats the previous one: after
    // 100 it makes a step of zero, and that point is full once the score reaches 100.
    double previous = 0;
    for (auto& point : track.points) {
        const double threshold = vell::content::parseDouble(point.score).value_or(previous);
        point.progress = activitylists::scoreProgress(current, threshold, previous);
        previous = threshold;
    }
    // The lists are moved only now that the loop has filled in the progress of the points. The
    // claimable flag is a separate member and can still be read afterwards.
    selectedRewardList = std::move(track.rows);
    selectedProgressList = std::move(track.points);
    redPoint2 = track.claimable;
}

void Model::onActivtyDataChange(const InfoPtr& last, const InfoPtr& current) {
    SCRIPT_HOOK(RankingActivityDetailViewCxtData, onActivtyDataChange, last, current);
    // The conditions are read from the previous record when there is one, and from the new one
    // otherwise. The result picks the window's cType page: 0 with a score condition, 1 without.
    const auto& record = last ? last : current;
    hasSelecteReward = record && std::any_of(record->condition().begin(), record->condition().end(),
                                             [](const auto& c) { return c.type() == kScoreType; });
    // An activity that is no longer shown gives a message whose callback closes the window. A null
    // record does not count as closed.
    if (current && !current->show())
        BaseNet::LogError(kClosed, [] {
            if (auto* windows = UIMgr::getInstance()) windows->closeWindow(ViewType::RankingActivityDetail);
        });
}

void Model::ReqActivityRankData() {
    SCRIPT_HOOK(RankingActivityDetailViewCxtData, ReqActivityRankData);
    moraline::ReqActivityRankData req;
    req.set_activityid(activityID);
    req.set_type(kTierType);
    sendMsg(ProtoColID::S_GET_ACTIVITY_RANK, playerID(), &req, true);
}

// Claims the rank reward. It uses the same message id as the score claims, and the first parameter
// tells them apart: "3" here, "1" followed by the condition id in GetActivitySelectedRewardReq.
void Model::GetActivityRankRewardReq() {
    SCRIPT_HOOK(RankingActivityDetailViewCxtData, GetActivityRankRewardReq);
    moraline::GetActivityRewardReq req;
    req.set_activityid(activityID);
    req.add_param("3");
    sendMsg(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD, playerID(), &req, true);
}

void Model::GetActivitySelectedRewardReq(std::int32_t conditionId) {
    SCRIPT_HOOK(RankingActivityDetailViewCxtData, GetActivitySelectedRewardReq, conditionId);
    moraline::GetActivityRewardReq req;
    req.set_activityid(activityID);
    req.add_param("1");
    req.add_param(std::to_string(conditionId));
    sendMsg(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD, playerID(), &req, true);
}

void Model::ShowUserDataReq(std::int64_t userId, std::int64_t serverId) {
    SCRIPT_HOOK(RankingActivityDetailViewCxtData, ShowUserDataReq, userId, serverId);
    if (auto* ranks = RankDataMgr::getInstance()) ranks->ShowUserDataReq(userId, serverId);
}

// Rebuilds the board and takes over the player's own score and rank. The claim state is worked out
// after that, since it compares the new rank with the limit, and the redraw comes last to show all
// of it.
void Model::RespActivityRankData(const moraline::RespActivityRankData& reply) {
    SCRIPT_HOOK(RankingActivityDetailViewCxtData, RespActivityRankData, reply);
    rankList.clear();
    std::int32_t idx = 0;
    for (const auto& row : reply.data()) {
        RankingCxtData entry;
        entry.userId = row.userid();
        // This is the row's position in the reply, counted from 1. It is independent of the rank
        // the server sent: a reply starting at rank 11 still gives its first row idx 1.
        entry.idx = ++idx;
        // Names are free text from players, so markup in them is escaped before they reach labels
        // that interpret it.
        entry.name = vell::ui::UBBParser::escapePlayerText(row.name());
        entry.rank = row.rankidx();
        entry.score = minipages::scoreOf(row);
        entry.titles.assign(row.titles().begin(), row.titles().end());
        entry.frameId = row.headframeicon();
        entry.vipLevel = std::to_string(row.viplevel());
        // Level 0 is not looked up, and a level without a table row is skipped too; in both cases
        // levelName keeps its default.
        if (row.level() != 0)
            if (const auto* title = MainRolerDataMgr::getLevelData(row.level()))
                entry.levelName = vellGameData::realName(*title);
        entry.icon = row.headicon();
        // In a union ranking the head icon field holds a banner id, not a head. It is replaced by
        // the banner's URL, or by an empty text if the id does not parse or has no table row, so
        // the bare id is never loaded as an image.
        if (isUnionRanking) {
            const auto banner = vell::content::parseInt32(row.headicon());
            const auto* config =
                banner
                    ? vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_UNION_BANNER>(
                          *banner)
                    : nullptr;
            entry.icon = config ? vellGameData::IconUrl(*config) : "";
        }
        rankList.push_back(std::move(entry));
    }
    // A score or rank that is none is refused and the last one kept.
    if (vell::core::server::amount("RespActivityRankData.myScore", reply.myscore()))
        myScore = reply.myscore() == "0" ? Language::getText("activity_txt_zwjf") : reply.myscore();
    // An unusable rank keeps the last one. The text below is made from the stored number and not
    // from the reply, so text and claim check agree.
    rankNum = minipages::ownRank(reply).value_or(rankNum);
    myPaiMing = rankText(rankNum, Language::getText("activity_txt_zwpm"));
    auto* activities = ActivityDataMgr::getInstance();
    const auto user = activities ? activities->getActivityUserInfo(activityID) : nullptr;
    // Needs the rank stored above: run earlier, it would judge the claim by the old one.
    initData(user.get());
    reDrawUI();
}

// A refused claim changes nothing here. A granted one shows the rewards and redraws, but sets no
// claim state itself; that comes with the user data in onChangeActivtyDataResp.
void Model::GetActivityRewardResp(const moraline::GetActivityRewardResp& reply) {
    SCRIPT_HOOK(RankingActivityDetailViewCxtData, GetActivityRewardResp, reply);
    if (!activitylists::granted(reply)) return;
    if (auto* windows = UIMgr::getInstance()) showRewardsItemView_Max(*windows, reply.reward());
    reDrawUI();
}

// The countdowns are stopped before the lists are emptied, and the base class is disposed last,
// after this class has let go of its own state.
void Model::dispose() {
    SCRIPT_HOOK(RankingActivityDetailViewCxtData, dispose);
    activitylists::stopCountdown(timeCounter1);
    activitylists::stopCountdown(timeCounter2);
    rankRewardList.clear();
    rankList.clear();
    selectedRewardList.clear();
    selectedProgressList.clear();
    BaseWindowContextData::dispose();
}

void RankingActivityDetailView::SetWindowId() {
    SCRIPT_HOOK(RankingActivityDetailView, SetWindowId);
    setID(ViewType::RankingActivityDetail);
}

void RankingActivityDetailView::InitWindowData() {
    SCRIPT_HOOK(RankingActivityDetailView, InitWindowData);
    activitylists::setActivityWindow(*this, "RankingActivityDetailView");
}

void RankingActivityDetailView::InitWindow() {
    SCRIPT_HOOK(RankingActivityDetailView, InitWindow);
    if (auto* ui = _ui.get()) {
        // The handlers are stored in the widgets and can be called when the window is gone, so
        // they hold it weakly and test it on each click.
        engine::runtime::Weak<RankingActivityDetailView> self(this);
        if (ui->btn_back)
            bindButton(*ui->btn_back, [self] {
                if (self) self->back();
            });
        if (ui->btn_unlock)
            bindButton(*ui->btn_unlock, [self] {
                if (self) self->openUnlock();
            });
        // The model is looked up at the click and not captured here, so the claim goes to the one
        // the window has at that moment.
        if (auto* bottom = ui->bottomInfoMc; bottom && bottom->btn_getReward)
            bindButton(*bottom->btn_getReward, [self] {
                if (self && self->model()) self->model()->GetActivityRankRewardReq();
            });
        // Keeps the column of points level with the reward rows beside it. It needs both lists, as
        // followScroll takes references.
        if (ui->list_InRank && ui->list_point) activitylists::followScroll(*ui->list_InRank, *ui->list_point);
    }
    BaseActivityView::InitWindow();
}

// Opens the window on a view-model. Data of another type is turned down before anything changes,
// while null is let through to the base class.
void RankingActivityDetailView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(RankingActivityDetailView, ShowWindow, data);
    if (data && !std::dynamic_pointer_cast<Model>(data)) return;
    // Fetched before the base call because InitWindow and onDisplayUI work on this pointer and
    // leave the widgets alone while it is empty.
    _ui = getUI<UIRankingActivityDetailView>();
    BaseActivityView::ShowWindow(data);
    auto* ui = _ui.get();
    // The lists' masks are inverted until a redraw finds the shown page's list with rows.
    if (ui)
        for (auto* list : {ui->list_reward, ui->list_rank, ui->list_InRank, ui->list_unionRank})
            if (list) list->setMaskInverted(true);
    if (ui && ui->cPage) {
        // Listening first, so going back to page 0 takes the view-model there too.
        engine::runtime::Weak<RankingActivityDetailView> self(this);
        ui->cPage->onChanged().set([self](engine::ui::EventContext&) {
            auto* ui = self ? self->_ui.get() : nullptr;
            if (ui && self->model()) self->model()->updata(ui->cPage->selectedIndex());
        });
        ui->cPage->setSelectedIndex(0);
    }
    // Draws once in any case, whether or not selecting page 0 raised a change event that did so
    // already.
    onDisplayUI();
}

void RankingActivityDetailView::clickGet(std::int32_t conditionId) {
    SCRIPT_HOOK(RankingActivityDetailView, clickGet, conditionId);
    if (auto* m = model()) m->GetActivitySelectedRewardReq(conditionId);
}

// The second button of a score row claims with the same request as the first if the top reward has
// been bought. Otherwise it opens the unlock window and sends no claim.
void RankingActivityDetailView::clickContinue(std::int32_t conditionId) {
    SCRIPT_HOOK(RankingActivityDetailView, clickContinue, conditionId);
    auto* m = model();
    if (!m) return;
    if (m->buyTopReward)
        m->GetActivitySelectedRewardReq(conditionId);
    else
        openUnlock();
}

void RankingActivityDetailView::rankItemClickEvent(std::int64_t userId) {
    SCRIPT_HOOK(RankingActivityDetailView, rankItemClickEvent, userId);
    if (auto* m = model()) m->ShowUserDataReq(userId, 0);
}

void RankingActivityDetailView::openUnlock() {
    SCRIPT_HOOK(RankingActivityDetailView, openUnlock);
    auto* m = model();
    if (auto* windows = UIMgr::getInstance(); windows && m)
        showUnLockActivityTopRewardView(*windows, m->activityID);
}

namespace {

using Window = vell::ui::UIWindowBase;

// Draws one tier as three nested levels: the tier's row, its lines, and the items of each line.
// The inner renderers hold the window weakly because they need it for loading icons.
void renderTier(Window& window, Bnd::common::UIRushRewardListItem* row,
                const Model::RankingRewardCxtData& tier) {
    if (!row) return;
    GameTool::setOptionalLabel(row->txt_rankNum, tier.name);
    if (!row->list_rewards) return;
    engine::runtime::Weak<Window> self(&window);
    using Line = minipages::RankingLineRewardCxtData;
    // A tier holds lines of items, each line a list of its own (the package's default rows).
    GameTool::setList<Line, Bnd::common::UIRushRewardItem>(
        *row->list_rewards, std::make_shared<const std::vector<Line>>(tier.rewardList),
        [self](int32_t, Bnd::common::UIRushRewardItem* lineRow, const Line& line) {
            if (!self || !lineRow || !lineRow->list_rewards) return;
            // The cell type has to be set before setList fills the line, since the renderer
            // expects cells of exactly this class and skips others.
            lineRow->list_rewards->setDefaultItem(std::string(Bnd::common::UIBearRewardItem::URL));
            GameTool::setList<vell::ui::RewardItemCxtData, Bnd::common::UIBearRewardItem>(
                *lineRow->list_rewards,
                std::make_shared<const std::vector<vell::ui::RewardItemCxtData>>(line.rewardList),
                [self](int32_t, Bnd::common::UIBearRewardItem* cell,
                       const vell::ui::RewardItemCxtData& reward) {
                    if (!self || !cell) return;
                    activitylists::renderItemFrame(*self, cell->mc_item, reward.icon, reward.quality,
                                                   reward.itemId);
                    GameTool::setOptionalValue(cell->txt_label, reward.numLabel);
                });
        });
    // The list is fitted to its number of lines first, because the row's height is then read from
    // it. With the list at y 40 and a fitted height of 200, the row becomes 240 high.
    row->list_rewards->resizeToFit(static_cast<int>(tier.rewardList.size()));
    // The tier ends with its last line: the rows below move up to it.
    row->setSize(row->width(), row->list_rewards->y() + row->list_rewards->height());
}

// The medal page of a rank: 0 to 2 for the first three, else 3.
int medal(std::int32_t rank) {
    // Rank 2 gives page 1. A rank of 0 or below falls to page 3 like rank 4, so a missing rank
    // shows no medal.
    return rank >= 1 && rank <= 3 ? rank - 1 : 3;
}

}  // namespace

namespace {

// The shown page's list lets its view show once it has rows.
void uncover(engine::ui::List* list) {
    if (list && list->numItems() > 0) list->setMaskInverted(false);
}

}  // namespace

// Draws the window from the model's current fields and can be called any number of times. What the
// pages share comes first, then the part of the selected page, split by the same indexes as in
// updata. Widgets are tested before use, as a layout may lack them.
void RankingActivityDetailView::onDisplayUI() {
    SCRIPT_HOOK(RankingActivityDetailView, onDisplayUI);
    auto* ui = _ui.get();
    auto* m = model();
    if (!ui || !m) return;
    engine::runtime::Weak<RankingActivityDetailView> self(this);
    if (ui->cStatus) ui->cStatus->setSelectedIndex(m->status);
    if (ui->cRankType) ui->cRankType->setSelectedIndex(m->isUnionRanking ? 1 : 0);
    if (ui->cType) ui->cType->setSelectedIndex(m->hasSelecteReward ? 0 : 1);
    // The dot is a child named "mc" inside the marker, and it is the child that is shown or
    // hidden, not the marker itself.
    if (auto* dot = ui->mcRed1 ? ui->mcRed1->getChild("mc") : nullptr) dot->setVisible(m->redPoint1);
    if (auto* dot = ui->mcRed2 ? ui->mcRed2->getChild("mc") : nullptr) dot->setVisible(m->redPoint2);
    GameTool::setOptionalLabel(ui->txt_title, m->title);
    GameTool::setOptionalLabel(ui->txt_rushTime, m->activityTime);
    GameTool::setOptionalLabel(ui->txt_label1, m->label1);
    // When this countdown ends in the claim phase, a message is shown and the window goes back. An
    // end reached without canEnd, as when the activity itself runs out, is ignored.
    activitylists::bindCountdown(m->timeCounter1, ui->txt_label2, [self](const std::any&) {
        auto* m = self ? self->model() : nullptr;
        if (!m || !m->canEnd) return;
        BaseNet::LogError(Model::kNotAvailable, [self] {
            if (self) self->back();
        });
    });
    GameTool::setOptionalLabel(ui->txt_label3, m->descript);
    if (ui->loader_bg) loadImge(*ui->loader_bg, m->activityImage);
    auto* bottom = ui->bottomInfoMc;
    if (bottom && bottom->txt_fashionLabel) {
        bottom->txt_fashionLabel->setVisible(m->isFashionRanking);
        GameTool::setOptionalLabel(bottom->txt_fashionLabel, m->FashionRankingLabel);
    }
    if (m->uiSelected == 1) {
        // A union board has a list and row class of its own: it shows a banner where the player
        // board has head, level and titles.
        if (m->isUnionRanking && ui->list_unionRank) {
            GameTool::setVirtualList<Model::RankingCxtData, Bnd::activity::UIUnionRankItemMc>(
                *ui->list_unionRank, std::make_shared<const std::vector<Model::RankingCxtData>>(m->rankList),
                [self](int32_t, Bnd::activity::UIUnionRankItemMc* item, const Model::RankingCxtData& row) {
                    if (!self || !item) return;
                    if (item->rank) item->rank->setSelectedIndex(medal(row.rank));
                    // The first three ranks are told by the medal page alone, so their number text
                    // is not written.
                    if (row.rank > 3) GameTool::setOptionalLabel(item->txt_idx, std::to_string(row.rank));
                    GameTool::setOptionalLabel(item->txt_name, row.name);
                    GameTool::setOptionalLabel(item->txt_value, row.score);
                    if (item->mc_banner && item->mc_banner->img_loader)
                        self->loadImge(*item->mc_banner->img_loader, row.icon);
                });
        } else if (ui->list_rank) {
            GameTool::setVirtualList<Model::RankingCxtData, Bnd::activity::UIRankItem>(
                *ui->list_rank, std::make_shared<const std::vector<Model::RankingCxtData>>(m->rankList),
                [self](int32_t, Bnd::activity::UIRankItem* item, const Model::RankingCxtData& row) {
                    if (!self || !item) return;
                    if (auto* mc = item->rankItemMc) {
                        if (mc->rank) mc->rank->setSelectedIndex(medal(row.rank));
                        if (row.rank > 3) GameTool::setOptionalLabel(mc->txt_idx, std::to_string(row.rank));
                        GameTool::setOptionalLabel(mc->txt_name, row.name);
                        GameTool::setOptionalLabel(mc->txt_level, row.vipLevel);
                        GameTool::setOptionalLabel(mc->txt_value, row.score);
                        // The head loader takes numeric ids; a text that is no number is passed as
                        // 0.
                        if (auto* head = Bnd::as<HeadIconLoader>(mc->headMc))
                            head->setHeadAllData(vell::content::parseInt32(row.icon).value_or(0),
                                                 vell::content::parseInt32(row.frameId).value_or(0));
                    }
                    // A row shows either the player's titles or the level's name, and cType
                    // switches between them: 1 for the name when there are no titles, 0 for the
                    // title list.
                    if (row.titles.empty()) {
                        GameTool::setOptionalLabel(item->txt_levelName, row.levelName);
                        if (item->cType) item->cType->setSelectedIndex(1);
                    } else {
                        if (item->cType) item->cType->setSelectedIndex(0);
                        if (item->titleListMc && item->titleListMc->list_title)
                            GameTool::setList<std::int32_t, engine::ui::UiObject>(
                                *item->titleListMc->list_title,
                                std::make_shared<const std::vector<std::int32_t>>(row.titles),
                                [self](int32_t, engine::ui::UiObject* cell, std::int32_t id) {
                                    // The list hands out plain objects, so each cell is cast, and
                                    // one of another class is left empty. The title's id names its
                                    // picture among the item icons.
                                    auto* title = self ? Bnd::as<Bnd::activity::UITitleItem>(cell) : nullptr;
                                    if (title && title->loader_img)
                                        self->loadImge(
                                            *title->loader_img,
                                            vell::content::ResMgr::getAssetsPath(
                                                vell::content::ResIconType::ItemIcon, std::to_string(id)));
                                });
                    }
                    // The arrow appears from the ninth title on: with 8 it is hidden, with 9 it
                    // shows.
                    if (item->img_arrow) item->img_arrow->setVisible(row.titles.size() > 8);
                    // Copied because the click handler outlives the reference to the row. The
                    // whole row acts as the button.
                    const auto userId = row.userId;
                    self->bindButton(*item, [self, userId] {
                        if (self) self->rankItemClickEvent(userId);
                    });
                });
        }
        // Has to follow the filling of the list, as uncover looks at the number of items and
        // leaves an empty list masked.
        uncover(m->isUnionRanking ? ui->list_unionRank : ui->list_rank);
    } else if (m->uiSelected == 2) {
        // The first button of a row claims directly, while the second goes through clickContinue,
        // which may lead to the unlock window. The label passed here becomes the claimed note of
        // rows and cells.
        activitylists::renderScoreTrack(
            *this, ui->list_InRank, ui->list_point, m->selectedRewardList, m->selectedProgressList,
            &m->getLabel, true,
            [self](std::int32_t id) {
                if (self) self->clickGet(id);
            },
            [self](std::int32_t id) {
                if (self) self->clickContinue(id);
            });
        uncover(ui->list_InRank);
        // This countdown has an empty end callback, since leaving the window is left to the first
        // one. Both are set to the same end time, and reacting twice would show the message twice.
        activitylists::bindCountdown(m->timeCounter2, ui->txt_getCDNum, [](const std::any&) {});
        GameTool::setOptionalLabel(ui->txt_scoreNum, m->myScore);
        GameTool::setOptionalLabel(ui->txt_getCD, m->label7);
        GameTool::setOptionalLabel(ui->txt_tips, m->label5);
        GameTool::setOptionalLabel(ui->txt_myScore, m->label3);
        GameTool::setOptionalLabel(ui->txt_score, m->label8);
        GameTool::setOptionalLabel(ui->txt_reward, m->label9);
        GameTool::setOptionalLabel(ui->txt_SeniorReward, m->label10);
    } else {
        if (ui->list_reward)
            GameTool::setList<Model::RankingRewardCxtData, Bnd::common::UIRushRewardListItem>(
                *ui->list_reward,
                std::make_shared<const std::vector<Model::RankingRewardCxtData>>(m->rankRewardList),
                [self](int32_t, Bnd::common::UIRushRewardListItem* row,
                       const Model::RankingRewardCxtData& tier) {
                    if (self) renderTier(*self, row, tier);
                });
        uncover(ui->list_reward);
        if (bottom) {
            // The claim state is used directly as the page index, so the values of RewardStatus
            // have to keep the order of the controller's pages.
            if (bottom->cStatus) bottom->cStatus->setSelectedIndex(static_cast<int>(m->canGetReward));
            GameTool::setOptionalLabel(bottom->txt_myRank, m->label2);
            GameTool::setOptionalLabel(bottom->txt_myScore, m->label3);
            GameTool::setOptionalLabel(bottom->txt_RankNum, m->myPaiMing);
            GameTool::setOptionalLabel(bottom->txt_tips, m->label4);
            GameTool::setOptionalLabel(bottom->txt_ScoreNum, m->myScore);
        }
        // Each page button has its text in two fields, and both get the same label. They are set
        // in this branch, which draws the page that ShowWindow selects on opening.
        for (auto* label : {ui->txt_reward1, ui->txt_reward2})
            GameTool::setOptionalLabel(label, m->buttonLabel1);
        for (auto* label : {ui->txt_rank1, ui->txt_rank2}) GameTool::setOptionalLabel(label, m->buttonLabel2);
        for (auto* label : {ui->txt_winnerReward1, ui->txt_winnerReward2})
            GameTool::setOptionalLabel(label, m->buttonLabel3);
    }
}

// Releases the window's widgets before the base class destroys it: the back button loses its
// handler and the lists return their cells to the pool. The column of points is included here,
// though ShowWindow does not mask it.
void RankingActivityDetailView::DestroyWindow() {
    SCRIPT_HOOK(RankingActivityDetailView, DestroyWindow);
    if (auto* ui = _ui.get()) {
        if (ui->btn_back) ui->btn_back->onClick().clear();
        for (auto* list :
             {ui->list_reward, ui->list_rank, ui->list_InRank, ui->list_point, ui->list_unionRank})
            if (list) list->removeChildrenToPool();
    }
    BaseActivityView::DestroyWindow();
}
